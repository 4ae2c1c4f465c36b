#include "lumo/ui/data/CanJuanDataManager.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void CanJuanDataManager::onCanjuanList(const runtime::Value& record)
{
    hub()->sendDataToUI("CanjuanBag", record);
}

void CanJuanDataManager::onCanjuanOwnerList(const runtime::Value& record)
{
    hub()->sendDataToUI("CanjuanOwnerList", record);
}

void CanJuanDataManager::onCanjuanMergeRes(const runtime::Value&)
{
    Loading::hideLoading();
    if (auto& client = lumo::game::GameClient::inst().client())
        client->modSkill()->requestCanjuanList();
}

void CanJuanDataManager::onCanjuanRobberyRes(const runtime::Value&, int32_t)
{
}

void CanJuanDataManager::onCanjuanSingleSkillData(const runtime::Value& record)
{
    hub()->sendDataToUI("CanjuanSkill", record, 1000);
}

}
