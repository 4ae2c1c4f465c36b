#include "lumo/ui/data/InfoPopDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


void InfoPopDataManager::onTiliRecoverRes(const runtime::Value&)
{
}

}
