#pragma once

#include <optional>
#include <string>

#include "runtime/Value.h"

namespace lumo::common {

// The build's "appConfig.json" in the application directory, read on first use.
class VQAppConfig_Game {
public:
    static VQAppConfig_Game& getInstance();

    // The key's value as text, or nothing when the file lacks the key.
    std::optional<std::string> cid();
    std::optional<std::string> iosupdateurl();

    VQAppConfig_Game();

private:
    std::optional<std::string> read(const char* key);
    void readConfig();

    runtime::Value _objConfig;
    static inline bool _internalCreated = false;
};

}
