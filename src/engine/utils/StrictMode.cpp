/*
 * Keeps a single handler in a function-local static, built on first use; whether it holds a
 * function is the on/off switch.
 */
#include "engine/utils/StrictMode.h"

namespace engine::utils {

namespace {

StrictMode::Handler& handler()
{
    static StrictMode::Handler h;
    return h;
}

}

void StrictMode::setHandler(Handler h)
{
    handler() = std::move(h);
}

bool StrictMode::enabled()
{
    return static_cast<bool>(handler());
}

void StrictMode::reportMissing(std::string_view kind, std::string_view name)
{
    if (handler())
        handler()(kind, name);
}

}
