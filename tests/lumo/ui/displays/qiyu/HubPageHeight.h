#pragma once

#include <cstdint>

#include "lumo/common/Constants.h"
#include "lumo/ui/data/QiYuDataManager.h"

// The hub's page as a phone gives it: the bottom menu 120 units high over the stage's foot and
// the page 130 units shorter than the stage above the menu; both restored when it goes.
struct HubPageHeight {
    using Constants = lumo::common::Constants;

    HubPageHeight()
        : menuTop(int32_t(Constants::StageHeight - 120 * Constants::uiScale())), page(menuTop - 130 * Constants::uiScale()),
          oldPage(lumo::ui::data::QiYuDataManager::pageHeight), oldMenu(Constants::MainBoardHeight())
    {
        lumo::ui::data::QiYuDataManager::pageHeight = page;
        Constants::setMainBoardHeight(menuTop);
    }
    ~HubPageHeight()
    {
        lumo::ui::data::QiYuDataManager::pageHeight = oldPage;
        Constants::setMainBoardHeight(oldMenu);
    }
    HubPageHeight(const HubPageHeight&) = delete;
    HubPageHeight& operator=(const HubPageHeight&) = delete;

    const int32_t menuTop;
    const double page;
    const double oldPage;
    const int32_t oldMenu;
};
