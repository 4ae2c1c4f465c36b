#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


void ChongZhiPaiHangDataManager::requestState()
{
}

}
