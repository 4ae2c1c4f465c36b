#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"

// Build flags, written by the document class before any other game code runs, and the
// application version.
class AppConfig {
public:
    static inline bool isDebug = false;
    static inline bool isIOS = false;
    static inline bool unZipMode = false;
    static inline bool isNewBag = false;

    // The descriptor's version text for any type but 2; for 2 the number made of each dotted
    // part padded to three digits (1.2.3 gives 1002003).
    static runtime::Value getVersion(int32_t type = 1);
    static std::string getVersionText();
    static double getVersionNumber();
};
