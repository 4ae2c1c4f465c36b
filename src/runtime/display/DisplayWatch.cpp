#include "runtime/display/DisplayWatch.h"

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

// The windowing system's headers define names that clash with ours; they stay in this file.
#include <SDL.h>
#include <SDL_syswm.h>

namespace runtime::display {

namespace {

int connectionOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info))
        return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    // The video driver loaded the client library itself; take its connection's socket from
    // the copy already loaded rather than linking a second one.
    if (info.subsystem == SDL_SYSWM_WAYLAND && info.info.wl.display) {
        void* library = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return -1;
        using GetFd = int (*)(wl_display*);
        auto getFd = reinterpret_cast<GetFd>(::dlsym(library, "wl_display_get_fd"));
        int fd = getFd ? getFd(info.info.wl.display) : -1;
        ::dlclose(library);
        return fd;
    }
#endif
    return -1;
}

constexpr auto GRACE = std::chrono::seconds(3);

}

DisplayWatch::DisplayWatch(SDL_Window* window)
    : mConnection(connectionOf(window))
{
    if (mConnection >= 0)
        mThread = std::thread([this] { watch(); });
}

DisplayWatch::~DisplayWatch()
{
    mStop = true;
    if (mThread.joinable())
        mThread.join();
}

void DisplayWatch::watch()
{
    while (!mStop) {
        // A local server's socket hangs up; a remote one's only stops sending.
        pollfd connection { mConnection, POLLRDHUP, 0 };
        if (::poll(&connection, 1, 100) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))) {
            mHungUp = true;
            break;
        }
    }
    auto deadline = std::chrono::steady_clock::now() + GRACE;
    while (!mStop) {
        if (std::chrono::steady_clock::now() > deadline) {
            static const char message[] = "Host: the connection to the display was lost; the game did not stop\n";
            [[maybe_unused]] auto written = ::write(2, message, sizeof message - 1);
            ::_exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}
