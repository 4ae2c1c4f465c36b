#pragma once

#include "lumo/ui/components/HeaderCellBase.h"
#include "lumo/ui/components/layout/Builder.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// A limited-time event of the reward strip: a frame with its title and a badge counting the
// prizes that can be claimed now; selected, it glows.
class RewardHeaderCell : public HeaderCellBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_TEXT = "layerText";

    RewardHeaderCell(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);

    std::string className() const override { return "lumo.ui.components::RewardHeaderCell"; }

    void setSelected(bool value) override;
    const std::vector<std::string>& getLayerNames() override;
    virtual void createUI();
    // Counts of 1 to 3 digits use the one-, two- and three-digit badges; more digits stretch
    // the three-digit one.
    virtual void showMessegeTip(int32_t count);
    virtual void hideMessegeTip();
    void dispose() override;

    const runtime::Ref<engine::display::Image>& light() const { return _light; }
    const runtime::Ref<engine::text::TextField>& title() const { return _text; }
    const runtime::Ref<engine::display::Sprite>& messegeTip() const { return _messegeTip; }
    int32_t tipCount() const { return _tipCount; }

private:
    using Row = layout::Row<RewardHeaderCell>;
    static const Row kFrame[];
    static const Row kTitle[];
    static const Row kTip[];

    int32_t _tipCount = 0;
    runtime::Ref<engine::display::Image> _edge;
    runtime::Ref<engine::display::Image> _light;
    runtime::Ref<engine::text::TextField> _text;
    runtime::Ref<engine::display::Sprite> _messegeTip;
};

}
