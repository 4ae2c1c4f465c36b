/*
 * Routes typed text and key events to the stage's focused field, looking the focus up afresh on
 * each call, so no field pointer outlives a change of focus. Without such a field both calls do
 * nothing.
 */
#include "runtime/text/TextInput.h"

#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/TextField.h"

namespace runtime::text {

namespace {
TextField* focusedInput()
{
    display::Stage* stage = display::Stage::current();
    if (!stage)
        return nullptr;
    // The cast gives null for no focus or for another kind of object.
    auto* field = dynamic_cast<TextField*>(stage->focus());
    return field && field->type() == "input" ? field : nullptr;
}
}

void TextInput::text(std::string_view utf8)
{
    if (TextField* field = focusedInput())
        field->typeText(utf8);
}

void TextInput::key(events::KeyboardEvent& event)
{
    if (event.isDefaultPrevented())
        return;
    if (TextField* field = focusedInput())
        field->typeKey(event);
}

bool TextInput::active() { return focusedInput() != nullptr; }

}
