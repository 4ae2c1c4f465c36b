#include "runtime/media/StageWebView.h"

#include <cctype>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "runtime/net/navigateToURL.h"

namespace runtime::media {

namespace {

bool webScheme(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0;
}

}

void StageWebView::setViewPort(const geom::Rectangle& rect)
{
    if (!(rect.width >= 0) || !(rect.height >= 0))
        throw RangeError("The Rectangle value is not valid.");
    mViewPort = rect;
}

display::Stage* StageWebView::stage() const { return mStageToken.expired() ? nullptr : mStage; }

void StageWebView::setStage(display::Stage* stage)
{
    mStage = mDisposed ? nullptr : stage;
    mStageToken = mStage ? mStage->lifetimeToken() : std::weak_ptr<const void>();
}

void StageWebView::loadURL(const std::string& url)
{
    if (mDisposed)
        return;
    if (!webScheme(url)) {
        trace("StageWebView: refused " + url);
        MainLoop::instance().post(runtime::bind(this, [this, url] {
            if (mDisposed)
                return;
            events::ErrorEvent error(events::ErrorEvent::ERROR, "Only http and https addresses can be opened: " + url);
            dispatchEvent(error);
        }));
        return;
    }
    mLocation = url;
    net::navigateToURL(net::URLRequest(url));
    MainLoop::instance().post(runtime::bind(this, [this] {
        if (mDisposed)
            return;
        events::Event complete(events::Event::COMPLETE);
        dispatchEvent(complete);
    }));
}

void StageWebView::dispose()
{
    mDisposed = true;
    setStage(nullptr);
}

}
