/*
 * Offers two ways into a guild: one button opens the founding popup, the other swaps the interface
 * to another page. initialize() registers and loads the atlas, and initUI() later builds the row
 * table from it, so the atlas has to be available by then. The build also fills the button handles
 * and connects the taps to onCreate() and onJoin().
 */
#include "lumo/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"

#include "engine/display/Image.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/family/FamilyCreatePopWindow.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;


}

// Some rows are placed from others by name: "desc" and "create" measure from "bg", and "join"
// takes its top from "create". Renaming or removing one of those rows means changing the rows that
// refer to it.
const components::layout::Row<FamilyCreateOrJoinContent> FamilyCreateOrJoinContent::kLayout[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fillPage(),
        .x = 0, .y = 30, .bind = to<&FamilyCreateOrJoinContent::_familybg> },
    { .name = "desc", .region = "desc", .x = wholeCentred, .y = alignTop("bg", 200),
        .bind = to<&FamilyCreateOrJoinContent::_descimg> },
    { .name = "create", .kind = Kind::Button, .region = "btn_create_click", .down = "btn_create_clicked", .x = 40,
        .y = alignBottom("bg", -150),
        .tap = &FamilyCreateOrJoinContent::onCreate, .bind = to<&FamilyCreateOrJoinContent::_createBtn> },
    { .name = "join", .kind = Kind::Button, .region = "btn_join_click", .down = "btn_join_clicked",
        .x = fromRight(40), .y = alignTop("create"),
        .tap = &FamilyCreateOrJoinContent::onJoin, .bind = to<&FamilyCreateOrJoinContent::_joinBtn> },
    { .name = "top", .region = "mask", .x = wholeCentred, .y = 50, .bind = to<&FamilyCreateOrJoinContent::_top> },
    { .name = "bottom", .region = "bottom", .x = wholeCentred, .y = fromStageBottom(0),
        .bind = to<&FamilyCreateOrJoinContent::_bottom> },
};

void FamilyCreateOrJoinContent::initialize()
{
    VQToolkitControl::initialize();
    // The name is added before loadAtlas() runs, and initUI() must ask for the atlas by this same
    // string.
    addAtlas("ui2_create_join_family");
    loadAtlas();
}

void FamilyCreateOrJoinContent::initUI()
{
    VQToolkitControl::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas("ui2_create_join_family") });
}

// Each tap makes a new window, so nothing typed in an earlier one carries over.
void FamilyCreateOrJoinContent::onCreate() { common::VQPopUpManager::addPopUp(runtime::make<FamilyCreatePopWindow>(), true); }

void FamilyCreateOrJoinContent::onJoin()
{
    // Both the handle and its interface can be absent; the tap then does nothing.
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage("0507");
}

}
