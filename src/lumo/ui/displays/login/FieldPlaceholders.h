#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::login {

// Placeholder texts written into the fields of a form, and masking of the password fields:
// an empty field shows its placeholder once it loses the focus, a field that shows it is
// emptied when it gets the focus, and a password field is masked while it holds a password.
// The native editor takes a change of masking only with the next text, so a password
// field's text is set again 100 ms later. Each field has its own pending setting: moving the
// focus from one password field to the next must not cancel the first one's placeholder.
class FieldPlaceholders {
public:
    struct Field {
        runtime::Ref<toolkit::controls::TextInput> input {};
        std::string placeholder {};
        bool masked = false;
        // Editor colours while typing and while the placeholder shows; none: unchanged.
        std::optional<uint32_t> typingColor {};
        std::optional<uint32_t> placeholderColor {};
        // The pending one-shot setting of the field's text.
        uint32_t timeId = 0;
    };

    static constexpr double DEFERRED_MS = 100;

    explicit FieldPlaceholders(components::VQToolkitControl& owner) : mOwner(owner) {}

    // Wires the field's focus events.
    void add(Field field);
    // Cancels the field's pending setting, then sets the text.
    void callaterSetText(const std::string& text, toolkit::controls::TextInput& input);
    // Sets the text 100 ms later (a later request replaces an earlier one); without a text,
    // the field's text as it is then, so what is typed meanwhile stays.
    void setTextLater(const std::optional<std::string>& text, toolkit::controls::TextInput& input);
    void setMasked(toolkit::controls::TextInput& input, bool masked);
    // The field's text, or "" while it shows its placeholder.
    std::string valueOf(const toolkit::controls::TextInput& input) const;
    // Shows the placeholder (unmasked) at once.
    void showPlaceholder(toolkit::controls::TextInput& input);
    void clear();

private:
    const Field* fieldOf(const toolkit::controls::TextInput& input) const;
    Field* fieldOf(const toolkit::controls::TextInput& input);
    static void cancel(Field& field);
    void onFocusIn(size_t index);
    void onFocusOut(size_t index);

    components::VQToolkitControl& mOwner;
    std::vector<Field> mFields;
    // The pending setting of a text set on a field that is not one of the form's.
    uint32_t mTimeId = 0;
};

}
