#pragma once

#include <atomic>
#include <thread>

struct SDL_Window;

namespace runtime::display {

// Watches a window's connection to its display server from a thread of its own; the host
// reads hungUp() on every loop turn and stops the game. A game thread blocked on the dead
// connection (a buffer swap there never returns) cannot, so once the connection hangs up the
// process has a few seconds to end by itself before the watcher ends it with exit code 1.
class DisplayWatch {
public:
    // Watches nothing where the video driver does not expose its connection.
    explicit DisplayWatch(SDL_Window* window);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    bool hungUp() const { return mHungUp; }

private:
    void watch();

    int mConnection = -1;
    std::atomic<bool> mHungUp = false;
    std::atomic<bool> mStop = false;
    std::thread mThread;
};

}
