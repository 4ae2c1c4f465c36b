/*
 * Sets up the record window by handing the base class a title, the events to show and a two-row
 * layout, an OK button and a list. The behaviour comes from FamilyRecordWindow: its `onClick`
 * takes the tap, and the handles the rows bind are inherited ones.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"

#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using RecordWindow = FamilyZhanLiPinJILuPopWindow;

}

// The button's x halves what the window leaves beside 215 units, then moves 15 units left: at
// scale 1 a width of 615 gives 200 - 15 = 185.
const FamilyRecordWindow::Row RecordWindow::kLayout[] = {
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok",
        .x = [](const Ctx& c) { return halved(c.owner<FamilyRecordWindow>().width() - 215 * c.u) - 15 * c.u; },
        .y = topFromBottom(107, owner), .tap = &FamilyRecordWindow::onClick,
        .bind = to<&RecordWindow::_btnOk> },
    { .name = "list", .kind = Kind::List, .width = fillWidth(50),
        .height = heightOf(owner, -200),
        .x = wholeCentredIn(owner), .y = 100,
        .bind = to<&RecordWindow::_list> },
};

FamilyZhanLiPinJILuPopWindow::FamilyZhanLiPinJILuPopWindow(runtime::Ref<net::data::banghui::BangEvents> events)
    : FamilyRecordWindow(std::move(events), "分配记录", kLayout)
{
}

}
