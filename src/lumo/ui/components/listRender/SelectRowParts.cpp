#include "lumo/ui/components/listRender/SelectRowParts.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender::selectrow {

using lumo::common::Constants;

void showTexts(engine::text::TextField* name, VQIconLabel* price, VQIconLabel* level, engine::text::TextField* state,
    PointRadioBox* check, const std::string& nameText, int32_t priceValue, int32_t levelValue, const std::string& stateText)
{
    if (name)
        name->setText(nameText);
    if (price)
        price->setText(std::to_string(priceValue));
    if (level)
        level->setText(std::to_string(levelValue));
    if (state)
        state->setText(stateText);
    if (check && state && level)
        check->setY((stateText.empty() ? level->y() : state->y()) + 40 * Constants::uiScale());
}

bool showGuide(int32_t step, engine::display::DisplayObject* bg, toolkit::controls::List* list,
    std::function<void()> done)
{
    if (!PageHooks::guideNeeded || !PageHooks::guideNeeded(step) || !PageHooks::showGuide || !bg)
        return false;
    const double u = Constants::uiScale();
    const double x = bg->width() - 95 * u;
    const double y = list ? list->y() + bg->height() / 2 - 8 * u
                          : 180 * Constants::RationScreenHeight + bg->height() / 2 + 2 * lumo::common::VQUtil::numberDPITrans(10);
    PageHooks::showGuide(step, x, y, std::move(done), 0.4, 2, -1, -1);
    return true;
}

}
