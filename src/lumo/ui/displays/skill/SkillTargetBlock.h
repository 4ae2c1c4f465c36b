#pragma once

#include <cstdint>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

// The comprehension target as the comprehension and result pages show it: icon, name, grade
// badge, level and attribute, placed in stage coordinates (the block sits at the origin).
class SkillTargetBlock : public engine::display::Sprite {
public:
    using Row = components::layout::Row<SkillTargetBlock>;
    struct Style {
        uint32_t nameColour;
        uint32_t attrColour;
        double levelGap; // from the badge's right edge to the level label
    };
    static constexpr Style THINK { components::kOnLightGround, components::kOnLightGround, 30 };
    static constexpr Style RESULT { 0x442E13, 0x442E13, 20 };

    SkillTargetBlock(const runtime::Value& target, int32_t poolid, runtime::Ref<engine::textures::TextureAtlas> atlas, Style style);

    // The attribute as these pages show it: the target's `attr`, "%" after it for a skill
    // that adds to one attribute.
    static std::string attrText(const runtime::Value& target, const runtime::Value& attr);
    void showLevel(int32_t level);
    void showAttr(const std::string& text);

    components::SkillIcon* cell() const { return _cell.get(); }
    components::VQIconLabel* levelLabel() const { return _levelLabel.get(); }
    components::VQIconLabel* attrLabel() const { return _attrLabel.get(); }
    engine::text::TextField* nameText() const { return _nameTxt.get(); }

private:
    friend struct TargetParts;
    static const Row kLayout[];
    runtime::Value _target;
    int32_t _poolid;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Style _style;
    components::layout::Handle<components::SkillIcon> _cell;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<components::VQIconLabel> _levelLabel;
    components::layout::Handle<components::VQIconLabel> _attrLabel;
};

}
