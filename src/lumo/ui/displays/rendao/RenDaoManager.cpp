#include "lumo/ui/displays/rendao/RenDaoManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::rendao {


void RenDaoManager::onUpdateSpiritInfo(const runtime::Value&)
{
}

}
