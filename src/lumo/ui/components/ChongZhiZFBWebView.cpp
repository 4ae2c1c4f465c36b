#include "lumo/ui/components/ChongZhiZFBWebView.h"

#include "engine/core/Engine.h"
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
    return url + "?account=" + percentEncode(account) + "&server_id=" + percentEncode(serverid) + "&amount=" + percentEncode(money);
}

void ChongZhiZFBWebView::show(const std::string& account, const std::string& serverid, const std::string& money,
    const std::string& url)
{
    disposeView();
    isLoaded_ = false;
    view_ = runtime::make<StageWebView>(StageWebView::Form::InProcess);
    view_->setViewPort(runtime::geom::Rectangle(0, 0, Constants::StageWidth(), Constants::StageHeight));
    view_->addEventListener(runtime::events::Event::COMPLETE, runtime::listener(this, &ChongZhiZFBWebView::onComplete));
    view_->addEventListener(StageWebView::LOCATION_CHANGE, runtime::listener(this, &ChongZhiZFBWebView::onLocationChange));
    view_->loadURL(pageAddress(account, serverid, money, url));
    Loading::showLoading(10, "");
}

void ChongZhiZFBWebView::disposeView()
{
    if (!view_)
        return;
    view_->removeEventListenersOf(*this);
    view_->dispose();
    view_ = nullptr;
}

void ChongZhiZFBWebView::onComplete()
{
    if (isLoaded_ || !view_)
        return;
    if (auto* engine = engine::core::Engine::current())
        view_->setStage(engine->nativeStage().get());
    isLoaded_ = true;
    Loading::hideLoading();
}

void ChongZhiZFBWebView::onLocationChange()
{
    if (!view_ || view_->location().rfind(Constants::ZhiFuBao_ChongZhi_Complete_Url(), 0) != 0)
        return;
    // Keep this instance alive while the queue closes: dispose() drops the shared reference.
    runtime::Ref<runtime::Object> hold = selfRef();
    dispose();
    auto& handler = common::ReturnPanelHandler::inst();
    while (handler.removeOne()) {
    }
}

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
