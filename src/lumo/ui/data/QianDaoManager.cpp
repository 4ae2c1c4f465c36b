#include "lumo/ui/data/QianDaoManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


void QianDaoManager::onQianDaoResult(const runtime::Value&)
{
}

void QianDaoManager::onLoginGainRes(const runtime::Value&)
{
}

void QianDaoManager::openNoticePopWindow(bool, int32_t)
{
}

}
