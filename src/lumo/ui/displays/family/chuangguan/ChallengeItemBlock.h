#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// One prize of the challenge screens: the item's icon (drawn without a count), its name and
// "数量：{0}". Silver is named "苏兰"; an item without a table row is named by its id, and an id
// of 0 or below (a missing record) leaves the name empty.
class ChallengeItemBlock : public engine::display::Sprite {
public:
    ChallengeItemBlock(int32_t itemId, int32_t poolId) : _itemId(itemId), _poolId(poolId) { }
    static runtime::Ref<ChallengeItemBlock> create(int32_t itemId, int32_t count, int32_t poolId);

    static std::string itemName(int32_t itemId);

    std::string nameText() const;
    std::string countText() const;

private:
    static const components::layout::Row<ChallengeItemBlock> kLayout[];

    int32_t _itemId;
    int32_t _poolId;
    components::layout::Handle<engine::text::TextField> _nameTf, _countTf;
};

}
