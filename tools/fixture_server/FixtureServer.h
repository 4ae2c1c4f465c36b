#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Fault.h"
#include "Reply.h"
#include "Request.h"

namespace fixture {

class World;

// An HTTP server on a loopback port (127.0.0.1 only), running on its own threads for the
// life of the object: the one implementation behind the test servers and the standalone
// fixture server. A request is answered by the first of these that has an answer:
//   1. a fault rule that matches it (which may also spoil the answer found below);
//   2. the script: replies queued by a test, taken in order by the requests they fit;
//   3. a handler registered for its method and path;
//   4. the world (when a world folder is given): the routes of every server the client meets;
//   5. "[]" (or 404 "Not Found", as the options say).
// Unasked messages queued with push() join the next answer that is a JSON list. Every
// request is recorded (the latest KEPT_REQUESTS of them), and logged as one line with
// passwords, tokens and login data masked.
class FixtureServer {
public:
    enum class Unmatched { EmptyList, NotFound };

    struct Options {
        // 0 takes a free port.
        int port = 0;
        // Serves https with a fresh self-signed certificate that no client trusts.
        bool tls = false;
        Unmatched unmatched = Unmatched::EmptyList;
        // The world's folder (fixtures/server); empty for none.
        std::string worldRoot;
        // The release the version file describes; empty for the world's default.
        std::string release;
        // The built resource pack (build/respack), whose files the static route also serves.
        std::string respackDir;
        // Answers POST/GET/DELETE /_fixture/faults (the standalone server turns it on).
        bool controlRoutes = false;
        // Receives each log line as it is written (they are kept for logLines() as well).
        std::function<void(const std::string&)> log;
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit FixtureServer(Options options);
    FixtureServer();
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" ("https://" with TLS), without a trailing "/".
    std::string origin() const;
    std::string url(std::string_view path) const { return origin() + std::string(path); }

    void on(const std::string& method, const std::string& path, Handler handler);
    // A fixed 200 answer.
    void serve(const std::string& method, const std::string& path, std::string body);

    // Scripted answers, taken in order by the requests that fit them. `path` "" fits any
    // request, otherwise a request whose path is it or ends with it ("/cmd.php").
    void replyJson(std::string jsonText, std::string path = {});
    void replyText(std::string body, int status = 200, std::string path = {});
    void replyHang(std::string path = {});
    void replyReset(std::string path = {});
    // Answers the next command request for mod/act with [{mod, act, data}].
    void replyAction(int mod, int act, std::string dataJson);
    // A message {mod, act, data} that the next JSON list answer carries at its end.
    void push(int mod, int act, std::string dataJson);
    // Lets every held request go (answered "[]"), now and from now on.
    void release();
    // Requests that the servers of the process hold back on purpose (a hang or a delay)
    // right now; a released one no longer counts, though its answer may still be on its way.
    static size_t heldRequests();

    void addFault(const Fault& fault);
    // Throws std::invalid_argument for a malformed rule.
    void addFault(const std::string& rule);
    void clearFaults();
    std::vector<Fault> faults() const;

    // The latest KEPT_REQUESTS requests, oldest first: a world that runs for hours holds
    // no more than these. requestCount() counts every request since the start.
    static constexpr size_t KEPT_REQUESTS = 4096;
    std::vector<Request> requests() const;
    size_t requestCount() const;
    // Kept requests whose path ends with the text.
    std::vector<Request> requestsTo(const std::string& pathSuffix) const;
    std::vector<std::string> logLines() const;

    // The world, or null when none was loaded.
    World* world() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// A loopback port with nothing listening (bound, then released).
int unusedLoopbackPort();

}
