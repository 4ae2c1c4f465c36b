#include "runtime/net/URLLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cerrno>
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/StorageWrites.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::net {

using events::Event;
using events::HTTPStatusEvent;
using events::IOErrorEvent;
using events::ProgressEvent;
using events::SecurityErrorEvent;

namespace {

// A reply body kept in fixed blocks, so growing it never copies what came before: a turn of
// the loop spends only the time of the bytes it received. Joined once, at the end.
class Body {
public:
    static constexpr size_t BLOCK = size_t(1) << 20;

    size_t size() const { return mSize; }
    void append(const char* data, size_t count)
    {
        while (count > 0) {
            if (mBlocks.empty() || mBlocks.back().size() == BLOCK) {
                mBlocks.emplace_back();
                mBlocks.back().reserve(BLOCK);
            }
            std::string& last = mBlocks.back();
            size_t n = std::min(count, BLOCK - last.size());
            last.append(data, n);
            data += n;
            count -= n;
            mSize += n;
        }
    }
    // Moves the bytes into one container, freeing each block once copied.
    template <class Container>
    Container take()
    {
        Container out;
        out.reserve(mSize);
        for (auto& block : mBlocks) {
            out.insert(out.end(), block.begin(), block.end());
            std::string().swap(block);
        }
        mBlocks.clear();
        mSize = 0;
        return out;
    }

private:
    std::vector<std::string> mBlocks;
    size_t mSize = 0;
};

}

struct URLLoader::Transfer {
    URLLoader* loader = nullptr;
    // A loader in flight stays alive until its last event is out.
    Ref<Object> keepAlive;
    std::weak_ptr<const void> token;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;
    bool isFile = false;
    // A failure found before any transfer starts (bad address), reported on the next poll.
    const char* earlyFailure = nullptr;

    Body received;
    // Bytes of the body so far, in memory or in the body file.
    size_t count = 0;
    int bodyFd = -1;
    size_t maxBody = URLLoader::DEFAULT_MAX_BODY_SIZE;
    double total = 0;
    size_t reported = 0;
    bool opened = false;
    bool statusKnown = false;
    bool statusReported = false;
    bool done = false;
    CURLcode result = CURLE_OK;

    ~Transfer()
    {
        closeBodyFile();
        if (easy)
            curl_easy_cleanup(easy);
        if (headers)
            curl_slist_free_all(headers);
    }
    void closeBodyFile()
    {
        if (bodyFd >= 0)
            ::close(bodyFd);
        bodyFd = -1;
    }
    // The errno of a failed write or open of the body file, so a full storage is told apart.
    int bodyFileError = 0;
    bool write(const char* data, size_t size)
    {
        bodyFileError = filesystem::writeAll(bodyFd, data, size);
        return bodyFileError == 0;
    }
};

namespace {

using Transfer = URLLoader::Transfer;

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    if (!t->statusKnown && t->easy) {
        // The first body byte belongs to the final response, after any redirects.
        t->statusKnown = true;
        curl_off_t length = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        t->total = length > 0 ? static_cast<double>(length) : 0;
        // A declared length past the cap is refused before any of the body is kept.
        if (length > 0 && static_cast<uint64_t>(length) > t->maxBody)
            return 0;
    }
    // A body past the cap aborts the transfer (a short count), which ends as an I/O error.
    size_t bytes = size * count;
    if (bytes > t->maxBody - std::min(t->count, t->maxBody))
        return 0;
    if (t->bodyFd >= 0) {
        if (!t->write(data, bytes))
            return 0;
    } else {
        t->received.append(data, bytes);
    }
    t->count += bytes;
    return bytes;
}

}

// Owns the one curl multi handle; the main loop polls it while transfers are active, so
// every callback into game code starts from the loop.
class CurlPump {
public:
    static CurlPump& instance()
    {
        // Never destroyed: transfers may still be listed when static destructors run.
        static CurlPump* pump = new CurlPump;
        return *pump;
    }

    void add(const std::shared_ptr<Transfer>& t)
    {
        if (t->easy)
            curl_multi_add_handle(mMulti, t->easy);
        mActive.push_back(t);
        sActive = mActive.size();
        if (!mPollerId)
            mPollerId = MainLoop::instance().addPoller([this] { poll(); });
    }

    void remove(Transfer* t)
    {
        auto it = std::find_if(mActive.begin(), mActive.end(), [t](const auto& a) { return a.get() == t; });
        if (it == mActive.end())
            return;
        if (t->easy)
            curl_multi_remove_handle(mMulti, t->easy);
        mActive.erase(it);
        sActive = mActive.size();
        if (mActive.empty() && mPollerId) {
            MainLoop::instance().removePoller(mPollerId);
            mPollerId = 0;
        }
    }

    bool contains(const Transfer* t) const
    {
        return std::any_of(mActive.begin(), mActive.end(), [t](const auto& a) { return a.get() == t; });
    }

    // Readable without making the pump.
    static inline size_t sActive = 0;

private:
    CurlPump()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
    }

    void poll()
    {
        int running = 0;
        curl_multi_perform(mMulti, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(mMulti, &queued)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<Transfer*>(priv);
            if (t) {
                t->done = true;
                t->result = msg->data.result;
            }
        }
        auto snapshot = mActive;
        for (auto& t : snapshot) {
            if (contains(t.get()))
                deliver(t);
        }
    }

    void deliver(const std::shared_ptr<Transfer>& t);

    CURLM* mMulti = nullptr;
    std::vector<std::shared_ptr<Transfer>> mActive;
    uint32_t mPollerId = 0;
};

namespace {

bool hasScheme(std::string_view url, std::string_view scheme)
{
    return url.size() > scheme.size()
        && std::equal(scheme.begin(), scheme.end(), url.begin(),
            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// True when the text starts with "scheme:" (letters, digits, "+-." after a letter).
bool startsWithScheme(std::string_view url)
{
    size_t i = 0;
    while (i < url.size() && (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        ++i;
    return i > 0 && i < url.size() && url[i] == ':' && std::isalpha(static_cast<unsigned char>(url[0]));
}

std::string bodyOf(const Value& data)
{
    if (auto vars = data.as<URLVariables>())
        return vars->toString();
    if (auto bytes = data.as<utils::ByteArray>())
        return std::string(bytes->bytes().begin(), bytes->bytes().end());
    return data.isNullish() ? std::string() : data.toString();
}

void configure(Transfer& t, const URLRequest& request, double timeoutMs)
{
    bool post = request.method() == URLRequestMethod::POST;
    const Value& data = request.data();
    if (!post && !data.isNullish() && !data.as<utils::ByteArray>() && !t.isFile) {
        std::string query = bodyOf(data);
        if (!query.empty())
            t.url += (t.url.find('?') == std::string::npos ? "?" : "&") + query;
    }

    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may redirect to another web address, never to a local file.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects() ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a reply whose declared length passes the cap as soon as its headers arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<uint64_t>(t.maxBody, INT64_MAX)));
    if (timeoutMs > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(timeoutMs, 2.0e9)));

    if (post && !t.isFile) {
        // On a reused connection that dies before any reply byte the transport quietly sends
        // the request again on a new one, though the server may have taken and acted on it
        // (a charge credited twice). A POST is never written on a reused connection, so it is
        // never sent twice; its connection is closed after it rather than left idle in the pool.
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        t.body = bodyOf(data);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        t.headers = curl_slist_append(t.headers, ("Content-Type: " + request.contentType()).c_str());
        // No "Expect: 100-continue" round trip before larger bodies.
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    for (const auto& [name, value] : request.requestHeaders()) {
        std::string line = name + ": " + value;
        bool sound = !name.empty() && name.find(':') == std::string::npos && line.find_first_of("\r\n") == std::string::npos;
        if (sound)
            t.headers = curl_slist_append(t.headers, line.c_str());
    }
    if (t.headers)
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

std::vector<std::pair<std::string, std::string>> responseHeadersOf(CURL* easy)
{
    std::vector<std::pair<std::string, std::string>> headers;
    for (curl_header* h = nullptr; (h = curl_easy_nextheader(easy, CURLH_HEADER, -1, h));)
        headers.emplace_back(h->name, h->value);
    return headers;
}

// The request could not have reached the server: no connection was made, or nothing of the
// request was written. An answer without a status line is reported as an unsupported protocol
// too, after the whole request went out, so that code alone proves nothing.
bool neverSent(Transfer& t)
{
    switch (t.result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_URL_MALFORMAT:
        return true;
    default:
        break;
    }
    curl_off_t sent = 0;
    long requestSize = 0;
    curl_easy_getinfo(t.easy, CURLINFO_REQUEST_SIZE, &requestSize);
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    return requestSize == 0 && sent == 0;
}

}

// Each step checks the generation after dispatching: a listener may have closed the loader
// or started another load, and then nothing more of this transfer is delivered.
void CurlPump::deliver(const std::shared_ptr<Transfer>& t)
{
    if (t->token.expired()) {
        remove(t.get());
        return;
    }
    URLLoader* loader = t->loader;
    Ref<Object> hold = t->keepAlive;
    auto current = [&] { return loader->mTransfer == t; };

    if (t->earlyFailure) {
        remove(t.get());
        loader->mTransfer.reset();
        loader->fail(t->earlyFailure, std::string_view(t->earlyFailure) == SecurityErrorEvent::SECURITY_ERROR ? 2048 : 2032, false);
        return;
    }
    if (!t->opened) {
        t->opened = true;
        Event open(Event::OPEN);
        loader->dispatchEvent(open);
        if (!current())
            return;
    }
    if (t->done && t->easy)
        t->statusKnown = true;
    if (t->statusKnown && !t->statusReported && !t->isFile && (!t->done || t->result == CURLE_OK)) {
        t->statusReported = true;
        long code = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        loader->mStatus = static_cast<int>(code);
        HTTPStatusEvent status(HTTPStatusEvent::HTTP_STATUS, loader->mStatus);
        loader->dispatchEvent(status);
        if (!current())
            return;
    }
    if (t->count > t->reported) {
        t->reported = t->count;
        loader->mBytesLoaded = static_cast<double>(t->reported);
        loader->mBytesTotal = std::max(t->total, loader->mBytesLoaded);
        ProgressEvent progress(ProgressEvent::PROGRESS, loader->mBytesLoaded, loader->mBytesTotal);
        loader->dispatchEvent(progress);
        if (!current())
            return;
    }
    if (!t->done)
        return;

    remove(t.get());
    loader->mTransfer.reset();
    t->closeBodyFile();
    if (t->bodyFileError)
        loader->mBodyFileError = t->bodyFileError;
    if (t->easy && !t->isFile)
        loader->mResponseHeaders = responseHeadersOf(t->easy);
    if (t->result != CURLE_OK) {
        loader->mPartialBody = t->received.take<std::string>();
        loader->fail(IOErrorEvent::IO_ERROR, 2032, !neverSent(*t));
        return;
    }
    bool ok = t->isFile || (loader->mStatus >= 200 && loader->mStatus < 300);
    const std::string& format = loader->mDataFormat;
    try {
        if (format == URLLoaderDataFormat::BINARY)
            loader->mData = make<utils::ByteArray>(t->received.take<std::vector<uint8_t>>());
        else if (format == URLLoaderDataFormat::VARIABLES && ok)
            loader->mData = make<URLVariables>(t->received.take<std::string>());
        else
            loader->mData = t->received.take<std::string>();
    } catch (const Error& e) {
        // A reply that is not a variables text is a failed load, not a thrown error.
        IOErrorEvent event(IOErrorEvent::IO_ERROR, e.message(), e.errorID());
        loader->mRequestSent = true;
        loader->dispatchEvent(event);
        return;
    }
    if (!ok) {
        loader->fail(IOErrorEvent::IO_ERROR, 2032, true);
        return;
    }
    Event complete(Event::COMPLETE);
    loader->dispatchEvent(complete);
}

size_t URLLoader::transfersInFlight() { return CurlPump::sActive; }

std::string URLLoader::responseHeader(std::string_view name) const
{
    auto same = [&](const std::string& other) {
        return other.size() == name.size()
            && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
    };
    for (const auto& [key, value] : mResponseHeaders)
        if (same(key))
            return value;
    return {};
}

URLLoader::URLLoader(const Ref<URLRequest>& request)
{
    if (request)
        load(*request);
}

URLLoader::~URLLoader()
{
    if (mTransfer)
        CurlPump::instance().remove(mTransfer.get());
}

void URLLoader::load(const Ref<URLRequest>& request)
{
    if (!request)
        throw TypeError("Error #2007: Parameter request must be non-null.", 2007);
    load(*request);
}

void URLLoader::load(const URLRequest& request)
{
    close();
    auto t = std::make_shared<Transfer>();
    t->loader = this;
    t->keepAlive = selfRef();
    t->token = lifetimeToken();
    t->maxBody = mBodyLimit > 0 ? std::min(mBodyLimit, maxBodySize()) : maxBodySize();
    mUrl = request.url();
    mResponseHeaders.clear();
    mPartialBody.clear();
    mBytesLoaded = mBytesTotal = 0;
    mRequestSent = false;
    mBodyFileError = 0;
    mStatus = 0;

    std::string url = request.url();
    if (url.empty()) {
        t->earlyFailure = IOErrorEvent::IO_ERROR;
    } else if (!startsWithScheme(url)) {
        // A relative address names a packaged file, as on the platform.
        try {
            url = filesystem::File::applicationDirectory()->resolvePath(url)->url();
        } catch (const Error&) {
            t->earlyFailure = IOErrorEvent::IO_ERROR;
        }
    } else if (!hasScheme(url, "http:") && !hasScheme(url, "https:") && !hasScheme(url, "file:")) {
        t->earlyFailure = SecurityErrorEvent::SECURITY_ERROR;
    }
    if (!t->earlyFailure && !mBodyFile.empty()) {
        t->bodyFd = ::open(mBodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (t->bodyFd < 0) {
            t->earlyFailure = IOErrorEvent::IO_ERROR;
            mBodyFileError = errno;
        }
    }
    if (!t->earlyFailure) {
        t->url = url;
        t->isFile = hasScheme(url, "file:");
        t->easy = curl_easy_init();
        if (t->easy)
            configure(*t, request, mTimeout);
        else
            t->earlyFailure = IOErrorEvent::IO_ERROR;
    }
    mTransfer = t;
    CurlPump::instance().add(t);
}

void URLLoader::close()
{
    if (!mTransfer)
        return;
    auto t = std::move(mTransfer);
    CurlPump::instance().remove(t.get());
    t->closeBodyFile();
    mPartialBody = t->received.take<std::string>();
    if (t->easy && !t->isFile)
        mResponseHeaders = responseHeadersOf(t->easy);
    // The loader may be held only by its transfer; keep it until close() returns.
    Ref<Object> hold = std::move(t->keepAlive);
}

void URLLoader::fail(const std::string& eventType, int errorID, bool requestSent)
{
    mRequestSent = requestSent;
    if (eventType == SecurityErrorEvent::SECURITY_ERROR) {
        SecurityErrorEvent event(SecurityErrorEvent::SECURITY_ERROR,
            "Error #2048: Security sandbox violation: cannot load data from " + mUrl + ".", errorID);
        dispatchEvent(event);
        return;
    }
    IOErrorEvent event(IOErrorEvent::IO_ERROR, "Error #2032: Stream Error. URL: " + mUrl, errorID);
    dispatchEvent(event);
}

}
