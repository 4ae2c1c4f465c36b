/*
 * Declares the account module's action codes, its requests and the one piece of state it keeps.
 * Callers use the request methods, replies arrive through IAccountListener, and playerId() stays
 * readable after the login callback has finished.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The account module: login to the game server and crew creation.
class AccountProcessor : public ModuleProcessor<listeners::IAccountListener> {
public:
    // These numbers are sent to the server and also key the reply handlers, so changing one
    // changes the protocol. They are unique only within this module; other modules start again at
    // 1.
    static constexpr int32_t ACT_VERSION = 1;
    static constexpr int32_t ACT_LOGIN = 2;
    static constexpr int32_t ACT_RANDOM_NAME = 3;
    static constexpr int32_t ACT_CREATE_PLAYER = 4;
    static constexpr int32_t ACT_CREATE_ACCOUNT = 5;
    static constexpr int32_t ACT_CHANGE_PASS = 6;
    static constexpr int32_t CONST_LOGIN_OK = 1001;
    static constexpr int32_t CONST_LOGIN_ERROR = 1002;
    static constexpr int32_t CONST_LOGIN_CREATE_PLAYER = 1003;
    static constexpr int32_t CONST_CREATE_OK = 2001;
    static constexpr int32_t CONST_CREATE_ERROR = 2002;

    AccountProcessor();

    std::string className() const override { return "lumo.net.client.handlers::AccountProcessor"; }
    void onInit() override;

    void requestVersion();
    void requestLogin(const std::string& account, int32_t server_id, const std::string& signature, const std::string& promotion, const runtime::Value& extra);
    void requestRandomName(const std::string& gender = "m");
    // Leaving out invCode does not leave out its field: the request still carries it.
    void requestCreatePlayer(int32_t role_id, const std::string& name, const std::string& invCode = "");
    void requestCreateAccount(const std::string& account_name, const std::string& account_pass, const std::string& mobile);
    void requestChangePass(const std::string& account_name, const std::string& old_pass, const std::string& new_pass);

    void handleRandomName(int32_t act, const runtime::Value& data);
    // The player id of the last login reply (0 before one).
    int32_t playerId() const { return playerId_; }

private:
    // Written only by the login handler set up in onInit; a later login reply replaces it.
    int32_t playerId_ = 0;
};

}
