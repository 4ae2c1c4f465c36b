#include "lumo/ui/displays/login/LoginPage2.h"

#include "lumo/game/GameClient.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::displays::login {

void LoginPage2::loginCallback(const runtime::ValueArray& values)
{
    game::GameClient::inst().requestLogin(values);
    common::Loading::showLoading(20, "");
}

}
