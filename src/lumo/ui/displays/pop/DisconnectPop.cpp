#include "lumo/ui/displays/pop/DisconnectPop.h"

#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"

namespace lumo::ui::displays::pop {

void DisconnectPop::clickOk()
{
    auto self = selfRef();
    closeWindow();
    game::handlers::GameHandle::getInstance()->ui()->swapPage("00");
    auto& client = game::GameClient::inst();
    if (client.isAutoConnected) {
        client.init(common::Constants::Config_ServerIP(), common::Constants::Config_ServerPort());
        client.connect();
    }
}

}
