/*
 * Handles player-level replies, from loading the player and team to stat changes, user settings,
 * charges and daily login rewards. Most handlers pass the record straight to the data manager for
 * that feature; a few publish it to the UI by key. Loading the team also triggers further
 * requests, and user data sets up persistence before the guide manager is notified.
 */
#include "lumo/game/mod/ModPlayer.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

using ui::common::Loading;

void ModPlayer::onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& record)
{
    // The data center is initialised first, so UI code reacting to PLAYER_DATA can already read
    // the player from it.
    center()->initPlayerData(record);
    hub()->sendDataToUI(ClientDataType::PLAYER_DATA, record);
}

void ModPlayer::onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& record)
{
    trace("ModPlayer.onLoadTeamRes ", record);
    hub()->sendDataToUI(ClientDataType::TEAM_RES, record);
    // Once the team has been published, the bag and the CZYL data are requested, so a team reply
    // leads to further requests; a repeated team reply issues them again.
    center()->bagData->requestOpenBag();
    center()->czylData->requestOpenCZYLWindow(false);
}

// The same change goes to two places: the data center's player state first, then pkData's own
// handling. Dropping the second call would leave pkData without the update.
void ModPlayer::onUpdateStat(const runtime::Value& record)
{
    center()->updatePlayerState(record);
    center()->pkData->updatePlayerData(record);
}

void ModPlayer::onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& record)
{
    center()->playerCreateData->onPlayerRename(record);
}

void ModPlayer::onUserData(const runtime::Value& record)
{
    // Saved before the checks below, so even a null record reaches the store under USER_DATA.
    center()->saveClintData(ClientDataType::USER_DATA, record);
    if (record.isNullish())
        return;
    const runtime::Value& config = record["config"];
    // Without a config object neither persistence nor the guide is started from here; a string or
    // number in config ends the handler just as a missing one does.
    if (!config.isObject())
        return;
    // Persistence receives the config before the guide manager is told that user data has arrived,
    // so the guide can rely on it being set up. Keep this order.
    ui::common::DataPersistenceServer::onInit(config);
    ui::displays::guide::GuideManager::getInstance().onUserData(true);
}

// History replies go to warData, the manager that ModQuest's handlers also feed, so changes to it
// affect both listeners.
void ModPlayer::onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& record)
{
    center()->warData->onHistoryData(record);
}

void ModPlayer::onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& record)
{
    center()->warData->onHistoryItemUpdate(record);
}

// Entering the game carries no data; its only effect is to remove the loading display.
void ModPlayer::onEnterGame()
{
    Loading::hideLoading();
}

void ModPlayer::onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& record)
{
    center()->vipData->onUserChargeResult(record);
}

void ModPlayer::onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& record)
{
    center()->vipData->onFirstChargeResult(record);
}

// Ordinary charges, first charges and this reply all go to vipData but through separate methods,
// each with its own record type.
void ModPlayer::onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& record)
{
    center()->vipData->onFirstChargeYuanbao(record);
}

void ModPlayer::onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& record)
{
    center()->infoPopData->onTiliRecoverRes(record);
}

// Daily login and login gain replies share qiandaoPopData. The method name changes to
// onQianDaoResult for this one.
void ModPlayer::onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& record)
{
    center()->qiandaoPopData->onQianDaoResult(record);
}

void ModPlayer::onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& record)
{
    center()->qiandaoPopData->onLoginGainRes(record);
}

void ModPlayer::onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& record)
{
    center()->roleData->onFuseRes(record);
}

// Opening and finishing use the same RoleBiguanRes type, so the key tells the UI which occurred:
// XIULIAN_OPEN here, XIULIAN_RESULT in onRoleChuguanRes.
void ModPlayer::onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& record)
{
    trace("ModPlayer.onOpenBiguanRes ", record);
    hub()->sendDataToUI(ClientDataType::XIULIAN_OPEN, record);
}

void ModPlayer::onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& record)
{
    trace("ModPlayer.onRoleChuguanRes ", record);
    hub()->sendDataToUI(ClientDataType::XIULIAN_RESULT, record);
}

}
