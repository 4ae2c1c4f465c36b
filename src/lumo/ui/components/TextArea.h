#pragma once

#include "toolkit/controls/TextInput.h"

namespace lumo::ui::components {

// The game's multi-line text input: a skinned box (normal, focused and disabled skins) with
// padding around a multi-line native editor that takes the focus where the player taps.
// Events: "change", "focusIn", "focusOut" and "enter" (the chat windows send on it).
class TextArea : public toolkit::controls::TextInput {
public:
    // A new TextAreaTextEditor.
    static runtime::Ref<toolkit::core::ITextEditor> defaultTextEditorFactory();

    TextArea();

    std::string className() const override { return "lumo.ui.components::TextArea"; }
};

}
