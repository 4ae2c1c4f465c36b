/*
 * Gives the shared record window the title, heading and layout it needs to list the members'
 * duels. The events go straight to the base class, and this class adds no state of its own.
 */
#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

}

// The list fills the space between header and button, so its height depends on a row that comes
// after it in the table. The handles bound here, like the tap handler, are inherited, which is why
// this class declares none.
const FamilyRecordWindow::Row FamilyCaiQuanZhanJiPopWindow::kLayout[] = {
    { .name = "header", .kind = Kind::Text, .text = "联盟成员战绩列表", .font = "verdana", .size = FontSize::H1, .color = 0xFFFFFE,
        .hAlign = "center", .vAlign = "center", .width = fillWidth(60), .height = 50, .x = wholeCentred,
        .y = 100 },
    { .name = "list", .kind = Kind::List, .width = fillWidth(60),
        .height = rest("header", "ok"),
        .x = wholeCentred, .y = below("header"), .late = true, .bind = to<&FamilyCaiQuanZhanJiPopWindow::_list> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = wholeCentred, .y = topFromBottom(190, owner),
        .tap = &FamilyRecordWindow::onClick, .bind = to<&FamilyCaiQuanZhanJiPopWindow::_btnOk> },
};

// The table is static, so it outlives the constructor call that passes it on.
FamilyCaiQuanZhanJiPopWindow::FamilyCaiQuanZhanJiPopWindow(runtime::Ref<net::data::banghui::BangEvents> events)
    : FamilyRecordWindow(std::move(events), "战绩信息", kLayout)
{
}

}
