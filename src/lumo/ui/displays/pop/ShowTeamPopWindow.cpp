#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/ui/data/TeamDataManager.h"

namespace lumo::ui::displays::pop {

namespace {

lumo::ui::data::TeamDataManager* teamData()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() ? hub->data()->teamData.get() : nullptr;
}

}

ShowTeamPopWindow::ShowTeamPopWindow(runtime::Ref<net::data::player::TeamData> team)
    : _team(std::move(team))
{
}

void ShowTeamPopWindow::initUI()
{
    VQPopupWindow::initUI();
    if (auto* data = teamData())
        data->isOtherTeamPop = true;
}

void ShowTeamPopWindow::dispose()
{
    if (auto* data = teamData())
        data->isOtherTeamPop = false;
    VQPopupWindow::dispose();
}

}
