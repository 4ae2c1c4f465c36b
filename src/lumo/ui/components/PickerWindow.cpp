/*
 * Opens a picture pool at construction and, when the pool reports completion, flattens the list's
 * rows if a list is bound.
 */
#include "lumo/ui/components/PickerWindow.h"

#include "lumo/ui/components/VQList.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

PickerWindow::PickerWindow(bool showCloseBtn) : VQPopupWindow(showCloseBtn)
{
    _poolid = bag().pool(runtime::listener(this, &PickerWindow::faceLoadComplete));
}

void PickerWindow::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

}
