#pragma once

#include <optional>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's prayer cell: one free prayer a day for the chosen crew member's target souls, more
// with the prayer item from VIP 3 on.
class XuYuanCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanCell";
    static constexpr const char* ATLAS = "ui_xuyuan";
    static constexpr const char* COUNT_ATLAS = "ui_xuyuan_count";
    static constexpr const char* USED_UP = "船长，你的祈祷次数已经用完，请明天继续吧";
    static constexpr const char* NO_TARGET = "不能对该船员祈祷哦~";

    XuYuanCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;
    // The member choice writes the record this cell holds without pushing it; the hub's return
    // from the page cache redraws it.
    void resetCacheView() override;

    // The bag changed; the hub calls it while the cell is current.
    void updateItemCount();

    // Prayers a day at a VIP level: one, plus the table's extra ones from VIP 3.
    static int32_t dailyTotal(int32_t vip);
    // The prayer item of the table; 0 when the table lacks it.
    static int32_t prayerItem();

    const runtime::Ref<net::data::huodong::XuyuanData>& data() const { return _data; }
    int32_t vipCount() const { return _vipCount; }
    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::display::Image>& descSkin() const { return _descSkin; }
    const components::layout::Handle<components::VQButton>& changeBtn() const { return _changeBtn; }
    const components::layout::Handle<engine::text::TextField>& countField() const { return _countField; }
    const components::layout::Handle<components::ItemCell>& itemCell() const { return _itemCell; }
    const components::layout::Handle<engine::display::Image>& itemCountIcon() const { return _itemCountIcon; }
    const components::layout::Handle<engine::text::TextField>& itemCountField() const { return _itemCountField; }
    const components::layout::Handle<toolkit::core::ToolkitControl>& rolePane() const { return _rolePane; }
    const components::layout::Handle<components::RoleHeadCell>& targetHeader() const { return _targetHeader; }
    // The icon the prayer button shows.
    const std::string& buttonIcon() const { return _buttonIcon; }

protected:
    void initialize() override;
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<XuYuanCell> kLayout[];
    static const components::layout::Row<XuYuanCell> kRoles[];

    void updateView();
    void showRoles();
    void clearImages();
    void imgLoadComplete();
    void showBody();
    void touchItemHandler(engine::events::TouchEvent& event);
    void onXuYuanHandler();
    void onChangeMemberHandler();

    runtime::Ref<net::data::huodong::XuyuanData> _data;
    int32_t _vipCount = 1;
    std::string _buttonIcon;
    components::TapTracker _itemTap { components::TapTracker::HEADER_CELL };
    components::layout::Handle<engine::display::Image> _descSkin;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<components::VQButton> _changeBtn;
    components::layout::Handle<engine::text::TextField> _countField;
    components::layout::Handle<components::ItemCell> _itemCell;
    components::layout::Handle<engine::display::Image> _itemCountIcon;
    components::layout::Handle<engine::text::TextField> _itemCountField;
    // The body joins its pane once its picture is in.
    runtime::Ref<lumo::common::image::RIFaceBody> _roleBody;
    components::layout::Handle<toolkit::core::ToolkitControl> _rolePane;
    components::layout::Handle<components::RoleHeadCell> _targetHeader;
    components::layout::Handle<lumo::common::image::RIFaceBodyName> _targetName;
    components::layout::Built _roles;
};

}
