#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Value.h"

namespace lumo::welcome {

// The start-up stage's view of "localParams.json": it reads the whole file, changes only
// the keys it is given and writes the whole object back through the common store's writer.
class LocalParams_Welcome {
public:
    static constexpr const char* PARAM_FINISH_MOVE_QEZIP = "finishMoveQEZip";
    static constexpr const char* PARAM_APP_VERSION = "appVersion";
    static constexpr const char* PARAM_DEBUGER = "debuger";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_SERVER_IP = "server";
    static constexpr const char* PARAM_SERVER_PORT = "serverPort";
    static constexpr const char* PARAM_SERVER_NAME = "serverName";

    static LocalParams_Welcome& getInstance();
    // Throws unless called from getInstance.
    LocalParams_Welcome();

    void readFrom();
    void writeTo();
    static runtime::Value objInited();
    std::string readString(const std::string& key) const;
    int32_t readInt(const std::string& key) const;
    void writeString(const std::string& key, const std::string& value, bool save = true);
    void writeInt(const std::string& key, int32_t value, bool save = true);

    static void resetInstance();

private:
    runtime::Value _localParams;
    static inline std::unique_ptr<LocalParams_Welcome> _Instance;
    static inline bool _CreateInternal = false;
};

}
