#pragma once

#include <cstddef>
#include <string>

#include "runtime/Object.h"

namespace runtime::display {

class Stage;

struct HostOptions {
    // Without a window the GPU runs on EGL with no display (Mesa's software renderer).
    bool headless = true;
    int width = 640;
    int height = 960;
    // Window pixels per stage pixel; 0 chooses the largest that fits the display (1 headless).
    double windowScale = 0;
    std::string title = "Lumo";
};

// Where the stage sits in a window of another shape: scaled to fit whole, centred, with bars
// on the two sides it does not fill.
struct Letterbox {
    double scale = 1;
    double x = 0;
    double y = 0;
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
    // The scale the window opened with.
    double windowScale() const;
    // Set once the display the window was on is gone; the loop has been asked to stop.
    const std::string& displayLost() const;

    // The largest scale, in whole quarters, at which a stage and the window's frame fit the
    // display's usable area; below a quarter, the exact fit (never under 0.1).
    static double fitWindowScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int stageWidth,
        int stageHeight);
    static Letterbox letterbox(double windowWidth, double windowHeight, double stageWidth, double stageHeight);

    // Translates one SDL event (an SDL_Event*) into native events; the injectable input
    // source of tests.
    void handleSdlEvent(const void* sdlEvent);
    // Drains SDL's queue through handleSdlEvent.
    void pumpEvents();

    // Internal: shows the frame (back buffer and native overlay) in the window.
    void showFrame();
    // Inspection for tests: how many times the native overlay's layer was drawn, which
    // happens only when what it shows changed.
    size_t overlayDraws() const;

private:
    Host() = default;

public:
    struct Impl;

private:
    Impl* mImpl = nullptr;
};

}
