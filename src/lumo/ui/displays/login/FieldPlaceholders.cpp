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

void FieldPlaceholders::callaterSetText(const std::string& text, TextInput& input)
{
    if (mTimeId) {
        runtime::utils::clearTimeout(mTimeId);
        mTimeId = 0;
    }
    input.setText(text);
}

void FieldPlaceholders::setTextLater(const std::string& text, TextInput& input)
{
    if (mTimeId)
        runtime::utils::clearTimeout(mTimeId);
    runtime::Ref<TextInput> target = std::static_pointer_cast<TextInput>(input.selfRef());
    mTimeId = mOwner.bag().timeout([this, text, target] {
        mTimeId = 0;
        callaterSetText(text, *target);
    }, DEFERRED_MS);
}

void FieldPlaceholders::setMasked(TextInput& input, bool masked)
{
    FormFactory::setEditor(input, "displayAsPassword", runtime::Value(masked));
}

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
        setTextLater(f.input->text(), *f.input);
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
    setMasked(*f.input, false);
    if (f.placeholderColor)
        FormFactory::setEditor(*f.input, "color", runtime::Value(static_cast<double>(*f.placeholderColor)));
    setTextLater(f.placeholder, *f.input);
}

void FieldPlaceholders::clear()
{
    if (mTimeId)
        runtime::utils::clearTimeout(mTimeId);
    mTimeId = 0;
    mFields.clear();
}

}
