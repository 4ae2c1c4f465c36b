/*
 * Declares the widest set of actions among these processors, together with their requests and
 * three reply handlers. Request methods turn their arguments into named fields for one action
 * code; replies come back under a code and reach either a handler below or a listener method
 * directly.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The player module: the player record and crew at entry, state updates, user data, payments, sign-in, fusion and seclusion training.
class PlayerProcessor : public ModuleProcessor<listeners::IPlayerListener> {
public:
    // The list skips 17 and 19, so a code can't be derived from its place in the list; each is
    // used as the number given here.
    static constexpr int32_t ACT_LOAD_PLAYER = 1;
    static constexpr int32_t ACT_LOAD_TEAM = 2;
    static constexpr int32_t ACT_ENTER_GAME = 3;
    static constexpr int32_t ACT_UPDATE_STAT = 4;
    static constexpr int32_t ACT_PLAYER_RENAME = 5;
    static constexpr int32_t ACT_USER_DATA_QUERY = 6;
    static constexpr int32_t ACT_USER_DATA_SAVE = 7;
    static constexpr int32_t ACT_USER_HISTORY_QUERY = 8;
    static constexpr int32_t ACT_USER_HISTORY_UPDATE = 9;
    static constexpr int32_t ACT_USER_CHARGE_RESULT = 10;
    static constexpr int32_t ACT_FIRST_CHARGE_QUERY = 11;
    static constexpr int32_t ACT_FIRST_CHARGE_YUANBAO = 12;
    static constexpr int32_t ACT_FIRST_CHARGE_LIBAO = 13;
    static constexpr int32_t ACT_TILI_RECOVER_QUERY = 14;
    static constexpr int32_t ACT_DAILY_LOGIN = 15;
    static constexpr int32_t ACT_GAIN_LOGIN = 16;
    static constexpr int32_t ACT_FUSE = 18;
    static constexpr int32_t ACT_OPEN_BIGUAN = 20;
    static constexpr int32_t ACT_START_BIGUAN = 21;
    static constexpr int32_t ACT_CHUGUAN = 22;
    // These four are result values, not action codes: the 1000s concern entering the game and the
    // 2000s renaming, with 1 for success and 2 for an error at the end.
    static constexpr int32_t CONST_ENTER_OK = 1001;
    static constexpr int32_t CONST_ENTER_ERROR = 1002;
    static constexpr int32_t CONST_RENAME_OK = 2001;
    static constexpr int32_t CONST_RENAME_ERROR = 2002;

    PlayerProcessor();

    std::string className() const override { return "lumo.net.client.handlers::PlayerProcessor"; }
    void onInit() override;

    void requestLoadPlayer(int32_t sid, int32_t pid);
    void requestLoadTeam(int32_t sid, int32_t pid);
    void requestEnterGame();
    void requestPlayerRename(const std::string& name);
    void requestUserDataQuery();
    // The value becomes the whole request, without a wrapping field, so the caller decides its
    // keys.
    void requestUserDataSave(const runtime::Value& data);
    void requestQueryHistory(int32_t action);
    void requestUserChargeResult();
    void requestFirstChargeYuanbao();
    void requestFirstChargeLibao();
    void requestTiliRecoverQuery();
    void requestGainLoginGift(int32_t day);
    // The last argument may be left out; null then means no engravings, and requestFuse decides
    // whether an empty list is sent for it.
    void requestFuse(int32_t targetId, const std::string& chuanchengId, const runtime::Value& consumedSkills, const runtime::Value& consumedEquips, const runtime::Value& consumedTuoBens = runtime::Value(nullptr));
    void requestOpenBiguan();
    void requestRoleBiguan(int32_t roleId);
    void requestRoleChuguan();

    // Has to store the player globally before it calls the listener, an order that callers of
    // onLoadPlayerRes rely on.
    void handleLoadPlayer(int32_t act, const runtime::Value& data);
    void handleLoadTeam(int32_t act, const runtime::Value& data);
    // Gives the save reply a handler that ignores both arguments, so the listener is not told when
    // a save has been answered.
    void handleUserDataSave(int32_t act, const runtime::Value& data);

};

}
