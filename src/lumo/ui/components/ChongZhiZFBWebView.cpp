/*
 * Opens a payment page in an in-process web view and draws its title and words on the game's
 * stage. show() starts the load, onComplete() stages the view and fills the panel, and
 * onLocationChange() watches for the completion address, then closes the view and empties the
 * return queue. A single shared instance lives in slot(): inst() creates it, dispose() drops it,
 * and isShow() tests for it without creating one. disposeView() takes down the view and the panel
 * but leaves the instance ready for another show().
 */
#include "lumo/ui/components/ChongZhiZFBWebView.h"

#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "runtime/events/Event.h"
#include "runtime/media/StageWebView.h"
#include "runtime/net/PercentEncoding.h"

namespace lumo::ui::displays::chongzhi {

using lumo::common::Constants;
using lumo::ui::common::Loading;
using runtime::media::StageWebView;

namespace {

using namespace components::layout::vocabulary;
using components::layout::px;

// title() and text() return references, so they need a string that outlives the call when nothing
// is built.
const std::string NOTHING;

}

const components::layout::Row<WebPagePanel> WebPagePanel::kLayout[] = {
    { .name = "page", .kind = Kind::Custom, .x = px(0), .y = px(0),
        .make = [](WebPagePanel&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<engine::display::Quad>(c.W, Constants::StageHeight, 0xFFFFFF);
        } },
    { .name = "title", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x222222, .bold = true,
        .width = fill, .height = 80, .x = px(0), .y = 20, .bind = to<&WebPagePanel::_title> },
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x333333, .hAlign = "left", .vAlign = "top",
        .width = fillWidth(60), .height = 600, .x = 30,
        .y = below("title", 20), .bind = to<&WebPagePanel::_text> },
};

void WebPagePanel::show(const std::string& title, const std::string& text)
{
    // The table is built on the first call only; `_title` is unset until then, and later pages
    // reuse the same fields.
    if (!_title)
        components::layout::build(*this, kLayout);
    if (_title)
        _title->setText(title);
    if (_text)
        _text->setText(text);
}

const std::string& WebPagePanel::title() const { return _title ? _title->text() : NOTHING; }
const std::string& WebPagePanel::text() const { return _text ? _text->text() : NOTHING; }

namespace {

// The initializer runs once, so the reset is registered once, however often the instance is closed
// and made again. The reset disposes the view before it drops the reference.
runtime::Ref<ChongZhiZFBWebView>& slot()
{
    static runtime::Ref<ChongZhiZFBWebView>& instance = [] () -> runtime::Ref<ChongZhiZFBWebView>& {
        static runtime::Ref<ChongZhiZFBWebView> made;
        runtime::registerSingletonReset([] {
            if (made)
                made->disposeView();
            made = nullptr;
        });
        return made;
    }();
    return instance;
}

}

ChongZhiZFBWebView::~ChongZhiZFBWebView()
{
    if (view_)
        view_->dispose();
}

std::string ChongZhiZFBWebView::pageAddress(const std::string& account, const std::string& serverid, const std::string& money,
    const std::string& url)
{
    using runtime::net::percentEncode;
    // `url` must bring no query of its own, since the "?" is added here. Account "a&b", server "7"
    // and amount "10" append "?account=a%26b&server_id=7&amount=10".
    return url + "?account=" + percentEncode(account) + "&server_id=" + percentEncode(serverid) + "&amount=" + percentEncode(money);
}

void ChongZhiZFBWebView::show(const std::string& account, const std::string& serverid, const std::string& money,
    const std::string& url)
{
    // A view from an earlier call goes first, and clearing isLoaded_ lets the new view's first
    // page be staged.
    disposeView();
    isLoaded_ = false;
    view_ = runtime::make<StageWebView>(StageWebView::Form::InProcess);
    view_->setViewPort(runtime::geom::Rectangle(0, 0, Constants::StageWidth(), Constants::StageHeight));
    // The listeners are in place before loadURL(), so no event of the load can be missed.
    view_->addEventListener(runtime::events::Event::COMPLETE, runtime::listener(this, &ChongZhiZFBWebView::onComplete));
    view_->addEventListener(StageWebView::LOCATION_CHANGE, runtime::listener(this, &ChongZhiZFBWebView::onLocationChange));
    view_->loadURL(pageAddress(account, serverid, money, url));
    Loading::showLoading(10, "");
}

void ChongZhiZFBWebView::disposeView()
{
    if (auto panel = panel_.ref())
        panel->removeFromParent(true);
    panel_ = nullptr;
    if (!view_)
        return;
    view_->removeEventListenersOf(*this);
    view_->dispose();
    view_ = nullptr;
}

void ChongZhiZFBWebView::onComplete()
{
    if (!view_)
        return;
    auto* engine = engine::core::Engine::current();
    // Staging the view and hiding the loading display happen for the first page only; later pages
    // go straight to the drawing.
    if (!isLoaded_) {
        if (engine)
            view_->setStage(engine->nativeStage().get());
        isLoaded_ = true;
        Loading::hideLoading();
    }
    // Every page loaded while staged is drawn: the payment page, then where it goes.
    auto root = engine ? engine->stage() : nullptr;
    if (!root)
        return;
    runtime::Ref<WebPagePanel> panel = panel_.ref();
    if (!panel) {
        panel = runtime::make<WebPagePanel>();
        panel_ = panel;
    }
    panel->show(view_->title(), view_->text());
    root->addChild(panel);
}

void ChongZhiZFBWebView::onLocationChange()
{
    // This is a prefix test: with a completion address ending in "done", the same address followed
    // by "?id=1" also closes the view.
    if (!view_ || view_->location().rfind(Constants::ZhiFuBao_ChongZhi_Complete_Url(), 0) != 0)
        return;
    // Keep this instance alive while the queue closes: dispose() drops the shared reference.
    runtime::Ref<runtime::Object> hold = selfRef();
    dispose();
    auto& handler = common::ReturnPanelHandler::inst();
    // Runs until removeOne() returns false; the shared instance is already dropped when this
    // starts, so isShow() is false by then.
    while (handler.removeOne()) {
    }
}

// The reference is to the shared slot itself, so it reads null after dispose(); copy it to keep
// the object.
const runtime::Ref<ChongZhiZFBWebView>& ChongZhiZFBWebView::inst()
{
    auto& instance = slot();
    if (!instance)
        instance = runtime::make<ChongZhiZFBWebView>();
    return instance;
}

bool ChongZhiZFBWebView::isShow() { return slot() != nullptr; }

void ChongZhiZFBWebView::dispose()
{
    auto& instance = slot();
    if (instance)
        instance->disposeView();
    instance = nullptr;
}

}
