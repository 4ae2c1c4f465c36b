/*
 * Sets the colour and widths that the inherited layout reads, then recolours the player name.
 */
#include "lumo/ui/displays/title/TitleInfoForFamily.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/displays/title/BaseInfoView.h"

namespace lumo::ui::displays::title {

TitleInfoForFamily::TitleInfoForFamily()
{
    // Set in the constructor because the label makers read these during initUI.
    _labelColor = 0xFFFFFF;
    _goldWidth = 200 * lumo::common::Constants::uiScale();
    _silverWidth = 200 * lumo::common::Constants::uiScale();
}

void TitleInfoForFamily::initUI()
{
    // Must run first: it builds the info view.
    TitleInfoUI2::initUI();
    if (infoView())
        infoView()->setNameColor(0xFFFFFF);
}

}
