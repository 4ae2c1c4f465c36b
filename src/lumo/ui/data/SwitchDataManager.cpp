/*
 * Stores the value before looking for the hub, so mystery() returns the new one even when no home
 * page can be updated.
 */
#include "lumo/ui/data/SwitchDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/index/FirstPage.h"

namespace lumo::ui::data {

void SwitchDataManager::setMystery(int32_t value)
{
    _mystery = value;
    if (!support::hub())
        return;
    if (auto home = support::hub()->getUiFromStage<displays::index::FirstPage>())
        home->setLianyuedaoBtnVisible(value);
}

}
