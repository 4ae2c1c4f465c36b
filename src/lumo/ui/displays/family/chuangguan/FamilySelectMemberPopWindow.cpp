/*
 * Lets the player pick one member and sends that member a number of chests. The number does not
 * travel through this class: it lives in the shared family data as fenpeiNum, which the
 * constructor zeroes, a row zeroes again when it becomes selected, and onOk reads. configUI builds
 * the panel, list and buttons, then fills the list with rows made from the member data. Both
 * buttons end by closing the window.
 */
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"

#include "engine/display/Image.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberRender.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using Picker = FamilySelectMemberPopWindow;

// Gives the layout callbacks the window as its own type, so they can read its members.
const Picker& picker(const Ctx& c) { return c.owner<Picker>(); }

}

// The panel is scaled to the width of _huaWen, or of the window without it, less 60 units: at a UI
// scale of 1, a width of 600 and a 270 wide image give (600 - 60) / 270 = 2. The buttons are
// placed as a pair: in a 640 wide window `quit` starts at (640 - 430) / 2 = 105 and `ok` 230
// further right, at 335.
const components::layout::Row<Picker> Picker::kLayout[] = {
    { .name = "panel", .shared = &GameUI::atlas_popupwindow2, .region = "contentSkin",
        .scale = [](const Ctx& c) { return ((picker(c)._huaWen ? picker(c)._huaWen->width() : picker(c)._width) - 60 * c.u) / c.unscaledWidth(); },
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) { return (picker(c)._huaWen ? picker(c)._huaWen->y() : 0) + 40 * c.u; }, .bind = to<&Picker::_panel> },
    { .name = "list", .kind = Kind::List, .width = widthOf(owner),
        .height = heightOf("panel", -15), .x = 20,
        .y = alignTop("panel", 7), .bind = to<&Picker::_list> },
    { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_close", .x = wholeHalf(widthOf(owner, -430)),
        .y = below("panel", 20), .tap = &Picker::onQuit, .bind = to<&Picker::_quitBtn> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = alignLeft("quit", 230), .y = alignTop("quit"),
        .tap = &Picker::onOk, .bind = to<&Picker::_okBtn> },
};

FamilySelectMemberPopWindow::FamilySelectMemberPopWindow(runtime::Ref<net::data::banghui::BanghuiMemberList> members)
    : family::GuildPopup(ATLAS)
    , _memberData(members ? std::move(members) : runtime::make<net::data::banghui::BanghuiMemberList>())
{
    // Passed on to getMemberInfo when the list is filled.
    _poolid = bag().pool();
    // A number chosen in an earlier picker belongs to its own distribution.
    if (auto* family = familyData())
        family->fenpeiNum = 0;
}

void FamilySelectMemberPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("选择船员");
    // The panel's callbacks read _huaWen and _width during this call, so both need their final
    // values by now.
    components::layout::build(*this, kLayout);
    auto* family = familyData();
    // Without the family data the list stays empty, while the panel and both buttons are already
    // built and working.
    if (!_list || !family)
        return;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<FamilySelectMemberRender>());
    _list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setGap(::lumo::common::VQUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    // A row draws nothing until it has taken an atlas from the `atlas` entry of its data, which is
    // why the atlas goes along with the members.
    _list->setDataProvider(family->getMemberInfo(_memberData, popupAtlas(), _poolid));
}

// One distribution a picker: the window closes at once, so a second press finds nothing.
void FamilySelectMemberPopWindow::onOk()
{
    if (_sent)
        return;
    _sent = true;
    // With nothing selected the value is not an object, so nothing is sent, no notice appears and
    // the window just closes.
    const runtime::Value row = _list ? _list->selectedItem() : runtime::Value();
    if (row.isObject()) {
        auto* family = familyData();
        // Missing family data counts as 0 and ends in the notice, like a number that was never
        // chosen.
        const int32_t num = family ? family->fenpeiNum : 0;
        if (num > 0) {
            // The member is named by server and player id together: a row with server_id 3 and
            // player_id 81 and a number of 5 sends (3, 81, 5).
            if (auto* guild = banghui())
                guild->requestDistributeWarPrize(row["server_id"].toInt32(), row["player_id"].toInt32(), num);
        } else {
            systemNotice("分配宝箱的数量要大于0！");
        }
    }
    closeWindow();
}

void FamilySelectMemberPopWindow::onQuit() { closeWindow(); }

}
