#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {
class Stage;
}

namespace runtime::media {

// The web view stand-in. No browser draws inside the game here: loadURL opens an http or
// https address in the system browser (navigateToURL) and reports "complete" on a later loop
// turn; any other address opens nothing, is logged and reported as an "error" event. The view
// keeps its view port and stage as the callers set them.
class StageWebView : public events::EventDispatcher {
public:
    StageWebView() = default;
    ~StageWebView() override = default;

    std::string className() const override { return "runtime.media::StageWebView"; }

    static bool isSupported() { return true; }

    const geom::Rectangle& viewPort() const { return mViewPort; }
    // A negative or NaN width or height raises RangeError.
    void setViewPort(const geom::Rectangle& rect);
    // Null once the stage it was given is gone.
    display::Stage* stage() const;
    void setStage(display::Stage* stage);
    // The address last opened ("" before any).
    const std::string& location() const { return mLocation; }

    void loadURL(const std::string& url);
    // Leaves the stage; a load still pending reports nothing.
    void dispose();
    bool disposed() const { return mDisposed; }

private:
    geom::Rectangle mViewPort;
    display::Stage* mStage = nullptr;
    std::weak_ptr<const void> mStageToken;
    std::string mLocation;
    bool mDisposed = false;
};

}
