/*
 * Carries the player's requests, from loading and entering the game to payments, login gifts,
 * fusion and biguan, and routes the replies. Most replies are decoded by type in onInit and go
 * directly to a listener method. Loading the player and the team use handlers, the first because
 * the record is also stored globally, the second because it reports decoding errors itself.
 * Requests read two shared values from GlobalVars: the order serial and the settings.
 */
#include "lumo/net/client/handlers/PlayerProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IPlayerListener.h"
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
    : ModuleProcessor(ModuleCodes::MOD_PLAYER)
{
}

void PlayerProcessor::onInit()
{
    registerAction(ACT_LOAD_PLAYER, &PlayerProcessor::handleLoadPlayer);
    registerAction(ACT_LOAD_TEAM, &PlayerProcessor::handleLoadTeam);
    // This form of reply names no record type, in contrast to the typed ones around it.
    reply(ACT_ENTER_GAME, &listeners::IPlayerListener::onEnterGame);
    reply(ACT_UPDATE_STAT, &listeners::IPlayerListener::onUpdateStat);
    reply<ErrorCode>(ACT_PLAYER_RENAME, &listeners::IPlayerListener::onPlayerRename);
    reply(ACT_USER_DATA_QUERY, &listeners::IPlayerListener::onUserData);
    registerAction(ACT_USER_DATA_SAVE, &PlayerProcessor::handleUserDataSave);
    reply<HistoryRes>(ACT_USER_HISTORY_QUERY, &listeners::IPlayerListener::onHistoryData);
    // Pushes one HistoryItem, while the query above delivers a whole HistoryRes; no request method
    // sends the update code.
    reply<HistoryItem>(ACT_USER_HISTORY_UPDATE, &listeners::IPlayerListener::onHistoryItemUpdate);
    reply<ChargeResult>(ACT_USER_CHARGE_RESULT, &listeners::IPlayerListener::onUserChargeResult);
    reply<FirstChargeRes>(ACT_FIRST_CHARGE_QUERY, &listeners::IPlayerListener::onFirstChargeResult);
    reply<FirstChargeYuanbaoRes>(ACT_FIRST_CHARGE_YUANBAO, &listeners::IPlayerListener::onFirstChargeYuanbao);
    reply<TiliRecoverRes>(ACT_TILI_RECOVER_QUERY, &listeners::IPlayerListener::onTiliRecoverRes);
    reply<DailyLoginRes>(ACT_DAILY_LOGIN, &listeners::IPlayerListener::onDailyLoginRes);
    reply<LoginGainRes>(ACT_GAIN_LOGIN, &listeners::IPlayerListener::onLoginGainRes);
    reply<FuseRes>(ACT_FUSE, &listeners::IPlayerListener::onFuseRes);
    // Opening and leaving share the RoleBiguanRes type, so the listener method is what tells the
    // two results apart.
    reply<RoleBiguanRes>(ACT_OPEN_BIGUAN, &listeners::IPlayerListener::onOpenBiguanRes);
    reply<RoleBiguanRes>(ACT_CHUGUAN, &listeners::IPlayerListener::onRoleChuguanRes);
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
    // The serial is read at the moment of the call, so it must already be set for the order being
    // asked about.
    sendFields(ACT_USER_CHARGE_RESULT, {{"cooOrderSerial", game::GlobalVars::cooOrderSerial}});
}

void PlayerProcessor::requestFirstChargeYuanbao()
{
    sendFields(ACT_FIRST_CHARGE_YUANBAO);
}

void PlayerProcessor::requestFirstChargeLibao()
{
    // onInit wires no reply for this code, unlike the yuanbao request above.
    sendFields(ACT_FIRST_CHARGE_LIBAO);
}

void PlayerProcessor::requestTiliRecoverQuery()
{
    sendFields(ACT_TILI_RECOVER_QUERY);
}

void PlayerProcessor::requestGainLoginGift(int32_t day)
{
    // The gift is requested under ACT_DAILY_LOGIN, so the reply wired to that code arrives at
    // onDailyLoginRes, not at onLoginGainRes.
    sendFields(ACT_DAILY_LOGIN, {{"day", day}});
}

void PlayerProcessor::requestFuse(int32_t targetId, const std::string& chuanchengId, const runtime::Value& consumedSkills, const runtime::Value& consumedEquips, const runtime::Value& consumedTuoBens)
{
    // Built step by step instead of through sendFields, because one field is present only under a
    // condition.
    runtime::Value request = runtime::Value::newObject();
    request.set("targetId", runtime::Value(targetId));
    request.set("chuanchengId", runtime::Value(chuanchengId));
    request.set("consumedSkills", consumedSkills);
    request.set("consumedEquips", consumedEquips);
    // Engravings go along only while their training is switched on; the server expects a list then.
    const auto& setting = game::GlobalVars::setting;
    // With openSkillXL on and no engravings given, the field is sent as an empty list; with it
    // off, or with no setting loaded, the key is absent even if the caller passed some. The
    // setting pointer is tested first, as it can be null.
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
    // ACT_START_BIGUAN has no reply wired in onInit, whereas opening and leaving do.
    sendFields(ACT_START_BIGUAN, {{"roleId", roleId}});
}

void PlayerProcessor::requestRoleChuguan()
{
    // Leaving takes no role id, although starting needs one.
    sendFields(ACT_CHUGUAN);
}

void PlayerProcessor::handleLoadPlayer(int32_t, const runtime::Value& data)
{
    // The global copy is replaced even when no listener is attached, so code that reads playerData
    // does not depend on one.
    auto record = fillRecord<PlayerData>(data);
    // Kept before the listener runs: the listener reads the current player from there.
    game::GlobalVars::playerData = runtime::Value(record);
    if (auto target = listener.lock())
        target->onLoadPlayerRes(record);
}

void PlayerProcessor::handleLoadTeam(int32_t, const runtime::Value& data)
{
    auto record = runtime::make<TeamRes>();
    // A failed decode is reported with an empty message and code 0, and only if a channel listener
    // exists.
    if (!record->fromObject(data)) {
        if (IVQClientListener* base = channelListener())
            base->onDecodingError(runtime::Error("", 0));
    }
    // This runs after a failed decode too, so onLoadTeamRes may get a record that was not
    // completely filled.
    if (auto target = listener.lock())
        target->onLoadTeamRes(record);
}

void PlayerProcessor::handleUserDataSave(int32_t, const runtime::Value&)
{
    // Accepted; nothing is taken from this reply.
}

}
