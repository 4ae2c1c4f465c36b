/*
 * Creates the bridge on first access from the platform flag, so the flag must be set before then.
 */
#include "platforms/PlatformConfig.h"

#include "platforms/PlatformConstants.h"
#include "platforms/Platform_PP.h"
#include "runtime/Singletons.h"

namespace platforms {

const runtime::Ref<PlatformBase>& PlatformConfig::platform()
{
    if (!_platform) {
        // The static initialiser runs once per process, so creating the bridge again after a reset
        // does not register a second hook.
        static const bool registered = (runtime::registerSingletonReset([] { reset(); }), true);
        (void)registered;
        if (PlatformConstants::platformFlag == PlatformConstants::PLATFORM_PP)
            _platform = runtime::make<Platform_PP>();
        else
            _platform = runtime::make<PlatformBase>();
    }
    return _platform;
}

void PlatformConfig::reset()
{
    _platform = nullptr;
}

}
