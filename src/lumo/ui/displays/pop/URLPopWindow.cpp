/*
 * Loads a web page into a native view laid over the window's frame. The view is created and starts
 * loading in configUI but joins the stage only in onComplete, with the loading indicator covering
 * the wait. isLoaded_ records that first completion, and both event handlers consult it.
 */
#include "lumo/ui/displays/pop/URLPopWindow.h"

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "runtime/Date.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"
#include "runtime/events/Event.h"
#include "runtime/media/StageWebView.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using lumo::common::Constants;

// With addVer, "page" becomes "page?v=" plus the current time, and "page?id=1" becomes
// "page?id=1&v=" plus the time.
URLPopWindow::URLPopWindow(const std::string& url, std::string title, bool addVer)
    : VQPopupWindow(true), url_(url), title_(std::move(title))
{
    // An address that already has a query takes the version as one more pair.
    if (addVer)
        url_ += (url.find('?') == std::string::npos ? "?v=" : "&v=") + runtime::ecma::numberToString(runtime::Date::now());
    _width = Constants::StageWidth();
    _height = Constants::StageHeight - 16 * Constants::RationScreenHeight;
    // Pairs with removeFromQueue in dispose, so the back key stops reaching the window once it is
    // gone.
    common::ReturnPanelHandler::inst().addToQueue(this, lifetimeToken());
}

void URLPopWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle(title_);
    // A repeated configUI replaces the earlier view instead of leaving it alive.
    if (view_)
        view_->dispose();
    view_ = runtime::make<runtime::media::StageWebView>();
    // The left inset is taken off both sides, which centres the page. The height is held at zero
    // or more on a very short stage.
    double left = (_huaWen ? _huaWen->x() : 0) + 40 * u;
    double top = (_huaWen ? _huaWen->y() : 0) + 50 * u;
    view_->setViewPort(runtime::geom::Rectangle(left, top, Constants::StageWidth() - 2 * left,
        std::max(0.0, Constants::StageHeight - top - 105 * u)));
    // Listeners go on before loadURL so that an early result is not missed.
    view_->addEventListener(runtime::events::Event::COMPLETE, runtime::listener(this, &URLPopWindow::onComplete));
    view_->addEventListener(runtime::events::ErrorEvent::ERROR, runtime::listener(this, &URLPopWindow::onError));
    view_->loadURL(url_);
    Loading::showLoading(15, "");
}

void URLPopWindow::onComplete(runtime::events::Event&)
{
    // Later completions, such as following a link inside the page, must not attach the view or
    // hide the indicator again.
    if (isLoaded_ || !view_)
        return;
    if (auto* engine = engine::core::Engine::current())
        view_->setStage(engine->nativeStage().get());
    isLoaded_ = true;
    Loading::hideLoading();
}

// The page cannot be shown: the window keeps its frame and title, and closes as usual.
void URLPopWindow::onError(runtime::events::Event& event)
{
    if (auto* error = dynamic_cast<runtime::events::ErrorEvent*>(&event))
        runtime::trace("URLPopWindow: " + error->text());
    // After a successful load onComplete has already hidden the indicator, so a later error leaves
    // it alone.
    if (!isLoaded_)
        Loading::hideLoading();
}

void URLPopWindow::dispose()
{
    VQPopupWindow::dispose();
    if (view_) {
        view_->dispose();
        view_ = nullptr;
    }
    if (titleLbl_) {
        titleLbl_->dispose();
        titleLbl_ = nullptr;
    }
    common::ReturnPanelHandler::inst().removeFromQueue(this);
}

}
