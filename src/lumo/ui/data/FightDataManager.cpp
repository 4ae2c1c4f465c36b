/*
 * Builds the loot list with three slots ready to be filled.
 */
#include "lumo/ui/data/FightDataManager.h"

#include "lumo/net/data/fight/FightReport.h"

namespace lumo::ui::data {

FightDataManager::FightDataManager()
    : _lotteryData(runtime::Value::newArray(runtime::ValueArray(3)))
{
}

}
