/*
 * Fills a titled popup with one block of fixed text. The constructor sets the height and keeps the
 * title; `configUI` then hands the title to the window and builds the text from `kLayout`, which
 * sizes it from the window and places it by `_huaWen`.
 */
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

// Gives 0 while `_huaWen` is unset, so the text then starts 50 scaled units from the top.
double RealmHelpPopWindow::huaWenY(const Ctx& c)
{
    auto& w = c.owner<RealmHelpPopWindow>();
    return w._huaWen ? w._huaWen->y() : 0;
}

const components::layout::Row<RealmHelpPopWindow> RealmHelpPopWindow::kLayout[] = {
    // 40 design units of margin on both sides of the frame.
    { .name = "help", .kind = Kind::Text, .text = HELP, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "top", .width = widthOf(owner, -80),
        .height = heightOf(owner, -20), .x = 40,
        .y = [](const Ctx& c) { return huaWenY(c) + 50 * c.u; }, .bind = to<&RealmHelpPopWindow::_contentText> },
};

RealmHelpPopWindow::RealmHelpPopWindow(std::string title) : ActivityPopup("ui_popupwindow", BackKey::Closes), _title(std::move(title))
{
    // With a `uiScale` of 2 the window is 200 lower than the stage.
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    makePool(bag(), runtime::listener(this, &RealmHelpPopWindow::faceLoadComplete));
}

void RealmHelpPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_title);
    components::layout::build(*this, kLayout);
}

}
