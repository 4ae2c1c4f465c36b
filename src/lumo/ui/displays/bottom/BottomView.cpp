#include "lumo/ui/displays/bottom/BottomView.h"

#include "lumo/common/Constants.h"

namespace lumo::ui::displays::bottom {

double BottomView::height()
{
    return BAR_HEIGHT * common::Constants::uiScale();
}

}
