/*
 * Declares the listener that receives the server's account replies, from version and login to
 * player creation and password change, and the logout step handed to the platform.
 */
#pragma once

#include "lumo/net/client/listeners/IAccountListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

// Instances must be owned through a runtime::Ref, because onLoginResult and logoutCallback both
// obtain a reference to the object from selfRef.
class ModAccount : public runtime::Object, public net::client::listeners::IAccountListener {
public:
    std::string className() const override { return "lumo.game.mod::ModAccount"; }

    void onVersion(int32_t record) override;
    void onLoginResult(const runtime::Ref<lumo::net::data::account::LoginRes>& record) override;
    void onRandomName(const std::string& record) override;
    void onCreatePlayerResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record) override;
    void onCreateAccountResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record) override;
    void onChangePassResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& record) override;
    // Run when the store platform reports that the player logged out.
    void logoutCallback();
};

}
