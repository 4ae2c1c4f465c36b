#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/net/URLRequest.h"

namespace runtime::net {

// Loads a URL (http, https, or a local file) in the background. Events, in order: "open",
// "httpStatus" (HTTPStatusEvent, not for files), "progress" (ProgressEvent) as data
// arrives, then "complete" or "ioError" ("Error #2032: Stream Error. URL: ...", id 2032).
// A status outside 2xx is an "ioError" after its "httpStatus". An address whose scheme is
// not http, https or file is a "securityError". Events come from the main loop, never from
// inside load(); after close() none come. Server certificates are always verified.
// A POST is sent at most once: it goes on a connection of its own, and one that breaks
// before the reply ends the load with "ioError" (requestSent() true), never with a resend.
class URLLoader : public events::EventDispatcher {
public:
    explicit URLLoader(const Ref<URLRequest>& request = nullptr);
    ~URLLoader() override;

    std::string className() const override { return "runtime.net::URLLoader"; }

    // "text" (a string), "binary" (a ByteArray) or "variables" (URLVariables).
    const std::string& dataFormat() const { return mDataFormat; }
    void setDataFormat(std::string format) { mDataFormat = std::move(format); }
    const Value& data() const { return mData; }
    void setData(Value data) { mData = std::move(data); }
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }

    // Milliseconds a transfer may take before it ends with "ioError"; 0 (the default) is none.
    // The largest body a load accepts (bytes, a setting); a longer reply fails with an I/O
    // error instead of growing memory without end.
    static constexpr size_t DEFAULT_MAX_BODY_SIZE = size_t(256) << 20;
    static size_t maxBodySize() { return sMaxBodySize; }
    static void setMaxBodySize(size_t bytes) { sMaxBodySize = bytes; }
    // What this loader's replies may hold at most, below the process-wide cap: a caller that
    // expects small replies says so, and a body without a declared length stops there instead
    // of at the cap. 0 (the default) leaves only the cap. Read when a load starts.
    // MESSAGE_BODY_LIMIT suits the answer of a call (a few MB), not a file download.
    static constexpr size_t MESSAGE_BODY_LIMIT = size_t(8) << 20;
    size_t bodyLimit() const { return mBodyLimit; }
    void setBodyLimit(size_t bytes) { mBodyLimit = bytes; }

    // A file the body is written to as it arrives, in place of memory, so a download of any
    // size holds only the piece in hand. The file is made (or emptied) when a load starts and
    // holds what arrived, also after a failure or close(); data() then holds no bytes and
    // partialBody() stays empty. A failed write ends the transfer with "ioError". "" (the
    // default) keeps the body in memory. Read when a load starts.
    const std::string& bodyFile() const { return mBodyFile; }
    void setBodyFile(std::string path) { mBodyFile = std::move(path); }
    // After an "ioError": the errno of the body file's failed open or write (ENOSPC when the
    // storage is full), 0 when the file took every byte.
    int bodyFileError() const { return mBodyFileError; }

    // Transfers started and not yet ended by their last event or close(), process-wide.
    static size_t transfersInFlight();

    double timeout() const { return mTimeout; }
    void setTimeout(double ms) { mTimeout = ms; }

    // Starts a transfer; one already running is closed first. The request is read now, so
    // it may be changed and reused right after.
    void load(const URLRequest& request);
    void load(const Ref<URLRequest>& request);
    // Cancels the transfer; nothing more is dispatched for it. Nothing when idle.
    void close();

    // After an "ioError": whether any of the request may have reached the server. False
    // when the host was not resolved, the connection was refused, or the failure came before
    // the request was written, so repeating it cannot repeat its effect.
    bool requestSent() const { return mRequestSent; }
    // After an "httpStatus": the last status received (0 for none).
    int status() const { return mStatus; }
    // Once the transfer ended: a header of the final response ("" when it had none of that
    // name, matched without regard to case).
    std::string responseHeader(std::string_view name) const;
    // The body bytes that arrived before the transfer failed or was closed, so a caller may
    // ask for the rest with a range request; empty after a complete load.
    const std::string& partialBody() const { return mPartialBody; }

    struct Transfer;

private:
    friend class CurlPump;
    void fail(const std::string& eventType, int errorID, bool requestSent);

    std::string mDataFormat = URLLoaderDataFormat::TEXT;
    Value mData;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    double mTimeout = 0;
    static inline size_t sMaxBodySize = DEFAULT_MAX_BODY_SIZE;
    size_t mBodyLimit = 0;
    std::string mBodyFile;
    int mBodyFileError = 0;
    bool mRequestSent = false;
    int mStatus = 0;
    std::vector<std::pair<std::string, std::string>> mResponseHeaders;
    std::string mPartialBody;
    std::string mUrl;
    std::shared_ptr<Transfer> mTransfer;
};

}
