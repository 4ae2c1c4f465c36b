/*
 * Draws the feast's opening page from a table of rows and opens the crew picker from its button.
 * Building the table ties the button's tap to btnclickHandler, which only forwards to openPicker.
 * That method is static and reads nothing of the page, so it can be called without one.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

#include <algorithm>

#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastLayout.h"

namespace lumo::ui::displays::qiyu::kaorou {

using namespace components::layout::vocabulary;

// Rows name earlier rows: the text hangs 10 under the title, so the title has to stand before it.
const components::layout::Row<KaoRouFirstPage> KaoRouFirstPage::kLayout[] = {
    { .name = "bg", .region = "cell_bg", .scale = feast::coverScale, .x = centred, .y = centredOnPage(0, ActivityCell::pageHeight) },
    { .name = "title", .region = "title", .x = wholeCentred, .y = 70 },
    { .name = "text", .region = "text", .x = wholeCentred,
        .y = below("title", 10) },
    { .name = "select", .kind = Kind::Button, .region = "btn_select_duiyuan_click", .down = "btn_select_duiyuan_clicked", .x = 50,
        .y = fromBottom(100, ActivityCell::pageHeight),
        .tap = &KaoRouFirstPage::btnclickHandler },
};

void KaoRouFirstPage::initUI()
{
    VQToolkitControl::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
}

void KaoRouFirstPage::openPicker()
{
    auto picker = runtime::make<kuafu::TeamRoleAddExpPopWindow>(0, true, false, -1);
    // The loading notice goes up before the picker is added.
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(picker, true);
}

}
