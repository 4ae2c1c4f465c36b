#pragma once

#include <string>

#include "runtime/Object.h"

namespace runtime::display {

class Stage;

struct HostOptions {
    // Without a window the GPU runs on EGL with no display (Mesa's software renderer).
    bool headless = true;
    int width = 640;
    int height = 960;
    // Window pixels per stage pixel.
    double windowScale = 1.0;
    std::string title = "Lumo";
};

// The window (or its headless stand-in) and its input: SDL events become the native
// stage's events, window focus becomes activate/deactivate, closing the window quits.
class Host {
public:
    static Host& instance();

    // Creates the stage and, unless headless, the window with its GLES 3 context. A window
    // that cannot be opened falls back to headless. Pumps input on every loop iteration.
    Ref<Stage> open(const HostOptions& options);
    void close();
    bool isOpen() const;
    bool headless() const;
    double windowScale() const;

    // Translates one SDL event (an SDL_Event*) into native events; the injectable input
    // source of tests.
    void handleSdlEvent(const void* sdlEvent);
    // Drains SDL's queue through handleSdlEvent.
    void pumpEvents();

    // Internal: shows the frame (back buffer and native overlay) in the window.
    void showFrame();

private:
    Host() = default;

public:
    struct Impl;

private:
    Impl* mImpl = nullptr;
};

}
