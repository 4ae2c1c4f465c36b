/*
 * Supplies the scrolling list with its data, its rows and the gap at its foot.
 */
#include "lumo/ui/displays/setting/HelpPage.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/displays/setting/HelpItemRender.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;

runtime::ValueArray HelpPage::items() const { return HelpItemRender::GetHelpItemDatas(); }

runtime::Ref<common::layerScrollController::LayerElementBase> HelpPage::buildElement(int32_t index)
{
    auto item = common::layerScrollController::LayerElementBase::create<HelpItemRender>(_items[size_t(index)], _atlas);
    // Assumes rows of equal height: at scale 1 with rows 100 high, index 2 lands at 2 * (100 + 5)
    // = 210.
    item->setY(index * (item->renderHeight() + 5 * Constants::uiScale()));
    return item;
}

double HelpPage::bottomGap() const { return 44 * Constants::uiScale(); }

}
