#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

// One prize of the exchange: icon, name, price in arena or cross-server points, description
// and a claim or exchange button, enabled by the player's points and rank.
class PrizeElementRender : public components::VQLayerElementRender {
public:
    static constexpr double ROW_HEIGHT = 140;
    static constexpr const char* SHORT_KUAFU = "跨服积分不足";
    static constexpr const char* SHORT_ARENA = "竞技积分不足";

    PrizeElementRender(runtime::Value row, runtime::Ref<engine::textures::TextureAtlas> rowAtlas, int32_t poolid);
    std::string className() const override { return "lumo.ui.displays.pk::PrizeElementRender"; }

    const std::vector<std::string>& getLayerNames() override;
    // The button's enabled state for the player's score record.
    void setScore(const runtime::Value& score);
    // Three checks, each later one overriding: the price against the arena points, the rank
    // bound, and for a cross-server prize the price against the cross-server points.
    static bool enabledFor(const runtime::Value& row, const runtime::Value& score, bool initial);
    // The icon kind of an item id: 3 for the 52xxxxxx family, else the row base's kind.
    int32_t iconKindOf(int32_t face);

    const components::layout::Handle<components::VQButton>& button() const { return btn; }
    void onTouchHandler();

protected:
    void initUI() override;

private:
    static const components::layout::Row<PrizeElementRender> kPlate[];
    static const components::layout::Row<PrizeElementRender> kButton[];

    int32_t _poolid;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::VQButton> btn;
};

}
