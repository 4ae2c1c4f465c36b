#include "lumo/ui/components/VQLayerPageListRender.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Debug.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::components {

using engine::events::Event;
using lumo::common::Debug;

VQLayerPageListRender::VQLayerPageListRender(bool canTouch) : _canTouch(canTouch)
{
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQLayerPageListRender::removedFromStageHandler));
    if (_canTouch)
        addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &VQLayerPageListRender::touchEventHandle));
}

void VQLayerPageListRender::createUIWidthData()
{
    if (_isCreate)
        return;
    Debug::qeTrace("创建" + std::to_string(_index), Debug::NORMAL_LEVEL);
    _isCreate = true;
    initUI();
    flushPendingData();
}

void VQLayerPageListRender::removeDisExceptData()
{
    if (!_isCreate)
        return;
    Debug::qeTrace("移除" + std::to_string(_index), Debug::NORMAL_LEVEL);
    _isCreate = false;
}

toolkit::controls::ScrollContainer* VQLayerPageListRender::owner() const { return _owner.get<toolkit::controls::ScrollContainer>(); }

void VQLayerPageListRender::setOwner(toolkit::controls::ScrollContainer* value)
{
    if (_owner.follow(value, runtime::listener(this, &VQLayerPageListRender::owner_scrollHandler)))
        invalidate(INVALIDATION_FLAG_DATA);
}

void VQLayerPageListRender::owner_scrollHandler()
{
    _tap.scrolled();
}

void VQLayerPageListRender::removedFromStageHandler()
{
    _tap.cancel();
}

void VQLayerPageListRender::touchEventHandle(engine::events::TouchEvent& event)
{
    if (_tap.track(event, TapTracker::firstTouch(event)))
        onTouch(event);
}

void VQLayerPageListRender::onTouch(engine::events::TouchEvent&)
{
}

void VQLayerPageListRender::dispose()
{
    _owner.release();
    VQToolkitControl::dispose();
}

}
