#include "lumo/ui/components/VQToolkitControl.h"

#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

void VQToolkitControl::setData(const std::string&, const runtime::Value&)
{
}

void VQToolkitControl::initialize()
{
    ToolkitControl::initialize();
    addEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    // A subclass declares its atlases after this; one that declares none completes once
    // its initialisation is over.
    _completeWithoutAtlas = true;
}

void VQToolkitControl::loadAtlasComplete()
{
    _atlasLoadComplete = true;
    initUI();
}

void VQToolkitControl::initialize_addedToStageHandler(engine::events::Event& event)
{
    if (event.target() == this) {
        inStage = true;
        if (_isInitialized)
            addEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    }
    ToolkitControl::initialize_addedToStageHandler(event);
    if (_completeWithoutAtlas) {
        _completeWithoutAtlas = false;
        if (!_atlasDeclared && !_atlasLoadComplete)
            loadAtlasComplete();
    }
}

void VQToolkitControl::addAtlas(const std::string& name)
{
    _atlasDeclared = true;
    uiatlas::VQUIAtlasManager::getInstance().add(*this, name);
}

void VQToolkitControl::loadAtlas() { uiatlas::VQUIAtlasManager::getInstance().load(*this); }

runtime::Ref<engine::textures::TextureAtlas> VQToolkitControl::getAtlas(const std::string& name)
{
    return uiatlas::VQUIAtlasManager::getInstance().getAtlas(*this, name);
}

void VQToolkitControl::dispose()
{
    _atlasLoadComplete = false;
    removeChildren(0, -1, true);
    if (_atlasDeclared)
        uiatlas::VQUIAtlasManager::getInstance().release(*this);
    ToolkitControl::dispose();
}

void VQToolkitControl::removeFromStage(engine::events::Event& event)
{
    if (event.target() != this)
        return;
    removeEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    inStage = false;
}

}
