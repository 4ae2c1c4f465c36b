#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::caiquan {

// One stake row of the stakes cell: the stake item, an arrow, the prize item and the bet
// button. A row without a pair shows its empty frames and its button does nothing.
class CaiQuanItem : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanItem";

    // Made and built on the cell's atlas; `isVipRow` adds the "vip4" badge.
    static runtime::Ref<CaiQuanItem> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolId, bool isVipRow);
    CaiQuanItem(int32_t poolId, bool isVipRow);
    std::string className() const override { return NAME; }

    double width() override;
    double height() override { return height_; }
    void flatten() override;

    void setData1(const runtime::Ref<net::data::huodong::CaiQuanPairData>& pair, int32_t index);
    void onAction();
    bool isVipRow() const { return isVipRow_; }
    int32_t index() const { return index_; }
    const runtime::Ref<net::data::huodong::CaiQuanPairData>& pair() const { return data_; }
    const components::layout::Handle<components::VQButton>& button() const { return btn_; }
    const components::layout::Handle<components::VQCell>& stakeIcon() const { return _icon1Content; }
    const components::layout::Handle<components::VQCell>& prizeIcon() const { return _icon2Content; }

    // The icon cell of any item id: equipment, money, skill or any other item.
    static runtime::Ref<components::VQCell> createOneItemIcon(int32_t itemId, int32_t poolId);
    // The details window of an item; none for money and kinds without one.
    static void showItemInfoPanel(int32_t itemId, int32_t count);
    // The name and count an icon shows: money without "x".
    static std::string countText(int32_t itemId, int32_t count);

private:
    static const components::layout::Row<CaiQuanItem> kLayout[];
    static const components::layout::Row<CaiQuanItem> kPair[];

    // An item of the pair with its name and count under it.
    runtime::Ref<components::VQCell> pairIcon(int32_t id, int32_t count);

    void onTouchStake(engine::events::TouchEvent& event);
    void onTouchPrize(engine::events::TouchEvent& event);

    int32_t poolId_;
    bool isVipRow_;
    int32_t index_ = 0;
    double height_ = std::numeric_limits<double>::quiet_NaN();
    // The row's own table, whose two plates the pair's icons stand on.
    std::optional<components::layout::Built> frame_;
    runtime::Ref<net::data::huodong::CaiQuanPairData> data_;
    components::layout::Handle<engine::display::Image> _icon1;
    components::layout::Handle<engine::display::Image> _icon2;
    components::layout::Handle<engine::display::Sprite> iconLayer_;
    components::layout::Handle<components::VQButton> btn_;
    components::layout::Handle<components::VQCell> _icon1Content;
    components::layout::Handle<components::VQCell> _icon2Content;
};

}
