#include "runtime/media/StageWebView.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/net/navigateToURL.h"
#include "runtime/utils/Timing.h"

namespace runtime::media {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool webScheme(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = lower(url.substr(0, colon));
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0;
}

bool hasScheme(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
}

std::string trim(std::string_view s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return std::string(s.substr(a, b - a));
}

std::string decodeEntities(const std::string& s)
{
    static const std::pair<const char*, const char*> kEntities[] = {
        { "&amp;", "&" }, { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&nbsp;", " " },
    };
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&') {
            for (auto& [name, text] : kEntities) {
                if (s.compare(i, std::char_traits<char>::length(name), name) == 0) {
                    out += text;
                    i += std::char_traits<char>::length(name);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += s[i++];
    }
    return out;
}

// The value of an attribute of one tag's text (quoted or bare), "" when absent.
std::string attribute(const std::string& tag, const std::string& name)
{
    std::string low = lower(tag);
    for (size_t at = low.find(name); at != std::string::npos; at = low.find(name, at + 1)) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(low[at - 1])))
            continue;
        size_t i = at + name.size();
        while (i < low.size() && std::isspace(static_cast<unsigned char>(low[i])))
            ++i;
        if (i >= low.size() || low[i] != '=')
            continue;
        ++i;
        while (i < low.size() && std::isspace(static_cast<unsigned char>(low[i])))
            ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            size_t end = tag.find(tag[i], i + 1);
            return tag.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        }
        size_t end = i;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>')
            ++end;
        return tag.substr(i, end - i);
    }
    return {};
}

std::string titleOf(const std::string& html)
{
    std::string low = lower(html);
    size_t open = low.find("<title");
    if (open == std::string::npos)
        return {};
    size_t start = low.find('>', open);
    size_t end = start == std::string::npos ? std::string::npos : low.find("</title", start);
    if (end == std::string::npos)
        return {};
    return trim(decodeEntities(html.substr(start + 1, end - start - 1)));
}

// The words of the body: markup, scripts, styles and the title left out, spaces collapsed.
std::string textOf(const std::string& html)
{
    std::string low = lower(html);
    std::string out;
    bool space = false;
    for (size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            for (const char* skipped : { "<script", "<style", "<title", "<head" }) {
                if (low.compare(i, std::char_traits<char>::length(skipped), skipped) == 0) {
                    std::string close = std::string("</") + (skipped + 1);
                    size_t end = low.find(close, i);
                    i = end == std::string::npos ? html.size() : end;
                    break;
                }
            }
            size_t end = html.find('>', i);
            i = end == std::string::npos ? html.size() : end + 1;
            space = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(html[i]))) {
            space = true;
        } else {
            if (space && !out.empty())
                out += ' ';
            space = false;
            out += html[i];
        }
        ++i;
    }
    return decodeEntities(out);
}

}

StageWebView::~StageWebView()
{
    if (mRefresh)
        utils::clearTimeout(mRefresh);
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

void StageWebView::fail(const std::string& why)
{
    trace("StageWebView: " + why);
    MainLoop::instance().post(runtime::bind(this, [this, why] {
        if (mDisposed)
            return;
        events::ErrorEvent error(events::ErrorEvent::ERROR, why);
        dispatchEvent(error);
    }));
}

void StageWebView::loadURL(const std::string& url)
{
    if (mDisposed)
        return;
    if (!webScheme(url)) {
        fail("Only http and https addresses can be opened: " + url);
        return;
    }
    mLocation = url;
    if (mForm == Form::InProcess) {
        fetch(url, 0);
        return;
    }
    net::navigateToURL(net::URLRequest(url));
    MainLoop::instance().post(runtime::bind(this, [this] {
        if (mDisposed)
            return;
        events::Event complete(events::Event::COMPLETE);
        dispatchEvent(complete);
    }));
}

void StageWebView::fetch(const std::string& url, int hops)
{
    if (mRefresh) {
        utils::clearTimeout(mRefresh);
        mRefresh = 0;
    }
    if (mLoader)
        mLoader->close();
    mLoader = make<net::URLLoader>();
    mLoader->setDataFormat("text");
    net::URLRequest request(url);
    request.setFollowRedirects(false);
    runtime::WeakRef<net::URLLoader> weak = mLoader;
    mLoader->addEventListener(events::Event::COMPLETE, Listener::fn(this, [this, weak, hops] {
        if (auto loader = weak.lock(); loader && loader == mLoader && !mDisposed)
            onPage(loader->data().isString() ? loader->data().asString() : std::string(), hops);
    }));
    mLoader->addEventListener("ioError", Listener::fn(this, [this, weak, hops] {
        auto loader = weak.lock();
        if (!loader || loader != mLoader || mDisposed)
            return;
        std::string target = loader->responseHeader("Location");
        if (loader->status() >= 300 && loader->status() < 400 && !target.empty()) {
            navigate(resolveUrl(mLocation, trim(target)), hops + 1);
            return;
        }
        fail("The page could not be loaded: " + mLocation);
    }));
    mLoader->load(request);
}

void StageWebView::navigate(const std::string& url, int hops)
{
    if (hops > MAX_REDIRECTS) {
        fail("Too many redirects: " + url);
        return;
    }
    if (!webScheme(url)) {
        fail("Only http and https addresses can be opened: " + url);
        return;
    }
    mLocation = url;
    events::Event change(LOCATION_CHANGE);
    dispatchEvent(change);
    // The owner may have closed the view on the new address.
    if (mDisposed)
        return;
    fetch(url, hops);
}

void StageWebView::onPage(const std::string& html, int hops)
{
    mTitle = titleOf(html);
    mText = textOf(html);
    double seconds = 0;
    std::string target;
    bool refresh = metaRefresh(html, seconds, target);
    events::Event complete(events::Event::COMPLETE);
    dispatchEvent(complete);
    // A refresh of the page itself would poll it: the view loads a page once.
    if (mDisposed || !refresh || target.empty())
        return;
    std::string next = resolveUrl(mLocation, target);
    mRefresh = utils::setTimeout(this, [this, next, hops] {
        mRefresh = 0;
        if (!mDisposed)
            navigate(next, hops + 1);
    }, std::max(0.0, seconds) * 1000);
}

void StageWebView::dispose()
{
    mDisposed = true;
    if (mRefresh) {
        utils::clearTimeout(mRefresh);
        mRefresh = 0;
    }
    if (mLoader) {
        mLoader->close();
        mLoader = nullptr;
    }
    setStage(nullptr);
}

std::string StageWebView::resolveUrl(const std::string& base, const std::string& reference)
{
    if (reference.empty())
        return base;
    if (hasScheme(reference))
        return reference;
    auto schemeEnd = base.find("://");
    if (schemeEnd == std::string::npos)
        return reference;
    if (reference.rfind("//", 0) == 0)
        return base.substr(0, schemeEnd + 1) + reference;
    size_t pathStart = base.find('/', schemeEnd + 3);
    std::string origin = pathStart == std::string::npos ? base : base.substr(0, pathStart);
    if (reference[0] == '/')
        return origin + reference;
    std::string path = base.substr(origin.size());
    path = path.substr(0, path.find_first_of("?#"));
    if (reference[0] == '?')
        return origin + path + reference;
    if (reference[0] == '#')
        return base.substr(0, base.find('#')) + reference;
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "/" : path.substr(0, slash + 1);
    return origin + dir + reference;
}

bool StageWebView::metaRefresh(const std::string& html, double& seconds, std::string& url)
{
    std::string low = lower(html);
    for (size_t at = low.find("<meta"); at != std::string::npos; at = low.find("<meta", at + 5)) {
        size_t end = html.find('>', at);
        std::string tag = html.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (lower(attribute(tag, "http-equiv")) != "refresh")
            continue;
        std::string content = decodeEntities(attribute(tag, "content"));
        size_t split = content.find_first_of(";,");
        std::string delay = trim(content.substr(0, split));
        char* stop = nullptr;
        double parsed = std::strtod(delay.c_str(), &stop);
        if (delay.empty() || *stop)
            return false;
        seconds = parsed;
        url.clear();
        if (split != std::string::npos) {
            std::string rest = trim(content.substr(split + 1));
            if (lower(rest.substr(0, 3)) == "url") {
                rest = trim(rest.substr(3));
                if (!rest.empty() && rest[0] == '=')
                    rest = trim(rest.substr(1));
            }
            if (rest.size() >= 2 && (rest[0] == '"' || rest[0] == '\'') && rest.back() == rest[0])
                rest = rest.substr(1, rest.size() - 2);
            url = rest;
        }
        return true;
    }
    return false;
}

}
