#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lumo/net/client/IVQClientListener.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/net/FormPosts.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "runtime/Forward.h"

namespace lumo::game {

// The single owner of the network client and of the module listeners, and the home of the
// account calls over HTTP. Made on first use.
class GameClient : public runtime::Object, public net::client::IVQClientListener {
public:
    static GameClient& inst();
    // Drops the client and its listeners (test fixtures only).
    static void resetInstance();

    // One row per listener: which processor slot it goes into, in the order of attachment.
    struct ListenerBinding {
        const char* field;
        const char* getter;
        const char* slot;
        int32_t moduleId;
        void (*attach)(GameClient&, net::client::VQClient&);
        bool (*attached)(const GameClient&, const net::client::VQClient&);
    };
    static const std::vector<ListenerBinding>& listenerBindings();

    GameClient();
    ~GameClient() override;

    std::string className() const override { return "lumo.game::GameClient"; }

    void init(const std::string& host, int32_t port);
    const runtime::Ref<net::client::VQClient>& client() const { return client_; }
    void connect();
    void requestEnterGame();

    void onConnection() override;
    void onConnectionLost(bool isLogout = false) override;
    // The calls whose replies fill the home page (entering the game, the stored user data).
    static bool isHomeDataCall(int32_t moduleId, int32_t act);
    // One of them failed for good: the home would stay empty, so the player is offered the
    // road back the connection loss has (the prompt whose button logs in again).
    void onHomeDataFailed();
    void onDecodingError(const runtime::Error& error) override;

    // The account calls. Values of the login are sent as "param1", "param2", ...
    void requestLogin(const runtime::ValueArray& values);
    void requestChannelList(const std::string& account_name);
    void requestWriteRecentChannel(const std::string& serverId, const std::string& account_name);
    void requestChangePass(const std::string& account_name, const std::string& old_pass, const std::string& new_pass);
    // A registration the service accepts is stored and logged in with; given `registered` (an
    // owner-bound callback), it is stored and `registered` runs in place of the login.
    void requestCreateAccount(const std::string& account_name, const std::string& account_pass, const std::string& mobile,
        const std::string& personName, const std::string& personCode, std::function<void()> registered = nullptr);
    void forgetAccount(const std::string& name);

    // The raw text of the last account-login reply, sent to the game server as the signature.
    const std::string& signature() const { return _signature; }

    bool isConnected = false;
    bool isAutoConnected = true;

    runtime::Ref<mod::ModAccount> modAccount_;
    runtime::Ref<mod::ModEquip> modEquip_;
    runtime::Ref<mod::ModItem> modItem_;
    runtime::Ref<mod::ModPlayer> modPlayer_;
    runtime::Ref<mod::ModQuest> modQuest_;
    runtime::Ref<mod::ModRole> modRole_;
    runtime::Ref<mod::ModSkill> modSkill_;
    runtime::Ref<mod::ModTeam> modTeam_;
    runtime::Ref<mod::ModFight> modFight_;
    runtime::Ref<mod::ModMessage> modMessage_;
    runtime::Ref<mod::ModCollect> modCollect_;
    runtime::Ref<mod::ModArena> modArena_;
    runtime::Ref<mod::ModJue> modJue_;
    runtime::Ref<mod::ModMail> modMail_;
    runtime::Ref<mod::ModChiji> modChiji_;
    runtime::Ref<mod::ModLevelPrize> modLevelPrize_;
    runtime::Ref<mod::ModFudi> modFudi_;
    runtime::Ref<mod::ModCanBai> modCanBai_;
    runtime::Ref<mod::ModZhidian> modZhidian_;
    runtime::Ref<mod::ModFriend> modFriend_;
    runtime::Ref<mod::ModBattle> modBattle_;
    runtime::Ref<mod::ModCashShop> modCashShop_;
    runtime::Ref<mod::ModXuyuan> modXuyuan_;
    runtime::Ref<mod::ModZhaoCai> modZhaocai_;
    runtime::Ref<mod::ModCzHuodong> modCZHuoDong_;
    runtime::Ref<mod::ModDie> modDie_;
    runtime::Ref<mod::ModWorldBoss> modWorldBoss_;
    runtime::Ref<mod::ModCaiQuan> modCaiQuan_;
    runtime::Ref<mod::ModChengJiu> modChengJiu_;
    runtime::Ref<mod::ModSpirit> modSpirit_;
    runtime::Ref<mod::ModTea> modTea_;
    runtime::Ref<mod::ModBanghui> modBanghui_;
    runtime::Ref<mod::ModContinuousLogin> modContinuousLogin_;
    runtime::Ref<idea::fb::ModFB> _modFb;
    runtime::Ref<mod::ModLTHuodong> modLTHuodong_;
    runtime::Ref<idea::activity::ModActivity> _modActivity;

private:
    using ReplyHandler = void (GameClient::*)(const std::string& text);
    using FailureHandler = void (GameClient::*)();
    void post(const std::string& url, const runtime::Ref<runtime::net::URLVariables>& form, ReplyHandler onReply,
        FailureHandler onFailure);

    void onLoginReply(const std::string& text);
    void onLoginFailed();
    void onChannelListReply(const std::string& text);
    void onChannelListFailed();
    void onRecentReply(const std::string& text);
    void onCreateAccountReply(const std::string& text);
    void onCreateAccountFailed();
    void onChangePassReply(const std::string& text);
    void onChangePassFailed();
    void onResetReply(const std::string& text);
    void onResetFailed();

    static inline runtime::Ref<GameClient> _inst;

    runtime::Ref<net::client::VQClient> client_;
    std::string _signature;
    // The account registering now: saved when the service accepts it.
    std::string _pendingAccount;
    std::string _pendingPassword;
    std::function<void()> _pendingRegistered;
    std::string _pendingNewPassword;
    runtime::net::FormPosts _posts;
};

}
