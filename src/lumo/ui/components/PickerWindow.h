#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components {

// A dialog that picks one row of a list, with OK and quit. The rows draw their pictures into
// the window's own texture pool; once the pool's pictures are in, the rows are flattened again.
// The dialog's own table makes the list and the buttons and binds them here.
class PickerWindow : public VQPopupWindow {
public:
    const layout::Handle<VQList>& list() const { return _list; }
    const layout::Handle<VQButton>& okButton() const { return _okBtn; }
    const layout::Handle<VQButton>& quitButton() const { return _quitBtn; }

protected:
    explicit PickerWindow(bool showCloseBtn = true);
    virtual void faceLoadComplete();

    int32_t _poolid = -1;
    layout::Handle<VQList> _list;
    layout::Handle<VQButton> _quitBtn;
    layout::Handle<VQButton> _okBtn;
};

}
