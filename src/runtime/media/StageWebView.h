#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/Forward.h"

namespace runtime::media {

// The web view stand-in. No browser draws inside the game here, so a view takes one of two
// forms:
// - Browser (the default): loadURL opens an http or https address in the system browser
//   (navigateToURL) and reports "complete" on a later loop turn.
// - InProcess: the view loads the page itself over the runtime's HTTP, so its owner learns
//   where the page goes. Redirects and a meta refresh are followed (the refresh on the loop
//   clock), each new address reported as "locationChange" before it loads; every page loaded
//   reports "complete"; title() and text() hold the page's title and its words.
// In both forms any other address opens nothing, is logged and reported as an "error" event.
// The view keeps its view port and stage as the callers set them.
class StageWebView : public events::EventDispatcher {
public:
    enum class Form { Browser, InProcess };
    static constexpr const char* LOCATION_CHANGE = "locationChange";
    // Redirects followed in a row before the load fails.
    static constexpr int MAX_REDIRECTS = 10;

    explicit StageWebView(Form form = Form::Browser) : mForm(form) {}
    ~StageWebView() override;

    std::string className() const override { return "runtime.media::StageWebView"; }

    static bool isSupported() { return true; }

    Form form() const { return mForm; }
    const geom::Rectangle& viewPort() const { return mViewPort; }
    // A negative or NaN width or height raises RangeError.
    void setViewPort(const geom::Rectangle& rect);
    // Null once the stage it was given is gone.
    display::Stage* stage() const;
    void setStage(display::Stage* stage);
    // The address last opened or navigated to ("" before any).
    const std::string& location() const { return mLocation; }
    // The loaded page's title and its text without markup (in-process form).
    const std::string& title() const { return mTitle; }
    const std::string& text() const { return mText; }

    void loadURL(const std::string& url);
    // Leaves the stage; a load or refresh still pending reports nothing.
    void dispose();
    bool disposed() const { return mDisposed; }

    // Resolves an address found in a page or a Location header against the page's own.
    static std::string resolveUrl(const std::string& base, const std::string& reference);
    // The target of a page's meta refresh, and its delay in seconds; false when it has none.
    static bool metaRefresh(const std::string& html, double& seconds, std::string& url);

private:
    void fail(const std::string& why);
    void fetch(const std::string& url, int hops);
    void navigate(const std::string& url, int hops);
    void onPage(const std::string& html, int hops);

    Form mForm;
    geom::Rectangle mViewPort;
    display::Stage* mStage = nullptr;
    std::weak_ptr<const void> mStageToken;
    std::string mLocation;
    std::string mTitle;
    std::string mText;
    Ref<net::URLLoader> mLoader;
    uint32_t mRefresh = 0;
    bool mDisposed = false;
};

}
