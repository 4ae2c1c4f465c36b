#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::baoshi {


void GemStoneDataManger::updateStoneLevelUpPop(const runtime::Value&)
{
}

}
