#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace toolkit::controls {
class TextInput;
}
namespace lumo::ui::components {
class VQToolkitControl;
}

namespace lumo::ui::displays::login {

// Placeholder texts written into the fields of a form, and masking of the password fields:
// an empty field shows its placeholder once it loses the focus, a field that shows it is
// emptied when it gets the focus, and a password field is masked while it holds a password.
// The native editor takes a change of masking only with the next text, so a password
// field's text is set again 100 ms later (one pending setting per form).
class FieldPlaceholders {
public:
    struct Field {
        runtime::Ref<toolkit::controls::TextInput> input;
        std::string placeholder;
        bool masked = false;
        // Editor colours while typing and while the placeholder shows; none: unchanged.
        std::optional<uint32_t> typingColor;
        std::optional<uint32_t> placeholderColor;
    };

    static constexpr double DEFERRED_MS = 100;

    explicit FieldPlaceholders(components::VQToolkitControl& owner) : mOwner(owner) {}

    // Wires the field's focus events.
    void add(Field field);
    // Cancels the pending setting, then sets the text.
    void callaterSetText(const std::string& text, toolkit::controls::TextInput& input);
    // Sets the text 100 ms later (a later request replaces an earlier one).
    void setTextLater(const std::string& text, toolkit::controls::TextInput& input);
    void setMasked(toolkit::controls::TextInput& input, bool masked);
    // The field's text, or "" while it shows its placeholder.
    std::string valueOf(const toolkit::controls::TextInput& input) const;
    // Shows the placeholder (unmasked) at once.
    void showPlaceholder(toolkit::controls::TextInput& input);
    void clear();

private:
    const Field* fieldOf(const toolkit::controls::TextInput& input) const;
    void onFocusIn(size_t index);
    void onFocusOut(size_t index);

    components::VQToolkitControl& mOwner;
    std::vector<Field> mFields;
    uint32_t mTimeId = 0;
};

}
