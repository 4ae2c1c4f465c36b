#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace toolkit::skins {

// A control's background skins, one slot per state it draws, slot 0 the default. A skin is a
// child of the control at the bottom while it fills a slot, and visible only while its state
// is the one shown. One object may fill several slots: it stays a child while any holds it.
template <size_t N>
class BackgroundSkins {
public:
    using Skin = runtime::Ref<engine::display::DisplayObject>;

    const Skin& operator[](size_t slot) const { return mSkins[slot]; }

    // Puts `value` in a slot; false when it was there already. `remove(skin)` and
    // `addAtBottom(skin)` are the host control's own child operations.
    template <class Remove, class AddAtBottom>
    bool replace(size_t slot, const Skin& value, const engine::display::DisplayObject* host, Remove&& remove,
        AddAtBottom&& addAtBottom)
    {
        Skin& skin = mSkins[slot];
        if (skin == value)
            return false;
        if (skin && std::count(mSkins.begin(), mSkins.end(), skin) == 1)
            remove(skin);
        skin = value;
        if (skin && skin->parent() != host) {
            skin->setVisible(false);
            addAtBottom(skin);
        }
        return true;
    }

    // Shows the skin of `slot`, or the default where that slot is empty, and hides the others;
    // the skin shown (null when there is none).
    Skin show(size_t slot)
    {
        const Skin& shown = mSkins[slot] ? mSkins[slot] : mSkins[0];
        for (const Skin& skin : mSkins) {
            if (skin && skin != shown)
                skin->setVisible(false);
        }
        if (shown)
            shown->setVisible(true);
        return shown;
    }

private:
    std::array<Skin, N> mSkins;
};

}
