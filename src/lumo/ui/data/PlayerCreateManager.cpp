#include "lumo/ui/data/PlayerCreateManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void PlayerCreateManager::onRandomName(const std::string& name)
{
    randomName = name;
}

void PlayerCreateManager::onCreatePlayerSuccess()
{
}

void PlayerCreateManager::onPlayerRename(const runtime::Value& record)
{
    auto res = record.as<lumo::net::data::account::ErrorCode>();
    if (res && res->result != 2001)
        hub()->addSystemNotice(res->err_msg.value_or(""));
    Loading::hideLoading();
}

void PlayerCreateManager::showCreatePlayerView()
{
    hub()->ui()->swapPage("08");
    Loading::hideLoading();
}

}
