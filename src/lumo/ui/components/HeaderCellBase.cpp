/*
 * Passes touches on a header cell's frame through a tap tracker and reports a finished tap to the
 * strip through touchFun. The frame has to be in _bg before listenOnFrame runs, or no listener is
 * added. Joining a scroll container also hands it to the tracker, and dispose undoes both links
 * before the base class goes.
 */
#include "lumo/ui/components/HeaderCellBase.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

HeaderCellBase::HeaderCellBase(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid)
    : _data(std::move(data)), _atlas(std::move(atlas)), _poolid(poolid)
{
}

void HeaderCellBase::setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value)
{
    LayerElementBase::setLayerScrollContainer(value);
    _tap.dropOnScrollOf(value.get());
}

void HeaderCellBase::listenOnFrame()
{
    if (!_bg)
        return;
    _bg->setTouchable(true);
    _bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &HeaderCellBase::onTouchHandler));
}

void HeaderCellBase::onTouchHandler(engine::events::TouchEvent& event)
{
    // track comes first in the test, so the tracker follows the touch even while touchFun is
    // unset.
    if (_tap.track(event, TapTracker::touchOnCurrentTarget(event)) && touchFun)
        touchFun(*this);
}

void HeaderCellBase::dropPiece(runtime::Ref<engine::display::DisplayObject> piece)
{
    if (piece && !piece->parent())
        piece->dispose();
}

void HeaderCellBase::dispose()
{
    // Cleared first, so that nothing later in the teardown can call into the strip.
    touchFun = nullptr;
    if (_bg)
        _bg->removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &HeaderCellBase::onTouchHandler));
    _tap.dropOnScrollOf(nullptr);
    _atlas = nullptr;
    _data = runtime::Value::null();
    LayerElementBase::dispose();
}

}
