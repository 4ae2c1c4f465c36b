#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::rendao {

RenDaoInfoPopWindow::RenDaoInfoPopWindow(runtime::Ref<RenDaoItem> item, std::string from, runtime::Value extra)
    : VQPopupWindow(true, 0), _item(std::move(item)), _from(std::move(from)), _extra(std::move(extra))
{
}

void RenDaoInfoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("人道信息");
    if (!_item)
        return;
    const double u = ::lumo::common::Constants::uiScale();
    auto line = components::layout::text(400 * u, 40 * u, _item->name + "  Lv." + std::to_string(_item->level),
        fonts::FontSize::NORMAL(), 0x442E13);
    line->setX(60 * u);
    line->setY(120 * u);
    addChild(line);
}

}
