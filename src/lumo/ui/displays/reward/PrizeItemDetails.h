#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::reward {

// What a tap on a prize icon shows: a notice for currencies, engravings, fragments, souls and
// stones, the information window for everything else. The callers differ only in the
// variant: where a gift pack's description comes from, the pool and atlas of spirit shells,
// how a spirit shell is found, and a step after the routine.
class PrizeItemDetails {
public:
    struct Variant {
        // The prize's own description of a gift pack (its `extra`), or undefined.
        runtime::Value giftPack;
        int32_t poolId = 0;
        runtime::Ref<engine::textures::TextureAtlas> atlas;
        // The rebate row's shells are owned-spirit records of level 1.
        bool spiritAsOwned = false;
        // Kinds outside this list show nothing; empty: every kind of the routine.
        std::vector<const char*> kinds;
        std::function<void()> closing;
    };

    PrizeItemDetails() = delete;
    // Runs the routine; false when it showed nothing.
    static bool show(int32_t itemId, int32_t count, const Variant& variant);
    // The gift pack's list: the prize's description when it names the pack, else its table record.
    static runtime::Value giftPackItems(int32_t itemId, const runtime::Value& description);
    // The contents of a pack record's `spec.params`: its items, then its silver, and its gold
    // where asked; empty for params that are no object.
    static runtime::Value packContents(const runtime::Value& params, bool withGold);
};

}
