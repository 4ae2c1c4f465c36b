/*
 * Turns account replies into session state and page changes. A login reply first updates the
 * global token and settings and hooks the platform's logout callback, then its result code decides
 * between entering the game, showing the error and opening player creation. A successful creation
 * rejoins the login path by requesting to enter the game. Logout runs the other way, clearing the
 * session and returning to page "00".
 */
#include "lumo/game/mod/ModAccount.h"

#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "toolkit/core/PopUpManager.h"

namespace lumo::game::mod {

using ui::common::Loading;

void ModAccount::onVersion(int32_t record)
{
    trace("ModAccount.onVersion ", record);
}

void ModAccount::onLoginResult(const runtime::Ref<lumo::net::data::account::LoginRes>& record)
{
    trace("login = ", record);
    // A reply without a token, or with an empty one, leaves the earlier token in place.
    if (record->token && !record->token->empty())
        GlobalVars::token = *record->token;
    if (!record->setting.isNullish()) {
        // A fresh object replaces the global one, so fields of the earlier settings do not mix
        // with the new ones.
        auto setting = runtime::make<net::data::SwitchSetting>();
        setting->fromObject(record->setting);
        GlobalVars::setting = setting;
    }
    auto& bridge = platforms::PlatformConfig::platform();
    // The platform keeps this callback for later, so it holds the module weakly and does nothing
    // once the module is gone. It is set whatever the login result is.
    runtime::WeakRef<ModAccount> weak = std::static_pointer_cast<ModAccount>(selfRef());
    bridge->setLogoutCallback([weak](const runtime::ValueArray&) {
        if (auto self = weak.lock())
            self->logoutCallback();
    });
    bridge->showDropzone();
    switch (record->result) {
    case net::client::handlers::AccountProcessor::CONST_LOGIN_OK: {
        hub()->ui()->swapPage("01");
        auto& player = GameClient::inst().client()->modPlayer();
        player->requestEnterGame();
        player->requestUserDataQuery();
        center()->playerId = record->player_id;
        // The guild's own-row checks pair the player id with the server chosen at login.
        center()->serverId = lumo::common::Constants::Config_ServerID();
        break;
    }
    case net::client::handlers::AccountProcessor::CONST_LOGIN_ERROR:
        // A missing message becomes empty text, for which addSystemNotice shows nothing.
        hub()->addSystemNotice(record->err_msg.value_or(""));
        break;
    case net::client::handlers::AccountProcessor::CONST_LOGIN_CREATE_PLAYER:
        // The ids must be set here too, because onCreatePlayerResult later requests to enter the
        // game without setting them.
        center()->playerId = record->player_id;
        center()->serverId = lumo::common::Constants::Config_ServerID();
        center()->playerCreateData->showCreatePlayerView();
        break;
    default:
        break;
    }
}

void ModAccount::onRandomName(const std::string& record)
{
    center()->playerCreateData->onRandomName(record);
}

void ModAccount::onCreatePlayerResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record)
{
    trace("createplayer ", record);
    if (record->result == net::client::handlers::AccountProcessor::CONST_CREATE_OK) {
        GameClient::inst().client()->modPlayer()->requestEnterGame();
        center()->playerCreateData->onCreatePlayerSuccess();
    } else {
        hub()->addSystemNotice(record->err_msg.value_or(""));
    }
    // Runs on both outcomes, so a refused creation does not leave the indicator up.
    Loading::hideLoading();
}

void ModAccount::onCreateAccountResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record)
{
    trace("ModAccount.onCreateAccountResult ", record);
}

void ModAccount::onChangePassResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record)
{
    trace("ModAccount.onChangePassResult ", record);
}

// Tears the session down in this order: indicator, pop-ups, tutorial overlay, page cache,
// connection, stored client data, then back to the login page.
void ModAccount::logoutCallback()
{
    // Keeps the module alive through the teardown, should one of the steps release its last owner.
    auto self = selfRef();
    Loading::hideLoading();
    toolkit::core::PopUpManager::removeAllPopup();
    ui::displays::guide::GuideManager::getInstance().hideGuide();
    ui::common::UICacheManager2::getInstance().destory();
    // Without a client only the disconnect is skipped; the data is still cleared and the page
    // still changes.
    if (auto& client = GameClient::inst().client())
        client->disconnect(true);
    // Clearing before the swap means page "00" comes up with the previous player's data already
    // cleared.
    center()->clearClintData();
    hub()->ui()->swapPage("00");
}

}
