#include "lumo/ui/data/PlayerCreateManager.h"

#include "lumo/game/handlers/GameHandle.h"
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
    if (record["result"].toInt32() != 2001)
        hub()->addSystemNotice(record["err_msg"].toString());
    Loading::hideLoading();
}

void PlayerCreateManager::showCreatePlayerView()
{
    hub()->ui()->swapPage("08");
    Loading::hideLoading();
}

}
