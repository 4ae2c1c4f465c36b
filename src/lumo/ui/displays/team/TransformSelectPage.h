#pragma once

#include "lumo/ui/displays/team/CrewChoicePage.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// The source of an experience transfer ("01010104"): owned members above level 1 outside
// both formations, the target left out, under the player's crew list filter; confirm hands
// the chosen one (or none) back to the transfer page.
class TransformSelectPage : public CrewChoicePage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::TransformSelectPage";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    TransformSelectPage();
    std::string className() const override { return NAME; }
    void dispose() override;

    void onOk() override;

protected:
    void initUI() override;

private:
    struct Layout;
    void onBag(const runtime::Value& bag);
    void showRows() override;

    int32_t _poolid = -1;
};

}
