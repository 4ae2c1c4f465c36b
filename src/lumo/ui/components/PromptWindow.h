#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components {

// A dialog that says one thing and takes one answer, in whichever frame it stands
// (`SmallPopupWindow`, `VQPopupWindow` or a frame on them; this header brings both and the
// table's types). The dialog's own table makes the message and the button and binds them
// here; what the answer does stays the dialog's.
template <class Frame>
class MessageWindow : public Frame {
public:
    using Frame::Frame;

    template <class T>
    using Handle = layout::Handle<T>;
    const Handle<VQButton>& okButton() const { return _btnOk; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }

protected:
    Handle<engine::text::TextField> _desc;
    Handle<VQButton> _btnOk;
};

// The same with a second answer that turns the dialog down.
template <class Frame>
class PromptWindow : public MessageWindow<Frame> {
public:
    using MessageWindow<Frame>::MessageWindow;

    const layout::Handle<VQButton>& cancelButton() const { return _btnExit; }

protected:
    layout::Handle<VQButton> _btnExit;
};

}
