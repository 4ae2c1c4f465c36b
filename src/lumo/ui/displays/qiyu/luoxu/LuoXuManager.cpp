#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/displays/fight/FightPage.h"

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

void LuoXuManager::showPrizeNow()
{
    if (const auto& hub = game::handlers::GameHandle::getInstance())
        if (auto page = hub->getUiFromStage<fight::FightPage>())
            page->skipFightScene();
    showPrize(prizeType, prize, true);
}

}
