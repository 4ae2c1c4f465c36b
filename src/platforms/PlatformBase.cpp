/*
 * Provides the base start-up, which clears the feature flags, and an exit that runs a non-empty
 * function synchronously.
 */
#include "platforms/PlatformBase.h"

namespace platforms {

void PlatformBase::platformInit()
{
    _needSwitchAccountMenu = false;
    _needUserCenterMenu = false;
    _needBBSMenu = false;
    _needSwitchAccountBtn = false;
    _hasPayCallback = false;
}

void PlatformBase::exit(const std::function<void()>& gameExitFunc)
{
    if (gameExitFunc)
        gameExitFunc();
}

}
