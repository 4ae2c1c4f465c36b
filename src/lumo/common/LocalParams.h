#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace lumo::common {

// The device-local key/value store, mirrored to "localParams.json" after every change.
// The password never enters the file: it lives in the platform's secure store.
class LocalParams {
public:
    static constexpr const char* PARAM_FINISH_MOVE_QEZIP = "finishMoveQEZip";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_GONGGAO_TIME = "gonggao";
    static constexpr const char* PARAM_SERVER_IP = "server";
    static constexpr const char* PARAM_SERVER_PORT = "serverPort";
    static constexpr const char* PARAM_SERVER_NAME = "serverName";
    static constexpr const char* PARAM_BGM_VOLUMN = "bgmVolumn";
    static constexpr const char* PARAM_BGM_MUTE = "bgmMute";
    static constexpr const char* PARAM_BTN_SOUND_OPEN = "btnSoundOpen";
    static constexpr const char* PARAM_BUFF_OPEN = "buffOpen";
    static constexpr const char* PARAM_DEBUGER = "debuger";

    static LocalParams& getInstance();

    // The stored text; a missing key with a default stores the default first; a missing key
    // without one gives nothing.
    std::optional<std::string> readString(std::string_view key);
    // The stored value as an int; a missing key with a default stores it; otherwise -1.
    int32_t readInt(std::string_view key);
    void writeString(std::string_view key, std::string_view value, bool save = true);
    void writeInt(std::string_view key, int32_t value, bool save = true);

    // The store's object as in memory (tests, the welcome stage's hand-over).
    const runtime::Value& params() const { return _localParams; }

    LocalParams();

private:
    void readFrom();
    void writeTo();
    static runtime::Value objInited();
    void movePasswordToSecureStore();

    runtime::Value _localParams;
    // Held only in memory when the secure store refused it.
    std::optional<std::string> _unsavedPassword;
    static inline bool _CreateInternal = false;
};

}
