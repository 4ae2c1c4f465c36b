/*
 * Loads one JSON document from the resource server and copies two of its fields into members. The
 * held loader doubles as the mark of a load in progress, so a second request meanwhile does
 * nothing. Success and both kinds of error release it again, after which requestState may start
 * anew.
 */
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"

#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "toplevel/RequestConfig.h"

namespace lumo::ui::data {

void ChongZhiPaiHangDataManager::requestState()
{
    // Without a resource server (a store build before its entrance) there is nothing to ask.
    if (RequestConfig::staticUrl.empty() || _loader)
        return;
    _loader = runtime::make<runtime::net::URLLoader>();
    _loader->setDataFormat("text");
    _loader->addEventListener("complete", runtime::listener(this, &ChongZhiPaiHangDataManager::onComplete));
    _loader->addEventListener("ioError", runtime::listener(this, &ChongZhiPaiHangDataManager::onError));
    _loader->addEventListener("securityError", runtime::listener(this, &ChongZhiPaiHangDataManager::onError));
    _loader->load(runtime::net::URLRequest(RequestConfig::staticUrl + DOCUMENT));
}

void ChongZhiPaiHangDataManager::onComplete()
{
    // Taking the loader out of the member ends the load before parsing, so a malformed document
    // does not block a later request.
    auto loader = std::move(_loader);
    if (!loader)
        return;
    loader->removeEventListenersOf(*this);
    runtime::Value state;
    try {
        // A parse exception is swallowed and leaves state unset, which the object check below
        // turns away.
        state = runtime::JSON::parse(loader->data().isString() ? loader->data().asString() : std::string());
    } catch (const std::exception&) {
    }
    // A document that is not the state object changes nothing.
    if (!state.isObject())
        return;
    available = state["available"].toInt32();
    url = state["url"].isNullish() ? std::string() : state["url"].toString();
}

void ChongZhiPaiHangDataManager::onError()
{
    if (auto loader = std::move(_loader))
        loader->removeEventListenersOf(*this);
}

}
