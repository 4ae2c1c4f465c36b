/*
 * Shortens text by UTF-16 units and gives a text input a hint that is ordinary text in the field.
 * cutName() builds on cutUnits(), and HintInput uses cutUnits() to hold its length limit.
 * HintInput recognises its state by comparing the field's text with the hint, so no separate flag
 * can fall out of step.
 */
#include "lumo/ui/displays/family/FamilyText.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::family {

std::string cutUnits(std::string_view text, int32_t count)
{
    std::u16string units = runtime::str::toUtf16(text);
    if (count < 0)
        count = 0;
    if (units.size() <= size_t(count))
        return std::string(text);
    size_t end = size_t(count);
    // A high surrogate at the end would lose its partner: for the units a, b, D83D, DE00 and a
    // count of 3, the cut moves back to 2 and gives "ab".
    if (end > 0 && units[end - 1] >= 0xD800 && units[end - 1] <= 0xDBFF)
        --end;
    return runtime::str::fromUtf16(std::u16string_view(units).substr(0, end));
}

std::string cutName(std::string_view text, int32_t count)
{
    if (runtime::str::toUtf16(text).size() <= size_t(count < 0 ? 0 : count))
        return std::string(text);
    // One unit is kept for the ellipsis: with a count of 5, six letters become four and "…". At a
    // count of 1 only the ellipsis remains.
    return count <= 1 ? std::string("…") : cutUnits(text, count - 1) + "…";
}

HintInput::HintInput(toolkit::controls::TextInput& input, std::string hint, int32_t maxUnits, bool touchClears)
    : mInput(std::static_pointer_cast<toolkit::controls::TextInput>(input.shared_from_this()))
    , mHint(std::move(hint))
    , mMaxUnits(maxUnits)
{
    // Set before the listeners are added, so placing the hint does not call onChange().
    input.setText(mHint);
    if (touchClears) {
        input.addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &HintInput::onFocusIn));
    } else {
        input.addEventListener("focusIn", runtime::listener(this, &HintInput::onFocusIn));
        input.addEventListener("focusOut", runtime::listener(this, &HintInput::onFocusOut));
    }
    input.addEventListener(engine::events::Event::CHANGE, runtime::listener(this, &HintInput::onChange));
}

std::string HintInput::typed() const
{
    auto input = mInput.lock();
    if (!input || input->text() == mHint)
        return "";
    return input->text();
}

void HintInput::onFocusIn()
{
    // Text other than the hint is left alone, so coming back to the field does not erase what was
    // typed.
    if (auto input = mInput.lock(); input && input->text() == mHint)
        input->setText("");
}

void HintInput::onFocusOut()
{
    if (auto input = mInput.lock(); input && input->text().empty())
        input->setText(mHint);
}

void HintInput::onChange()
{
    auto input = mInput.lock();
    // The hint is exempt from the limit, so it may be longer than the text a player can enter.
    if (!input || mMaxUnits <= 0 || input->text() == mHint)
        return;
    // The shortened text is within the limit, so a further change event caused by setText() stops
    // here.
    if (runtime::str::length(input->text()) > mMaxUnits)
        input->setText(cutUnits(input->text(), mMaxUnits));
}

runtime::Ref<toolkit::controls::TextInput> centredInput(uint32_t colour)
{
    auto input = runtime::make<toolkit::controls::TextInput>();
    // Taken by reference, so the properties set below land on the input itself.
    auto& editor = input->textEditorProperties();
    editor->setProperty("textAlign", "center");
    editor->setProperty("verticalAlign", "center");
    editor->setProperty("fontFamily", "Verdana");
    editor->setProperty("fontSize", fonts::FontSize::NORMAL());
    editor->setProperty("color", colour);
    editor->setProperty("editable", true);
    editor->setProperty("returnKeyLabel", "done");
    editor->setProperty("softKeyboardType", "default");
    return input;
}

}
