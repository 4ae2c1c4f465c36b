/*
 * Shows how a bout ended. The win flag and pool are fixed in the constructor; the layout rows then
 * pick the headline and make the icon, and initUI fills in the host's words and the item's name,
 * which depend on the outcome. Icon and name both ask shownItem, which reads the cached pair
 * rather than the current one, so they agree on the item.
 */
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::caiquan {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace {

bool winning(const Ctx& c) { return c.owner<CaiQuanResultWindow>().isWin(); }

}

// Rows are placed by the names of earlier ones, so their order matters. Two rows share the name
// headline under opposite conditions: just one is made, and the icon finds its left neighbour
// under the same name on a win or a loss.
const components::layout::Row<CaiQuanResultWindow> CaiQuanResultWindow::kLayout[] = {
    { .name = "host", .region = "shuangye", .x = rw(20), .y = r(41) },
    { .name = "bubble", .region = "dialogue_bg", .x = rw(277), .y = r(61) },
    { .name = "say", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x43281C, .hAlign = "left", .vAlign = "top",
        .width = rw(262), .height = r(225), .x = alignLeft("bubble", 25),
        .y = alignTop("bubble", r(30)) },
    { .name = "frame", .region = "item_bg", .x = centred, .y = r(352) },
    { .name = "headline", .region = "txt_get2", .x = alignLeft("frame", 30), .y = centreY("frame"), .when = winning },
    { .name = "headline", .region = "txt_lose", .x = alignLeft("frame", 30), .y = centreY("frame"),
        .when = [](const Ctx& c) { return !winning(c); } },
    { .name = "icon", .kind = Kind::Custom, .x = rightOf("headline", 20),
        .y = alignTop("frame", 20), .bind = to<&CaiQuanResultWindow::icon_>,
        .make = [](CaiQuanResultWindow& w, const Ctx&) -> DisplayRef {
            auto [id, count] = w.shownItem();
            (void)count;
            return CaiQuanItem::createOneItemIcon(id, w.poolid());
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "center",
        .width = rw(400), .height = r(60), .x = rightOf("icon"),
        .y = alignTop("frame"), .bind = to<&CaiQuanResultWindow::itemName_> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_ok", .x = centred,
        .y = fromBottomGapFirst(65, owner),
        .tap = &CaiQuanResultWindow::onOk },
};

CaiQuanResultWindow::CaiQuanResultWindow(bool isWin, int32_t poolId) : ActivityPopup(ATLAS, BackKey::ClosesOnceBuilt), isWin_(isWin)
{
    sharePool(poolId);
    _width = Constants::StageWidth();
    _height = Constants::RationScreenHeight * 670;
}

std::pair<int32_t, int32_t> CaiQuanResultWindow::shownItem() const
{
    // A gap anywhere on the way from the data center to the cached pair ends in 0 and 0.
    const auto& center = data::support::center();
    auto* stakes = center ? center->caiQuanData.get() : nullptr;
    auto pair = stakes ? stakes->getCachedCaiQuanData() : nullptr;
    if (!pair)
        return { 0, 0 };
    // With lastResult 2 and a prize of 3 the count is 2 * 3 = 6; on a loss the stake's count is
    // used as it is.
    if (isWin_)
        return { pair->toId, stakes->lastResult * pair->toCount };
    return { pair->fromId, pair->fromCount };
}

void CaiQuanResultWindow::initUI()
{
    ActivityPopup::initUI();
    auto built = components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    setPieceText(built["say"], isWin_ ? WIN_TEXT : LOSE_TEXT);
    auto [id, count] = shownItem();
    auto frame = built["frame"];
    if (itemName_ && frame) {
        // A result without a bet names nothing.
        itemName_->setText(id ? CaiQuanItem::countText(id, count) : "");
        // Measured after the text is set, as the bounds depend on it. In a frame at y 352 and 100
        // high, a text 40 high goes to 352 + (100 - 40) * 0.5 = 382.
        itemName_->setY(frame->y() + (frame->height() - itemName_->textBounds().height) * 0.5);
    }
}

void CaiQuanResultWindow::flatten()
{
    // The handle is empty until the rows are built.
    if (icon_)
        icon_->flatten();
}

}
