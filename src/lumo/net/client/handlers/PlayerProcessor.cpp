#include "lumo/net/client/handlers/PlayerProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/client/IVQClientListener.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/account/ErrorCode.h"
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

namespace lumo::net::client::handlers {

using lumo::net::data::player::ChargeResult;
using lumo::net::data::player::DailyLoginRes;
using lumo::net::data::account::ErrorCode;
using lumo::net::data::player::FirstChargeRes;
using lumo::net::data::player::FirstChargeYuanbaoRes;
using lumo::net::data::player::FuseRes;
using lumo::net::data::player::HistoryItem;
using lumo::net::data::player::HistoryRes;
using lumo::net::data::player::LoginGainRes;
using lumo::net::data::player::PlayerData;
using lumo::net::data::player::RoleBiguanRes;
using lumo::net::data::player::TeamRes;
using lumo::net::data::player::TiliRecoverRes;

PlayerProcessor::PlayerProcessor()
    : AbstractProcessor(ModuleCodes::MOD_PLAYER)
{
}

void PlayerProcessor::onInit()
{
    registerAction(ACT_LOAD_PLAYER, &PlayerProcessor::handleLoadPlayer);
    registerAction(ACT_LOAD_TEAM, &PlayerProcessor::handleLoadTeam);
    registerAction(ACT_ENTER_GAME, &PlayerProcessor::handleEnterGame);
    registerAction(ACT_UPDATE_STAT, &PlayerProcessor::handleUpdateStat);
    registerAction(ACT_PLAYER_RENAME, &PlayerProcessor::handlePlayerRename);
    registerAction(ACT_USER_DATA_QUERY, &PlayerProcessor::handleUserDataQuery);
    registerAction(ACT_USER_DATA_SAVE, &PlayerProcessor::handleUserDataSave);
    registerAction(ACT_USER_HISTORY_QUERY, &PlayerProcessor::handleUserHistoryQuery);
    registerAction(ACT_USER_HISTORY_UPDATE, &PlayerProcessor::handleUserHistoryUpdate);
    registerAction(ACT_USER_CHARGE_RESULT, &PlayerProcessor::handleUserChargeResult);
    registerAction(ACT_FIRST_CHARGE_QUERY, &PlayerProcessor::handleFirstChargeResult);
    registerAction(ACT_FIRST_CHARGE_YUANBAO, &PlayerProcessor::handleFirstChargeYuanbao);
    registerAction(ACT_TILI_RECOVER_QUERY, &PlayerProcessor::handleTiliRecoverQuery);
    registerAction(ACT_DAILY_LOGIN, &PlayerProcessor::handleDailyLoginRes);
    registerAction(ACT_GAIN_LOGIN, &PlayerProcessor::handleLoginGainRes);
    registerAction(ACT_FUSE, &PlayerProcessor::handleFuseRes);
    registerAction(ACT_OPEN_BIGUAN, &PlayerProcessor::handleOpenBiguanRes);
    registerAction(ACT_CHUGUAN, &PlayerProcessor::handleRoleChuguanRes);
}

void PlayerProcessor::requestLoadPlayer(int32_t sid, int32_t pid)
{
    sendFields(ACT_LOAD_PLAYER, {{"sid", sid}, {"pid", pid}});
}

void PlayerProcessor::requestLoadTeam(int32_t sid, int32_t pid)
{
    sendFields(ACT_LOAD_TEAM, {{"sid", sid}, {"pid", pid}});
}

void PlayerProcessor::requestEnterGame()
{
    sendFields(ACT_ENTER_GAME);
}

void PlayerProcessor::requestPlayerRename(const std::string& name)
{
    sendFields(ACT_PLAYER_RENAME, {{"name", name}});
}

void PlayerProcessor::requestUserDataQuery()
{
    sendFields(ACT_USER_DATA_QUERY);
}

void PlayerProcessor::requestUserDataSave(const runtime::Value& data)
{
    // The caller's object is the request itself: its keys are the keys of the stored user data.
    sendRequest(ACT_USER_DATA_SAVE, data);
}

void PlayerProcessor::requestQueryHistory(int32_t action)
{
    sendFields(ACT_USER_HISTORY_QUERY, {{"action", action}});
}

void PlayerProcessor::requestUserChargeResult()
{
    sendFields(ACT_USER_CHARGE_RESULT, {{"cooOrderSerial", game::GlobalVars::cooOrderSerial}});
}

void PlayerProcessor::requestFirstChargeYuanbao()
{
    sendFields(ACT_FIRST_CHARGE_YUANBAO);
}

void PlayerProcessor::requestFirstChargeLibao()
{
    sendFields(ACT_FIRST_CHARGE_LIBAO);
}

void PlayerProcessor::requestTiliRecoverQuery()
{
    sendFields(ACT_TILI_RECOVER_QUERY);
}

void PlayerProcessor::requestGainLoginGift(int32_t day)
{
    sendFields(ACT_DAILY_LOGIN, {{"day", day}});
}

void PlayerProcessor::requestFuse(int32_t targetId, const std::string& chuanchengId, const runtime::Value& consumedSkills, const runtime::Value& consumedEquips, const runtime::Value& consumedTuoBens)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("targetId", runtime::Value(targetId));
    request.set("chuanchengId", runtime::Value(chuanchengId));
    request.set("consumedSkills", consumedSkills);
    request.set("consumedEquips", consumedEquips);
    // Engravings go along only while their training is switched on; the server expects a list then.
    const auto& setting = game::GlobalVars::setting;
    if (setting && setting->openSkillXL)
        request.set("consumedTuoBens", consumedTuoBens.isNullish() ? runtime::Value::newArray() : consumedTuoBens);
    sendRequest(ACT_FUSE, request);
}

void PlayerProcessor::requestOpenBiguan()
{
    sendFields(ACT_OPEN_BIGUAN);
}

void PlayerProcessor::requestRoleBiguan(int32_t roleId)
{
    sendFields(ACT_START_BIGUAN, {{"roleId", roleId}});
}

void PlayerProcessor::requestRoleChuguan()
{
    sendFields(ACT_CHUGUAN);
}

void PlayerProcessor::handleLoadPlayer(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<PlayerData>(data);
    // Kept before the listener runs: the listener reads the current player from there.
    game::GlobalVars::playerData = runtime::Value(record);
    if (auto target = listener)
        target->onLoadPlayerRes(record);
}

void PlayerProcessor::handleLoadTeam(int32_t, const runtime::Value& data)
{
    auto record = runtime::make<TeamRes>();
    if (!record->fromObject(data)) {
        if (IVQClientListener* base = channelListener())
            base->onDecodingError(runtime::Error("", 0));
    }
    if (auto target = listener)
        target->onLoadTeamRes(record);
}

void PlayerProcessor::handleEnterGame(int32_t, const runtime::Value&)
{
    if (auto target = listener)
        target->onEnterGame();
}

void PlayerProcessor::handleUpdateStat(int32_t, const runtime::Value& data)
{
    if (auto target = listener)
        target->onUpdateStat(data);
}

void PlayerProcessor::handlePlayerRename(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ErrorCode>(data);
    if (auto target = listener)
        target->onPlayerRename(record);
}

void PlayerProcessor::handleUserDataQuery(int32_t, const runtime::Value& data)
{
    if (auto target = listener)
        target->onUserData(data);
}

void PlayerProcessor::handleUserDataSave(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

void PlayerProcessor::handleUserHistoryQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<HistoryRes>(data);
    if (auto target = listener)
        target->onHistoryData(record);
}

void PlayerProcessor::handleUserHistoryUpdate(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<HistoryItem>(data);
    if (auto target = listener)
        target->onHistoryItemUpdate(record);
}

void PlayerProcessor::handleUserChargeResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ChargeResult>(data);
    if (auto target = listener)
        target->onUserChargeResult(record);
}

void PlayerProcessor::handleFirstChargeResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FirstChargeRes>(data);
    if (auto target = listener)
        target->onFirstChargeResult(record);
}

void PlayerProcessor::handleFirstChargeYuanbao(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FirstChargeYuanbaoRes>(data);
    if (auto target = listener)
        target->onFirstChargeYuanbao(record);
}

void PlayerProcessor::handleTiliRecoverQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<TiliRecoverRes>(data);
    if (auto target = listener)
        target->onTiliRecoverRes(record);
}

void PlayerProcessor::handleDailyLoginRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<DailyLoginRes>(data);
    if (auto target = listener)
        target->onDailyLoginRes(record);
}

void PlayerProcessor::handleLoginGainRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LoginGainRes>(data);
    if (auto target = listener)
        target->onLoginGainRes(record);
}

void PlayerProcessor::handleFuseRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FuseRes>(data);
    if (auto target = listener)
        target->onFuseRes(record);
}

void PlayerProcessor::handleOpenBiguanRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleBiguanRes>(data);
    if (auto target = listener)
        target->onOpenBiguanRes(record);
}

void PlayerProcessor::handleRoleChuguanRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RoleBiguanRes>(data);
    if (auto target = listener)
        target->onRoleChuguanRes(record);
}

}
