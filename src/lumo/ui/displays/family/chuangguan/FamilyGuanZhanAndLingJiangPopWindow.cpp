/*
 * Shows what a finished challenge earned as three item blocks, then lets the player ask for the
 * battle replay. The constructor keeps the prize data and the bag's pool id, and configUI later
 * builds the rows of kLayout from them. The item blocks are made inside that build, so both values
 * must be set before it runs. Item ids come from the shared war record and the counts from the
 * prize data.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeItemBlock.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using ClaimWindow = FamilyGuanZhanAndLingJiangPopWindow;

// Looks up an item id under `info` in the war record. Without a record it gives 0, so the block is
// still created, with item id 0.
int32_t prizeItem(const char* key)
{
    const runtime::Value war = warRecord();
    return war.isObject() ? war["info"][key].toInt32() : 0;
}


}

// Rows are placed from each other by name: `spoils` hangs under `guild`, `silver` and `stage`
// under `team`. Renaming or removing a row means changing the rows that refer to it.
const components::layout::Row<ClaimWindow> ClaimWindow::kLayout[] = {
    { .name = "guild", .kind = Kind::Text, .text = "联盟获得战利品(由盟主分配)：", .size = FontSize::NORMAL, .color = 0xFFFFFF,
        .hAlign = "left", .width = 400, .height = 45, .x = 45, .y = 100, .bind = to<&ClaimWindow::_fPrizeTf> },
    { .name = "spoils", .kind = Kind::Custom, .x = alignLeft("guild"),
        .y = below("guild"), .bind = to<&ClaimWindow::_baoxiangItemSp>,
        .make = [](ClaimWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return ChallengeItemBlock::create(prizeItem("rankPrizeItemId"), w._dataObj->total, w._poolid);
        } },
    { .name = "team", .kind = Kind::Text, .text = "本队参战获得：", .size = FontSize::NORMAL, .color = 0xFFFFFF, .hAlign = "left",
        .width = 400, .height = 45, .x = 45, .y = below("guild", 120),
        .bind = to<&ClaimWindow::_tPrizeTf> },
    { .name = "silver", .kind = Kind::Custom, .x = alignLeft("team"),
        .y = below("team"), .bind = to<&ClaimWindow::_yinbiItemSp>,
        .make = [](ClaimWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return ChallengeItemBlock::create(qiandao::ItemIcon::TYPE_YINBI, w._dataObj->yinbi, w._poolid);
        } },
    { .name = "stage", .kind = Kind::Custom, .x = alignLeft("team"),
        .y = below("team", 130), .bind = to<&ClaimWindow::_junzhouItemSp>,
        .make = [](ClaimWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return ChallengeItemBlock::create(prizeItem("gatePrizeItemId"), w._dataObj->itemCount, w._poolid);
        } },
    { .name = "watch", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = centredIn(owner),
        .y = topFromBottom(170, owner), .tap = &ClaimWindow::onTrigger, .bind = to<&ClaimWindow::_guanzhanBtn> },
};

FamilyGuanZhanAndLingJiangPopWindow::FamilyGuanZhanAndLingJiangPopWindow(runtime::Ref<net::data::banghui::BangWarPrize> data)
    : VQPopupWindow(true)
    , _dataObj(data ? std::move(data) : runtime::make<net::data::banghui::BangWarPrize>())
{
    // Each `make` callback in kLayout hands this id to its ChallengeItemBlock, so it has to be set
    // before configUI builds the table.
    _poolid = bag().pool();
}

void FamilyGuanZhanAndLingJiangPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("观战并领奖");
    components::layout::build(*this, kLayout);
}

void FamilyGuanZhanAndLingJiangPopWindow::onTrigger()
{
    // Without a guild handler no replay is requested, but the window closes all the same.
    if (auto* guild = banghui())
        guild->requestWatchWarReplay();
    closeWindow();
}

}
