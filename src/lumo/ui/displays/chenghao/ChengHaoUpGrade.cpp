/*
 * Builds the window that celebrates a title's new level from a table of layout rows. Control runs
 * from the constructor, which secures a title object, through initialize, which names the atlas,
 * to configUI, which works out the bonus text and then has the table built. The rows create two
 * badges from copies of the title and bind the finished elements to the window's handles. Both
 * buttons close the window, and the view button then opens the information window on the same
 * title object.
 */
#include "lumo/ui/displays/chenghao/ChengHaoUpGrade.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoCell.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chenghao {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;

namespace {

constexpr const char* kUpgradeAtlas = "ui2_chenghao_upgrade";


// The badge of one level: held and in force, and without a kind, so its frame follows the level.
runtime::Ref<ChengHaoInfo> badgeAt(const ChengHaoInfo& data, int32_t level)
{
    // Each badge gets an object of its own, since both show one title at two levels at the same
    // time.
    auto info = runtime::make<ChengHaoInfo>();
    info->id = data.id;
    info->chenghaoName = data.chenghaoName;
    info->iconName = data.iconName;
    info->available = true;
    info->owen = true;
    info->level = level;
    return info;
}

}

// Nested in the class so that the rows can name its private handles and data. Rows refer to others
// by name, in a chain from arrow to before, band, desc and shiqi; renaming or dropping one breaks
// the placement of those that hang on it.
struct ChengHaoUpGrade::Layout {
    static constexpr Row<ChengHaoUpGrade> kRows[] = {
        { .name = "arrow", .atlas = kUpgradeAtlas, .region = "jiantou", .x = wholeCentred,
            .y = 200, .bind = to<&ChengHaoUpGrade::_jiantou> },
        { .name = "before", .kind = Kind::Custom, .x = leftOf("arrow", 10),
            .y = alignTop("arrow", -25), .bind = to<&ChengHaoUpGrade::_cell>,
            .make = [](ChengHaoUpGrade& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return runtime::make<ChengHaoCell>(badgeAt(*w._data, w._data->lastLevel), w.getAtlas(kUpgradeAtlas));
            } },
        { .name = "after", .kind = Kind::Custom, .x = rightOf("arrow", 10),
            .y = alignTop("arrow", -25), .bind = to<&ChengHaoUpGrade::_cell2>,
            .make = [](ChengHaoUpGrade& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return runtime::make<ChengHaoCell>(badgeAt(*w._data, w._data->level), w.getAtlas(kUpgradeAtlas));
            } },
        { .name = "band", .atlas = kUpgradeAtlas, .region = "bg", .x = wholeCentred,
            .y = below("before", 20), .bind = to<&ChengHaoUpGrade::_bgImg> },
        { .name = "desc", .kind = Kind::Text, .size = FontSize::H1, .color = 0xE87400, .hAlign = "center",
            .width = int32(widthOf("band")), .height = 50,
            .x = alignLeft("band"), .y = alignTop("band", 20),
            .bind = to<&ChengHaoUpGrade::_desc> },
        { .name = "shiqi", .kind = Kind::Custom, .x = wholeCentred,
            .y = below("desc"), .bind = to<&ChengHaoUpGrade::_shiqiLabel>,
            .make = [](ChengHaoUpGrade& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                auto label = momentumLabel(250 * c.u, kMomentumOnPanel);
                // Reads addRate at the moment the row is made, so a value set after the build
                // would not show.
                label->setText("+" + w._data->addRate);
                return label;
            } },
        { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
            .down = "btn_upSkin2_down", .icon = "text_ok", .x = share(0.5, 1, 20), .y = topFromBottom(315, owner),
            .tap = &ChengHaoUpGrade::onClose, .bind = to<&ChengHaoUpGrade::_clsBtn> },
        { .name = "view", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
            .down = "btn_upSkin2_down", .x = leftOfShare(0.5, 1, 20), .y = topFromBottom(315, owner),
            .tap = &ChengHaoUpGrade::onView, .bind = to<&ChengHaoUpGrade::_chaKanBtn> },
    };
};

// A null title is replaced by an empty object, because the layout rows and configUI read _data
// without testing it.
ChengHaoUpGrade::ChengHaoUpGrade(runtime::Ref<ChengHaoInfo> data)
    : VQPopupWindow(true, 0)
    , _data(data ? std::move(data) : runtime::make<ChengHaoInfo>())
{
}

void ChengHaoUpGrade::initialize()
{
    addAtlas(kUpgradeAtlas);
    VQPopupWindow::initialize();
}

void ChengHaoUpGrade::configUI()
{
    VQPopupWindow::configUI();
    setTitle("恭喜船长成就升级");
    // The bonus now in force, from the title's row; a title the table lacks has no bonus to show.
    auto* team = center() ? center()->teamData.get() : nullptr;
    runtime::Value row = team ? team->getOneChengHaoInfoByID(runtime::Value(_data->id)) : runtime::Value::null();
    // A row with rate 0.02 at level 4 gives "8%", which the shiqi row shows as "+8%".
    if (row.isObject())
        _data->addRate = ChengHaoRules::bonusText(row["addRate"].toNumber(), _data->level);
    // Must follow the bonus above, which the rows use, and precede the lines below, which need the
    // bound handles.
    components::layout::build(*this, Layout::kRows);
    if (_desc)
        _desc->setText(_data->chenghaoName + " " + std::to_string(_data->level) + "级");
    if (_chaKanBtn) {
        // Without the picture the button stays, with no icon set.
        if (auto label = components::layout::image(getAtlas(kUpgradeAtlas), "chakan"))
            _chaKanBtn->setIcon(label);
    }
}

void ChengHaoUpGrade::onClose()
{
    closeWindow();
}

void ChengHaoUpGrade::onView()
{
    // Taken before the window closes, so that nothing is read from the window afterwards.
    auto data = _data;
    closeWindow();
    common::VQPopUpManager::addPopUp(runtime::make<ChengHaoInfoWindow>(data), true);
}

}
