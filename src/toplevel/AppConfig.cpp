#include "toplevel/AppConfig.h"

#include <cstdio>

#include "runtime/Ecma.h"
#include "runtime/Singletons.h"
#include "runtime/desktop/NativeApplication.h"

runtime::Value AppConfig::getVersion(int32_t type)
{
    if (type == 2)
        return getVersionNumber();
    return getVersionText();
}

std::string AppConfig::getVersionText()
{
    return runtime::desktop::NativeApplication::nativeApplication()->versionNumber();
}

double AppConfig::getVersionNumber()
{
    std::string text = getVersionText();
    std::string digits;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        char padded[32];
        std::snprintf(padded, sizeof padded, "%.3d", runtime::ecma::toInt32(runtime::ecma::toNumber(part)));
        digits += padded;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return runtime::ecma::toNumber(digits);
}

namespace {
RUNTIME_SINGLETON_RESET([] {
    AppConfig::isDebug = AppConfig::isIOS = AppConfig::unZipMode = AppConfig::isNewBag = false;
});
}
