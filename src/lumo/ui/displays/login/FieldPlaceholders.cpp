/*
 * Switches form fields between placeholder and typed text as the focus moves. add() wires a
 * field's focus events to onFocusIn and onFocusOut, which change text, mask and colour; password
 * fields get their text through a timer in setTextLater. Each registered field keeps its own timer
 * id, while other inputs share mTimeId.
 */
#include "lumo/ui/displays/login/FieldPlaceholders.h"

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/ToolkitEventType.h"

namespace lumo::ui::displays::login {

using toolkit::controls::TextInput;

void FieldPlaceholders::add(Field field)
{
    // The listeners hold the index and not a pointer, since a later push_back may move the fields
    // in memory.
    size_t index = mFields.size();
    field.input->addEventListener(toolkit::core::ToolkitEventType::FOCUS_IN,
        runtime::Listener::fn(&mOwner, [this, index] { onFocusIn(index); }));
    field.input->addEventListener(toolkit::core::ToolkitEventType::FOCUS_OUT,
        runtime::Listener::fn(&mOwner, [this, index] { onFocusOut(index); }));
    mFields.push_back(std::move(field));
}

const FieldPlaceholders::Field* FieldPlaceholders::fieldOf(const TextInput& input) const
{
    for (const Field& f : mFields)
        if (f.input.get() == &input)
            return &f;
    return nullptr;
}

FieldPlaceholders::Field* FieldPlaceholders::fieldOf(const TextInput& input)
{
    for (Field& f : mFields)
        if (f.input.get() == &input)
            return &f;
    return nullptr;
}

void FieldPlaceholders::cancel(Field& field)
{
    if (field.timeId)
        runtime::utils::clearTimeout(field.timeId);
    field.timeId = 0;
}

void FieldPlaceholders::callaterSetText(const std::string& text, TextInput& input)
{
    if (Field* f = fieldOf(input))
        cancel(*f);
    else if (mTimeId)
        runtime::utils::clearTimeout(mTimeId);
    input.setText(text);
}

void FieldPlaceholders::setTextLater(const std::optional<std::string>& text, TextInput& input)
{
    Field* f = fieldOf(input);
    if (f)
        cancel(*f);
    else if (mTimeId)
        runtime::utils::clearTimeout(mTimeId);
    // The timer holds a strong reference, so the input still exists when it fires.
    runtime::Ref<TextInput> target = std::static_pointer_cast<TextInput>(input.selfRef());
    uint32_t id = mOwner.bag().timeout([this, text, target] {
        // The id is zeroed first, because this timer has already fired and callaterSetText would
        // otherwise try to cancel it.
        if (Field* pending = fieldOf(*target))
            pending->timeId = 0;
        else
            mTimeId = 0;
        callaterSetText(text.value_or(target->text()), *target);
    }, DEFERRED_MS);
    (f ? f->timeId : mTimeId) = id;
}

void FieldPlaceholders::setMasked(TextInput& input, bool masked)
{
    FormFactory::setEditor(input, "displayAsPassword", runtime::Value(masked));
}

// The comparison is by text alone, so typing exactly the placeholder also counts as empty.
std::string FieldPlaceholders::valueOf(const TextInput& input) const
{
    const Field* f = fieldOf(input);
    return f && input.text() == f->placeholder ? std::string() : input.text();
}

void FieldPlaceholders::showPlaceholder(TextInput& input)
{
    const Field* f = fieldOf(input);
    if (!f)
        return;
    if (f->masked)
        setMasked(input, false);
    if (f->placeholderColor)
        FormFactory::setEditor(input, "color", runtime::Value(static_cast<double>(*f->placeholderColor)));
    input.setText(f->placeholder);
}

void FieldPlaceholders::onFocusIn(size_t index)
{
    Field& f = mFields[index];
    if (f.input->text() == f.placeholder)
        f.input->setText("");
    if (f.masked) {
        setMasked(*f.input, true);
        // Also replaces a placeholder still pending from onFocusOut: when the focus returns after
        // 50 ms, the placeholder is not written into the field being typed in.
        setTextLater(std::nullopt, *f.input);
    }
    if (f.typingColor)
        FormFactory::setEditor(*f.input, "color", runtime::Value(static_cast<double>(*f.typingColor)));
}

void FieldPlaceholders::onFocusOut(size_t index)
{
    Field& f = mFields[index];
    if (!f.input->text().empty())
        return;
    if (!f.masked) {
        f.input->setText(f.placeholder);
        return;
    }
    // Unmasked ahead of the delayed placeholder, so that it shows as readable text. Until it
    // appears the field is empty, and valueOf gives "" either way.
    setMasked(*f.input, false);
    if (f.placeholderColor)
        FormFactory::setEditor(*f.input, "color", runtime::Value(static_cast<double>(*f.placeholderColor)));
    setTextLater(f.placeholder, *f.input);
}

void FieldPlaceholders::clear()
{
    // The timer ids live in the fields, so they are cancelled before the list is emptied.
    for (Field& f : mFields)
        cancel(f);
    if (mTimeId)
        runtime::utils::clearTimeout(mTimeId);
    mTimeId = 0;
    mFields.clear();
}

}
