#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::rendao {

// A spirit shell as the shell views show it: its table row joined with the owned level.
class RenDaoItem : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.rendao::RenDaoItem"; }

    int32_t itemid = 0;
    int32_t poolid = 0;
    int32_t count = 0;
    std::string name;
    // 1 A, 2 B, 3 C, 4 any other grade.
    int32_t apt = 0;
    // Exchange price in soul points.
    int32_t jingqi = 0;
    // An icon key, or two joined by ";" for a two-attribute shell; empty for a key the
    // attribute table does not know.
    std::string attType;
    int32_t addAttribute = 0;
    int32_t base = 0;
    int32_t level = 0;
    int32_t exp = 0;
    // The wearer's name; empty for a shell in the bag.
    std::string zhuangbeizhe;
    int32_t teamMember = 0;
    int32_t memberPos = 0;
    std::string uid;
    // What the shell gives as level-up material; negative while it is dropped again.
    int32_t addExp = 0;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    bool selected = false;
    // 0: one attribute (`addAttribute`, `base`); 1: two, one entry each in the lists below.
    int32_t spiritType = 0;
    std::vector<int32_t> addAttributes;
    std::vector<int32_t> bases;
};

}
