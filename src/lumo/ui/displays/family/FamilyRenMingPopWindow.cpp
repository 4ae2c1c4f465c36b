/*
 * Shows a pop-up titled with one player's name and turns a press on a post button into a rank
 * change request. The constructor stores the name and the pair of ids, configUI() builds the title
 * and the buttons from the layout table, and the post handlers meet in appoint(), which sends the
 * request and closes the window. Nothing here waits for the answer.
 */
#include "lumo/ui/displays/family/FamilyRenMingPopWindow.h"

#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;


}

// Only "deputy" is centred; the others copy its left edge and stack downwards by name, so moving
// or renaming that row affects the whole column. The quit button takes its art from the shared
// pop-up atlas instead of the window's own.
const components::layout::Row<FamilyRenMingPopWindow> FamilyRenMingPopWindow::kLayout[] = {
    { .name = "deputy", .kind = Kind::Button, .region = "btn_fzz_click", .down = "btn_fzz_clicked", .x = wholeCentred, .y = 200,
        .tap = &FamilyRenMingPopWindow::onDeputy, .bind = to<&FamilyRenMingPopWindow::_fzzBtn> },
    { .name = "elite", .kind = Kind::Button, .region = "btn_jy_click", .down = "btn_jy_clicked",
        .x = alignLeft("deputy"), .y = below("deputy", 40),
        .tap = &FamilyRenMingPopWindow::onElite, .bind = to<&FamilyRenMingPopWindow::_jyBtn> },
    { .name = "member", .kind = Kind::Button, .region = "btn_cy_click", .down = "btn_cy_clicked",
        .x = alignLeft("deputy"), .y = below("elite", 40),
        .tap = &FamilyRenMingPopWindow::onMember, .bind = to<&FamilyRenMingPopWindow::_cyBtn> },
    { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_close", .x = alignLeft("deputy"),
        .y = below("member", 20), .tap = &FamilyRenMingPopWindow::onQuit,
        .bind = to<&FamilyRenMingPopWindow::_quitBtn> },
};

FamilyRenMingPopWindow::FamilyRenMingPopWindow(std::string name, int32_t serverId, int32_t playerId)
    : GuildPopup("ui2_family_renmingpop"), _mingcheng(std::move(name)), _sid(serverId), _pid(playerId)
{
}

void FamilyRenMingPopWindow::configUI()
{
    VQPopupWindow::configUI();
    // The name serves the title only; the request identifies the player by the two ids.
    setTitle("任命" + _mingcheng);
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, kLayout, { .atlas = popupAtlas() });
}

void FamilyRenMingPopWindow::appoint(int32_t post)
{
    // The window closes even when there is no guild module and so nothing was sent.
    if (auto* guild = banghui())
        guild->requestChangeRank(_sid, _pid, post);
    closeWindow();
}

// Post numbers as the server request takes them: 2 deputy, 3 elite, 4 ordinary member.
void FamilyRenMingPopWindow::onDeputy() { appoint(2); }
void FamilyRenMingPopWindow::onElite() { appoint(3); }
void FamilyRenMingPopWindow::onMember() { appoint(4); }
void FamilyRenMingPopWindow::onQuit() { closeWindow(); }

}
