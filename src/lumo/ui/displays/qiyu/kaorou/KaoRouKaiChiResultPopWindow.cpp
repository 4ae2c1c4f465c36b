/*
 * Builds the window that names the potential a crew member gained. The constructor stores the two
 * numbers and creates the pool; configUI then builds the rows, which read the role id and the pool
 * id and fill the bound handles. The gain text is written last, and onfun flattens the head when
 * the pool calls it.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::kaorou {

using namespace components::layout::vocabulary;

// Each place follows from the row before: the text starts at 100, the head 200 below that at 300,
// the gain 110 further down at 410, all in layout units.
const components::layout::Row<KaoRouKaiChiResultPopWindow> KaoRouKaiChiResultPopWindow::kLayout[] = {
    { .name = "text", .kind = Kind::Text, .text = TEXT, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "center", .width = widthOf(owner), .height = 200, .y = 100 },
    { .name = "head", .kind = Kind::Custom, .x = wholeHalf(fillWidth(110)), .y = alignTop("text", 200),
        .bind = to<&KaoRouKaiChiResultPopWindow::_roleIcon>,
        .make = [](KaoRouKaiChiResultPopWindow& w, const Ctx&) -> DisplayRef {
            return runtime::make<components::RoleHeadCell>(w._roleid, w.poolid());
        } },
    { .name = "gain", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = 110, .height = 45, .x = alignLeft("head"),
        .y = alignTop("head", 110), .bind = to<&KaoRouKaiChiResultPopWindow::_tf> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = wholeCentred,
        .y = heightOf(owner, -190), .tap = &KaoRouKaiChiResultPopWindow::onTrigger },
};

KaoRouKaiChiResultPopWindow::KaoRouKaiChiResultPopWindow(int32_t roleid, int32_t addQianli)
    : ActivityPopup({}, BackKey::Closes), _roleid(roleid), _addQianli(addQianli)
{
    // The pool has to exist before configUI, since the head is made with its id.
    makePool(bag(), runtime::listener(this, &KaoRouKaiChiResultPopWindow::onfun));
}

void KaoRouKaiChiResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("恭喜船长！");
    components::layout::build(*this, kLayout);
    // The handle is filled by the build above, so the text can only be set after it; 30 shows as
    // "潜力+30".
    if (_tf)
        _tf->setText("潜力+" + std::to_string(_addQianli));
}

void KaoRouKaiChiResultPopWindow::onfun()
{
    // The head is null until configUI has built it.
    if (_roleIcon)
        _roleIcon->flatten();
}

}
