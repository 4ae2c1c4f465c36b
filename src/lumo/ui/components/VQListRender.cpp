#include "lumo/ui/components/VQListRender.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components {

using engine::events::Event;

VQListRender::VQListRender(bool canTouch) : _canTouch(canTouch)
{
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &VQListRender::removedFromStageHandler));
    if (_canTouch)
        addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &VQListRender::touchEventHandle));
}

toolkit::controls::List* VQListRender::owner() const { return _owner.get<toolkit::controls::List>(); }

void VQListRender::setOwner(toolkit::controls::List* value)
{
    if (_owner.follow(value, runtime::listener(this, &VQListRender::owner_scrollHandler)))
        invalidate(INVALIDATION_FLAG_DATA);
}

void VQListRender::owner_scrollHandler()
{
    _tap.scrolled();
}

void VQListRender::removedFromStageHandler()
{
    _tap.cancel();
}

void VQListRender::touchEventHandle(engine::events::TouchEvent& event)
{
    if (_tap.track(event, TapTracker::firstTouch(event)))
        onTouch(event);
}

bool VQListRender::takeItem(const runtime::Value& value)
{
    while (numChildren() > 0)
        removeChildAt(0, true);
    _data = value;
    return value.isObject();
}

void VQListRender::onTouch(engine::events::TouchEvent&)
{
}

void VQListRender::dispose()
{
    _data = runtime::Value::null();
    _owner.release();
    VQToolkitControl::dispose();
}

}
