#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Singletons.h"
#include "lumo/net/Forward.h"

namespace lumo::game {

// The login state of the signed-in player. Nothing clears it at logout; the next login
// overwrites it.
struct GlobalVars {
    // The account's open id; sent as the query key "_session" and in error reports.
    static inline std::string openId;
    // The login token; sent as the query key "token". Never logged.
    static inline std::string token;
    // Sent as the query key "version" when non-empty; nothing writes it in this build.
    static inline std::string verison;
    static inline std::string serverId;
    static inline std::string serverName;
    static inline std::string cooOrderSerial;
    static inline std::string userId;
    static inline runtime::Value playerData = runtime::Value::newObject();
    static inline runtime::Ref<lumo::net::data::SwitchSetting> setting;
    static inline std::string sFirstCashMultiple = "元宝翻倍";

private:
    // A test case starts signed out.
    static inline const bool resetRegistered = (runtime::registerSingletonReset([] {
        openId.clear();
        token.clear();
        verison.clear();
        serverId.clear();
        serverName.clear();
        cooOrderSerial.clear();
        userId.clear();
        playerData = runtime::Value::newObject();
        setting = nullptr;
        sFirstCashMultiple = "元宝翻倍";
    }),
        true);
};

}
