#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components {

// A page that picks one row of a list (a crew member, a piece of equipment), with the ok, rank
// and select buttons of `choice::Rows` at its top: the record the rows come from, the order
// rank last chose, and the rows' pictures, which arrive in a texture pool and flatten the rows
// again. The page's own table makes and binds the list and the buttons.
class ChoicePage : public lumo::ui::displays::UIWindow {
public:
    VQList* list() const { return _list.get(); }
    VQButton* okBtn() const { return _okBtn.get(); }
    VQButton* rankBtn() const { return _rankBtn.get(); }
    VQButton* selectBtn() const { return _selectBtn.get(); }

protected:
    explicit ChoicePage(int32_t mode) : UIWindow(mode) {}
    void faceLoadComplete();

    runtime::Value _data = runtime::Value::null();
    bool _isOrder = false;
    layout::Handle<VQList> _list;
    layout::Handle<VQButton> _okBtn;
    layout::Handle<VQButton> _rankBtn;
    layout::Handle<VQButton> _selectBtn;
};

}
