#include "lumo/ui/displays/chenghao/ChengHaoManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::chenghao {


void ChengHaoManager::showChengHaoUpGrade(const runtime::Value&)
{
}

}
