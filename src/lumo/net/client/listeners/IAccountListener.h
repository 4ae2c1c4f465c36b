#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the account module.
class IAccountListener {
public:
    virtual ~IAccountListener() = default;

    virtual void onVersion(int32_t data) = 0;
    virtual void onLoginResult(const runtime::Ref<lumo::net::data::account::LoginRes>& data) = 0;
    virtual void onRandomName(const std::string& data) = 0;
    virtual void onCreatePlayerResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) = 0;
    virtual void onCreateAccountResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) = 0;
    virtual void onChangePassResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) = 0;
};

}
