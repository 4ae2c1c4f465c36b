#pragma once

#include <memory>
#include <string>

#include "runtime/Value.h"

namespace lumo::welcome {

// The application configuration "appConfig.json" of the application directory, read once.
class VQAppConfig {
public:
    static VQAppConfig& getInstance();
    // Throws unless called from getInstance.
    VQAppConfig();

    // A missing file, or one that is not a JSON object (logged), reads as {}.
    void readConfig();
    std::string cid();
    std::string iosupdateurl();
    std::string countlykey();

    static void resetInstance();

private:
    std::string text(const char* key);

    runtime::Value _objConfig;
    static inline std::unique_ptr<VQAppConfig> _inst;
    static inline bool _internalCreated = false;
};

}
