/*
 * Keeps a list row's item and owner, and clears the row before each new item is drawn.
 */
#include "lumo/ui/components/VQListRender.h"

#include "toolkit/controls/List.h"

namespace lumo::ui::components {

VQListRender::VQListRender(bool canTouch) : ScrolledRowControl(canTouch, TapTracker::LIST_ROW)
{
}

toolkit::controls::List* VQListRender::owner() const { return followedOwner<toolkit::controls::List>(); }

void VQListRender::setOwner(toolkit::controls::List* value)
{
    followOwner(value);
}

// A value that is no object still empties the row and replaces the item; false tells the caller
// not to draw.
bool VQListRender::takeItem(const runtime::Value& value)
{
    while (numChildren() > 0)
        removeChildAt(0, true);
    _data = value;
    return value.isObject();
}

void VQListRender::dispose()
{
    _data = runtime::Value::null();
    ScrolledRowControl::dispose();
}

}
