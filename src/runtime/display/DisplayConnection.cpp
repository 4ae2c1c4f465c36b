/*
 * Asks SDL for the window's native handles and returns the X11 connection's descriptor.
 */
#include "runtime/display/DisplayConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace runtime::display {

int displayConnectionOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info))
        return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

}
