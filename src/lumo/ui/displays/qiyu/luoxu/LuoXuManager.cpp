#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::qiyu::luoxu {


void LuoXuManager::onPaiHang(const runtime::Value&)
{
}

void LuoXuManager::showPrize(int32_t type, const runtime::Value& prize, bool now)
{
    prizeType = type;
    this->prize = prize;
    if (now)
        ++prizesShown;
}

}
