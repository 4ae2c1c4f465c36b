/*
 * Fills a popup with the results of a sweep, one list row per result. All of it happens in
 * configUI: the campaign manager supplies the chapter name for the title and the result records
 * for the list, and the list creates SuZhanListRender rows to draw them. The list is placed by the
 * frame's decoration.
 */
#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"

#include "engine/display/Image.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/suzhan/SuZhanListRender.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::suzhan {

using namespace components::layout::vocabulary;

// With the list 20 units below the decoration's top and 45 shorter than it, its lower edge ends 25
// units above the decoration's bottom.
const components::layout::Row<SuZhanPopWindow> SuZhanPopWindow::kLayout[] = {
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return c.owner<SuZhanPopWindow>().decoration().height() - 45 * c.u; },
        .y = [](const Ctx& c) { return c.owner<SuZhanPopWindow>().decoration().y() + 20 * c.u; },
        .bind = to<&SuZhanPopWindow::_list>, .make = [](SuZhanPopWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<components::VQList>();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
            list->setItemRendererType(toolkit::controls::ItemRendererType::of<SuZhanListRender>());
            auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
            layout->setHorizontalAlign("center");
            layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
            list->setLayout(layout);
            return list;
        } },
};

SuZhanPopWindow::SuZhanPopWindow() : VQPopupWindow(true) {}

void SuZhanPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const auto& data = center();
    // A borrowed pointer, used only within this call. When it is null the title reads "速战[]" and
    // the list stays empty.
    const auto* war = data ? data->warData.get() : nullptr;
    _chapterName = war ? war->getSuZhanChapter() : "";
    setTitle("速战[" + _chapterName + "]");
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, kLayout);
    if (_list && war)
        _list->setDataProvider(war->getSuZhanResultInfo());
}

engine::display::DisplayObject& SuZhanPopWindow::decoration()
{
    // The casts give both branches the same reference type, so the expression yields the object
    // itself.
    return _huaWen ? static_cast<engine::display::DisplayObject&>(*_huaWen) : static_cast<engine::display::DisplayObject&>(*this);
}

void SuZhanPopWindow::closeWindow()
{
    // The list goes before the base closes the window, while its parent is still in place.
    components::layout::drop(_list);
    VQPopupWindow::closeWindow();
}

}
