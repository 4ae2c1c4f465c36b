#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

// The first `count` UTF-16 units of a player's text (guild, member and leader names, notices),
// one fewer where the cut would fall inside a surrogate pair.
std::string cutUnits(std::string_view text, int32_t count);

// A name that fits in `count` UTF-16 units, else its start and "…" within those units, so a
// player sees that the name goes on.
std::string cutName(std::string_view text, int32_t count);

// A one-line input of the normal size in `colour`, centred both ways, "done" on its return key.
runtime::Ref<toolkit::controls::TextInput> centredInput(uint32_t colour);

// An input whose hint is real text: focus clears it, losing focus empty restores it (where a
// touch is the focus, `touchClears`, the touch clears it and nothing restores it); a text that
// is empty or the hint counts as nothing. At most `maxUnits` UTF-16 units stay in it, typed or
// pasted (0: no limit). It follows the input's events itself, bound to its own life.
class HintInput : public runtime::Object {
public:
    HintInput(toolkit::controls::TextInput& input, std::string hint, int32_t maxUnits = 0, bool touchClears = false);

    // The text typed, "" while only the hint shows.
    std::string typed() const;
    const std::string& hint() const { return mHint; }

    void onFocusIn();
    void onFocusOut();
    void onChange();

private:
    std::weak_ptr<toolkit::controls::TextInput> mInput;
    std::string mHint;
    int32_t mMaxUnits;
};

}
