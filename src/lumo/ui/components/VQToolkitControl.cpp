/*
 * Runs the life of a page or panel: atlases load, `loadAtlasComplete` builds the view, data that
 * waited is delivered, and a queued call reports the page as finished one frame later. Data enters
 * through `receiveData` and `setData`, which find a route by key and either deliver at once or
 * hold the value until the view is built. Deferred calls share one frame listener and one queue.
 * `dispose` sets a flag that loading, data and deferred calls test, then empties the queues and
 * releases the atlases.
 */
#include "lumo/ui/components/VQToolkitControl.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"

namespace lumo::ui::components {

using engine::events::Event;
using uiatlas::VQUIAtlasManager;

VQToolkitControl::VQToolkitControl()
    : _staticImageSprite(runtime::make<engine::display::Sprite>()), _bag(*this)
{
    // The first child, so static pictures lie beneath what is added later.
    addChild(_staticImageSprite);
    _staticImageSprite->flatten();
}

VQToolkitControl::~VQToolkitControl() = default;

void VQToolkitControl::addAtlas(const std::string& name)
{
    // Counted for `initialize_addedToStageHandler`, which may build at once when the count is
    // still 0 after initialisation.
    ++_declaredAtlases;
    VQUIAtlasManager::getInstance().add(*this, name);
}

void VQToolkitControl::loadAtlas()
{
    VQUIAtlasManager::getInstance().load(*this);
}

void VQToolkitControl::loadAtlasComplete()
{
    if (_disposed)
        return;
    _atlasLoadComplete = true;
    try {
        initUI();
        // After the build, so the handlers find the view they fill.
        flushPendingData();
    } catch (const std::exception& error) {
        // A failed page is left to the shell and queues no completion; for other controls the
        // error goes on to the caller.
        if (!failedAsPage(error))
            throw;
        return;
    }
    callater([this] { swapPageComplete(); });
}

runtime::Ref<engine::textures::TextureAtlas> VQToolkitControl::getAtlas(const std::string& name)
{
    return VQUIAtlasManager::getInstance().getAtlas(*this, name);
}

runtime::Ref<engine::display::Image> VQToolkitControl::addStaticImageMXY(
    const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name, double mx, double my,
    double scaleX, double scaleY)
{
    if (!atlas)
        throw runtime::ArgumentError("addStaticImageMXY: no atlas for the image " + name);
    auto texture = atlas->getTexture(name);
    if (!texture)
        return nullptr;
    return addStaticImage(texture, mx, my, true, scaleX, scaleY);
}

runtime::Ref<engine::display::Image> VQToolkitControl::addStaticImage(
    const runtime::Ref<engine::textures::Texture>& texture, double x, double y, bool designUnits, double scaleX,
    double scaleY)
{
    auto image = runtime::make<engine::display::Image>(texture);
    if (!_staticImageSprite)
        return nullptr;
    // A flattened sprite shows its baked state, so it is opened for the change and baked again
    // once position and scale are set.
    _staticImageSprite->unflatten();
    _staticImageSprite->addChild(image);
    if (designUnits) {
        image->setMx(x);
        image->setMy(y);
    } else {
        image->setX(x);
        image->setY(y);
    }
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    image->setTouchable(false);
    _staticImageSprite->flatten();
    return image;
}

void VQToolkitControl::flattenWithParent()
{
    // Own bake first, since the parent's bake takes in this control.
    flatten();
    if (auto* control = dynamic_cast<toolkit::core::ToolkitControl*>(parent()))
        control->flatten();
}

void VQToolkitControl::addToCache()
{
    // Cleared so that the page can report its completion again when it is next shown.
    _isFinishSwaped = false;
    _inCache = true;
}

void VQToolkitControl::setData(const std::string& key, const runtime::Value& data)
{
    const Route* found = routeOf(key);
    if (!found)
        return;
    if (found->always || _uiBuilt) {
        found->deliver(data);
        return;
    }
    // Before the build only the last value of a key is kept; it is routed once afterwards.
    for (auto& pending : _pendingData) {
        if (pending.first == key) {
            // The key keeps its first place: A, B, then a new A delivers the new A before B.
            pending.second = data;
            return;
        }
    }
    _pendingData.emplace_back(key, data);
}

void VQToolkitControl::receiveData(const std::string& key, const runtime::Value& data)
{
    // `_inCache` stays set when a parked page returns, hence the second test: on the stage it gets
    // data again.
    if (_disposed || (_inCache && !inStage))
        return;
    // Keeps the control alive if a handler drops the last other reference.
    auto self = selfRef();
    try {
        setData(key, data);
    } catch (const std::exception& error) {
        if (!failedAsPage(error))
            throw;
    }
}

bool VQToolkitControl::failedAsPage(const std::exception& error)
{
    auto& game = hub();
    // Only a page in the current switch qualifies; a control with an empty `pageType` gets false,
    // and the callers then throw its error on.
    if (pageType.empty() || !game || !game->ui() || !game->ui()->inLastSwitch(*this))
        return false;
    game->ui()->pageFailed(*this, error);
    return true;
}

void VQToolkitControl::initUI()
{
    _uiBuilt = true;
}

void VQToolkitControl::flushPendingData()
{
    // Set again for overrides of `initUI` that do not call the base.
    _uiBuilt = true;
    // Moved out first, because a handler may dispose the control, which clears `_pendingData`
    // during the walk.
    auto pending = std::move(_pendingData);
    _pendingData.clear();
    for (auto& [key, data] : pending) {
        if (_disposed)
            return;
        route(key, data);
    }
}

void VQToolkitControl::route(const std::string& key, const runtime::Value& data)
{
    if (const Route* found = routeOf(key); found && !found->always)
        found->deliver(data);
}

const VQToolkitControl::Route* VQToolkitControl::routeOf(const std::string& key) const
{
    // The first match wins, so a second route for the same key is not reached.
    for (auto& route : _routes) {
        if (route.key == key)
            return &route;
    }
    return nullptr;
}

const runtime::Ref<game::handlers::GameHandle>& VQToolkitControl::hub()
{
    return game::handlers::GameHandle::getInstance();
}

const runtime::Ref<game::dataCenter::DataCenter>& VQToolkitControl::center()
{
    // Gives the returned reference something to refer to when there is no hub.
    static const runtime::Ref<game::dataCenter::DataCenter> none;
    const auto& handle = hub();
    return handle ? handle->data() : none;
}

runtime::Value VQToolkitControl::storedValue(game::dataCenter::AnyDataKey key)
{
    const auto& data = center();
    return data ? data->storedValue(key) : runtime::Value();
}

std::vector<std::string> VQToolkitControl::routedKeys() const
{
    std::vector<std::string> keys;
    for (auto& route : _routes)
        keys.push_back(route.key);
    return keys;
}

void VQToolkitControl::traceWrongType(const std::string& key, const runtime::Value& data)
{
    if (!_tracedKeys.insert(key).second)
        return;
    std::string got = data.isInstance() && data.instance() ? data.instance()->className() : data.toString();
    runtime::trace(className() + ": data of key \"" + key + "\" has the wrong type (" + got + "), ignored");
}

void VQToolkitControl::initialize()
{
    ToolkitControl::initialize();
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
}

void VQToolkitControl::initialize_addedToStageHandler(Event& event)
{
    // Taken before the base handler runs, as that is where the control is initialised and the flag
    // changes.
    bool first = event.target() == this && !_isInitialized;
    if (event.target() == this) {
        inStage = true;
        if (_isInitialized)
            reAddToStage();
    }
    ToolkitControl::initialize_addedToStageHandler(event);
    // A page that declared nothing to load would never be reported loaded and would hold up
    // the switch for good.
    if (first && _isInitialized && buildsWithoutAtlases() && !declaredAtlases() && !_uiBuilt && !_disposed)
        loadAtlasComplete();
}

void VQToolkitControl::swapPageComplete(bool isCache)
{
    if (_isFinishSwaped || pageType.empty())
        return;
    // Drops the report of a page that has been left meanwhile, for instance A finishing its load
    // after the switch to B.
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->ui() || pageType != hub->ui()->nowPageIndex() || !hub->ui()->inLastSwitch(*this))
        return;
    // Set before the call, so a report made from within it returns at once.
    _isFinishSwaped = true;
    hub->ui()->swapComplete(isCache);
}

void VQToolkitControl::createFromCache()
{
    callater([this] { swapPageComplete(true); });
}

void VQToolkitControl::reAddToStage()
{
    inStage = true;
    // Only a page that was parked reports again; another control put back on the stage does not.
    if (_inCache)
        createFromCache();
}

void VQToolkitControl::removeFromStage(Event& event)
{
    if (event.target() != this)
        return;
    removeEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQToolkitControl::removeFromStage));
    inStage = false;
}

void VQToolkitControl::callater(CallaterFun fun, std::optional<runtime::ValueArray> args)
{
    if (!fun || _disposed)
        return;
    if (!_callaterFuns)
        _callaterFuns.emplace();
    _callaterFuns->push_back({ std::move(fun), std::move(args) });
    if (!hasEventListener(Event::ENTER_FRAME))
        addEventListener(Event::ENTER_FRAME, runtime::listener(this, &VQToolkitControl::entetFrameHandler));
}

void VQToolkitControl::callater(std::function<void()> fun)
{
    // Tested here because the wrapper below is not empty even around an empty function.
    if (!fun)
        return;
    callater([fun = std::move(fun)](const runtime::ValueArray&) { fun(); });
}

void VQToolkitControl::entetFrameHandler(Event&)
{
    removeEventListener(Event::ENTER_FRAME, runtime::listener(this, &VQToolkitControl::entetFrameHandler));
    if (!parent())
        return;
    auto self = selfRef();
    // Calls queued by the calls themselves run in the same pass.
    while (_callaterFuns && !_callaterFuns->empty()) {
        // Taken out before it runs, as the call may add to the queue or dispose the control and
        // with it the queue.
        Deferred entry = std::move(_callaterFuns->front());
        _callaterFuns->erase(_callaterFuns->begin());
        if (entry.args && (entry.args->empty() || entry.args->size() > 4))
            continue;
        // One throwing call is reported and the rest still run, so a queued page completion
        // is never lost behind it.
        try {
            entry.fun(entry.args ? *entry.args : runtime::ValueArray {});
        } catch (const std::exception& error) {
            runtime::trace(std::string("Uncaught error in a deferred call: ") + error.what());
        }
    }
}

void VQToolkitControl::dispose()
{
    if (_disposed)
        return;
    // Set first, so calls that come back during the teardown return at the top.
    _disposed = true;
    auto self = selfRef();
    inStage = false;
    _inCache = false;
    _atlasLoadComplete = false;
    // Listeners and ticks stop before the pieces they may touch are gone.
    _bag.release();
    if (_staticImageSprite) {
        _staticImageSprite->removeChildren(0, -1, true);
        _staticImageSprite->removeFromParent(true);
        // Null makes `addStaticImage` add nothing from now on.
        _staticImageSprite = nullptr;
    }
    removeChildren(0, -1, true);
    if (hasEventListener(Event::ENTER_FRAME))
        removeEventListener(Event::ENTER_FRAME, runtime::listener(this, &VQToolkitControl::entetFrameHandler));
    _callaterFuns.reset();
    _pendingData.clear();
    // After the pictures, which may be drawn from these atlases.
    VQUIAtlasManager::getInstance().release(*this);
    ToolkitControl::dispose();
}

}
