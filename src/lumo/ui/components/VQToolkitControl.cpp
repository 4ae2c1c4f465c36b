#include "lumo/ui/components/VQToolkitControl.h"

#include "engine/events/Event.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

void VQToolkitControl::setData(const std::string&, const runtime::Value&)
{
}

void VQToolkitControl::initialize()
{
    ToolkitControl::initialize();
    addEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    // No atlases are declared yet, so loading them completes at once.
    loadAtlasComplete();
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
}

void VQToolkitControl::removeFromStage(engine::events::Event& event)
{
    if (event.target() != this)
        return;
    removeEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    inStage = false;
}

}
