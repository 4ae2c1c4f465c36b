#include "lumo/ui/data/PlayerCreateManager.h"

#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void PlayerCreateManager::showCreatePlayerView()
{
    if (platforms::PlatformConstants::platformFlag == -1) {
        if (auto login = hub()->getUiFromStage<displays::login::LoginPage2>())
            login->setVisible(false);
        showEffect();
        Loading::showLoading(10, "");
        return;
    }
    showSelectPlayerPage();
    Loading::hideLoading();
}

// The opening story: its music once the resources are in, the effect 100 ms later, and the
// captain choice when it stopped.
void PlayerCreateManager::showEffect()
{
    _effctSet.play(skills::effects::EffectFactory::KEY_GameStart, runtime::Value(), [this](int32_t) { showSelectPlayerPage(); },
        [this] {
            lumo::common::mp3::MP3Player::getInstance().playMp3(lumo::common::mp3::MP3Player::MP3_STORY, false);
            runtime::utils::setTimeout(runtime::bind(this, [this] {
                Loading::hideLoading();
                _effctSet.start(0);
            }), 100);
        });
}

void PlayerCreateManager::showSelectPlayerPage()
{
    if (_isOpen)
        return;
    _isOpen = true;
    hub()->ui()->swapPage("08");
    hub()->ui()->swapComplete(false);
}

void PlayerCreateManager::onSelectedPlayer(int32_t roleId)
{
    selectedPlayer = roleId;
    showRandNameWindow();
    lumo::common::mp3::MP3Player::getInstance().playMp3(lumo::common::mp3::MP3Player::MP3_BG, true);
}

void PlayerCreateManager::showRandNameWindow()
{
    openRandNameWindow(false);
}

void PlayerCreateManager::openRandNameWindow(bool isRename)
{
    closeNameWindow();
    if (!isRename)
        hub()->ui()->swapPage("01");
    _nameWindow = runtime::make<displays::create::TeamCreateWindow>(isRename);
    common::VQPopUpManager::addPopUp(_nameWindow, true);
}

void PlayerCreateManager::closeNameWindow()
{
    if (!_nameWindow)
        return;
    auto window = std::move(_nameWindow);
    _nameWindow = nullptr;
    window->closeWindow();
}

void PlayerCreateManager::onCreatePlayer(const std::string& name, const std::string& invCode)
{
    if (auto& client = game::GameClient::inst().client())
        client->modAccount()->requestCreatePlayer(selectedPlayer, name, invCode);
}

void PlayerCreateManager::onRandomName(const std::string& name)
{
    randomName = name;
    if (_nameWindow)
        _nameWindow->onRandName(name);
}

void PlayerCreateManager::onCreatePlayerSuccess()
{
    closeNameWindow();
    displays::guide::GuideManager::getInstance().onCreatePlayerSuccess();
}

void PlayerCreateManager::onPlayerRename(const runtime::Value& record)
{
    auto res = record.as<lumo::net::data::account::ErrorCode>();
    if (res && res->result == 2001)
        closeNameWindow();
    else if (res)
        hub()->addSystemNotice(res->err_msg.value_or(""));
    Loading::hideLoading();
}

}
