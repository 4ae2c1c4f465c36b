/*
 * Leads a new player through creation as a chain of steps, each started by the callback of the one
 * before. showCreatePlayerView goes either straight to the captain page or through the story
 * effect, whose end opens that page; the choice then opens the naming window, from which the
 * create request is sent. selectedPlayer carries the choice to the request, and _nameWindow lets
 * later replies find the window. _isOpen must be reset at the start of a creation, or the captain
 * page would not open again.
 */
#include "lumo/ui/data/PlayerCreateManager.h"

#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "platforms/PlatformConstants.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::data {

using common::Loading;
using lumo::common::mp3::MP3Player;

namespace {

constexpr int32_t STORY_CHANNEL = -1;
constexpr double STORY_START_DELAY_MS = 100;
constexpr const char* SELECT_PLAYER_PAGE = "08";
constexpr const char* HOME_PAGE = "01";
constexpr int32_t RENAME_OK = 2001;

}

// Called for the login reply of an account without a crew. The captain choice page opens once
// per creation; a second new account in the same run starts a creation of its own.
void PlayerCreateManager::showCreatePlayerView()
{
    _isOpen = false;
    if (platforms::PlatformConstants::platformFlag == STORY_CHANNEL) {
        if (auto login = support::hub()->getUiFromStage<displays::login::LoginPage2>())
            login->setVisible(false);
        showEffect();
        // Stays up while the effect loads; startPlayEffect takes it down right before the effect
        // starts.
        Loading::showLoading(10, "");
        return;
    }
    showSelectPlayerPage();
    Loading::hideLoading();
}

void PlayerCreateManager::showEffect()
{
    _effctSet.play(skills::effects::EffectFactory::KEY_GameStart, runtime::Value(),
        [this](int32_t index) { oneEffectStopHandler(index); }, [this] { effectloadok(); });
}

void PlayerCreateManager::effectloadok()
{
    MP3Player::getInstance().playMp3(MP3Player::MP3_STORY, false);
    // A second load report within the delay replaces the pending timer, so the effect is started
    // once and not twice.
    runtime::utils::clearTimeout(_storyTimer);
    _storyTimer = runtime::utils::setTimeout(this, [this] { startPlayEffect(); }, STORY_START_DELAY_MS);
}

void PlayerCreateManager::startPlayEffect()
{
    Loading::hideLoading();
    _effctSet.start(0);
}

// The slot has already cleared the set when its stop report comes.
void PlayerCreateManager::oneEffectStopHandler(int32_t)
{
    showSelectPlayerPage();
}

void PlayerCreateManager::showSelectPlayerPage()
{
    // The flag is cleared only in showCreatePlayerView, so a repeated call within one creation
    // does not swap the page again.
    if (_isOpen)
        return;
    _isOpen = true;
    const auto& ui = support::hub()->ui();
    ui->swapPage(SELECT_PLAYER_PAGE);
    ui->swapComplete(false);
}

void PlayerCreateManager::onSelectedPlayer(int32_t roleId)
{
    selectedPlayer = roleId;
    showRandNameWindow();
    MP3Player::getInstance().playMp3(MP3Player::MP3_BG, true);
}

void PlayerCreateManager::showRandNameWindow()
{
    openRandNameWindow(false);
}

void PlayerCreateManager::openRandNameWindow(bool isRename)
{
    // An earlier window is closed first, so there is one naming window at most. Rename mode leaves
    // the current page in place.
    closeNameWindow();
    if (!isRename)
        support::hub()->ui()->swapPage(HOME_PAGE);
    auto window = runtime::make<displays::create::TeamCreateWindow>(isRename);
    _nameWindow = window;
    common::VQPopUpManager::addPopUp(window, true);
}

void PlayerCreateManager::closeNameWindow()
{
    // The window may still be alive without being shown, so it is closed only if the pop-up
    // manager has it; the reference is dropped either way.
    if (auto window = _nameWindow.lock(); window && common::VQPopUpManager::isPopUp(window.get()))
        window->closeWindow();
    _nameWindow.reset();
}

void PlayerCreateManager::onCreatePlayer(const std::string& name, const std::string& invCode)
{
    int32_t roleId = selectedPlayer;
    support::send([&](net::client::VQClient& client) { client.modAccount()->requestCreatePlayer(roleId, name, invCode); });
}

void PlayerCreateManager::onRandomName(const std::string& name)
{
    // A random name that arrives after the window is gone is dropped.
    if (auto window = _nameWindow.lock())
        window->onRandName(name);
}

void PlayerCreateManager::onCreatePlayerSuccess()
{
    closeNameWindow();
    displays::guide::GuideManager::getInstance().onCreatePlayerSuccess();
}

void PlayerCreateManager::onPlayerRename(const runtime::Value& record)
{
    auto res = record.as<net::data::account::ErrorCode>();
    if (!res)
        support::logSkipped("PlayerCreateManager", "a rename answer that is no error-code record");
    else if (res->result == RENAME_OK)
        closeNameWindow();
    else
        support::hub()->addSystemNotice(res->err_msg.value_or(""));
    Loading::hideLoading();
}

}
