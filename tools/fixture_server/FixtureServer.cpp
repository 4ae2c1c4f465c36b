/*
 * Runs a loopback HTTP or HTTPS server whose answers can be scripted, spoiled or held back.
 * Impl::handle() records and logs a request, answer() finds its reply and applies the matching
 * fault rules, and handle() then sends the reply, stalls or drops the connection. Request threads
 * and the public methods share the queues, rules and records under one mutex. It is not recursive,
 * so code that holds it must not call log(), outerFaults() or another method that locks. Held
 * requests sleep until release(), which the destructor calls before it stops the server.
 */
#include "FixtureServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "RequestLog.h"
#include "World.h"

namespace fixture {

namespace {

// Once this many lines are kept, later ones reach the Options::log callback alone; unlike the kept
// requests, it is the oldest lines that stay.
constexpr size_t MAX_LOG_LINES = 20000;
constexpr size_t MAX_BODY = 16 * 1024 * 1024;

// Requests held on purpose (a hang, a delay) by every server of the process.
std::atomic<size_t> gHeld = 0;

// A fresh key and a certificate for 127.0.0.1 signed by that key.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with the signature by its own key makes
    // the certificate self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references by now, so these two are given back on the
    // failure path as well.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid())
        throw std::runtime_error("fixture server: TLS set-up failed");
    return server;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Looks at the outer characters instead of parsing: "[]" and "[1,2]" pass, while a list followed
// by a newline does not.
bool isJsonList(const std::string& body) { return body.size() >= 2 && body.front() == '[' && body.back() == ']'; }

// The module action of a command request; -1, -1 for anything else (or a malformed query).
std::pair<int, int> moduleAction(const Request& request)
{
    if (!endsWith(request.path, "cmd.php"))
        return { -1, -1 };
    // stoi throws for an empty, non-numeric or overflowing id; the catch turns that into -1, -1,
    // so a bad query counts as no module action rather than as an error.
    try {
        size_t used = 0;
        std::string mod = request.queryValue("moduleId"), act = request.queryValue("actId");
        int m = std::stoi(mod, &used);
        // stoi stops at the first character that is no digit and would read "2x" as 2; comparing
        // the length used refuses it.
        if (used != mod.size())
            return { -1, -1 };
        int a = std::stoi(act, &used);
        if (used != act.size())
            return { -1, -1 };
        return { m, a };
    } catch (const std::exception&) {
        return { -1, -1 };
    }
}

}

struct FixtureServer::Impl {
    // A queued reply and the requests it fits: a module action when mod is not negative, otherwise
    // a path suffix, where an empty path fits any request.
    struct Scripted {
        Reply reply;
        std::string path;
        int mod = -1;
        int act = -1;
    };

    Options options;
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<World> world;
    std::thread thread;
    int port = 0;

    // Guards the members below it. options, world and port are set in the constructor before the
    // listening thread starts, and are read without the lock.
    mutable std::mutex mutex;
    std::condition_variable released;
    // Never goes back to false: after release() later hangs and delays no longer wait either.
    bool releaseAll = false;
    // This server's share of gHeld, so that release() can subtract exactly what this object added.
    size_t held = 0;
    std::deque<Scripted> script;
    std::vector<std::string> pushes;
    std::vector<std::pair<std::pair<std::string, std::string>, Handler>> handlers;
    std::vector<Fault> faults;
    // The latest KEPT_REQUESTS; requestTotal counts every one.
    std::deque<Request> requests;
    size_t requestTotal = 0;
    std::vector<std::string> logLines;

    void log(const std::string& line)
    {
        {
            std::lock_guard lock(mutex);
            if (logLines.size() < MAX_LOG_LINES)
                logLines.push_back(line);
        }
        // Called without the lock, so the callback may use the server's public methods. Calls from
        // several request threads can overlap.
        if (options.log)
            options.log(line);
    }

    std::string origin() const { return (options.tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port); }

    static Request record(const httplib::Request& in)
    {
        Request seen;
        seen.method = in.method;
        seen.path = in.path;
        seen.target = in.target;
        size_t q = in.target.find('?');
        // The target still holds the query as it was sent: "/cmd.php?moduleId=2" gives
        // "moduleId=2".
        if (q != std::string::npos)
            seen.rawQuery = in.target.substr(q + 1);
        seen.query = parsePairs(seen.rawQuery);
        seen.body = in.body;
        for (const auto& [name, value] : in.headers)
            seen.headers.emplace(name, value);
        if (in.get_header_value("Content-Type").find("x-www-form-urlencoded") != std::string::npos)
            seen.form = parsePairs(in.body);
        return seen;
    }

    // The faults that hold for this request; counted ones are used up.
    std::vector<Fault> takeFaults(const Request& request)
    {
        auto [mod, act] = moduleAction(request);
        std::vector<Fault> found;
        // Matching and counting share one lock, so two simultaneous requests cannot both take the
        // last use of a rule.
        std::lock_guard lock(mutex);
        for (auto it = faults.begin(); it != faults.end();) {
            if (!it->matches(request.path, mod, act)) {
                ++it;
                continue;
            }
            found.push_back(*it);
            // A rule with remaining 1 is copied above, drops to 0 and is erased. A rule with -1
            // fails the first test, so its count never changes.
            if (it->remaining > 0 && --it->remaining == 0)
                it = faults.erase(it);
            else
                ++it;
        }
        return found;
    }

    std::optional<Reply> takeScripted(const Request& request)
    {
        auto [mod, act] = moduleAction(request);
        std::lock_guard lock(mutex);
        for (auto it = script.begin(); it != script.end(); ++it) {
            // Entries that do not fit stay queued for later requests, so a reply for "/cmd.php"
            // does not block one behind it that fits the present path.
            bool fits = it->mod >= 0 ? it->mod == mod && it->act == act : it->path.empty() || endsWith(request.path, it->path);
            if (fits) {
                Reply reply = it->reply;
                script.erase(it);
                return reply;
            }
        }
        return std::nullopt;
    }

    std::optional<Reply> fromHandler(const Request& request)
    {
        // Copied under the lock and called after it is dropped, so a handler may call back into
        // the server or take its time without holding up other requests.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            for (auto& [key, h] : handlers) {
                if (key.first == request.method && key.second == request.path)
                    handler = h;
            }
        }
        if (!handler)
            return std::nullopt;
        return handler(request);
    }

    // GET lists the rules in the form that Fault::parse() reads, DELETE drops them, and other
    // methods take new rules from the body.
    Reply control(const Request& request)
    {
        if (request.method == "GET") {
            std::string text;
            for (const auto& fault : outerFaults())
                text += fault.text() + "\n";
            return Reply::text(text);
        }
        if (request.method == "DELETE") {
            std::lock_guard lock(mutex);
            faults.clear();
            return Reply::text("cleared\n");
        }
        // One rule a line; "clear" drops the rules set so far.
        std::vector<Fault> parsed;
        bool clear = false;
        size_t pos = 0;
        // The end of the body also ends a line. A last line without a newline sets pos to size +
        // 1, which stops the loop; an empty body gives one empty line, which is skipped.
        while (pos <= request.body.size()) {
            size_t end = request.body.find('\n', pos);
            if (end == std::string::npos)
                end = request.body.size();
            std::string line = request.body.substr(pos, end - pos);
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            pos = end + 1;
            if (line.empty())
                continue;
            if (line == "clear") {
                clear = true;
                // Rules given earlier in the same body go too: "a", "clear", "b" on three lines
                // would leave just b.
                parsed.clear();
                continue;
            }
            try {
                parsed.push_back(Fault::parse(line));
            } catch (const std::invalid_argument& e) {
                // Nothing has been applied at this point, so one bad line refuses the whole body
                // and leaves the current rules as they were.
                return Reply::text(std::string(e.what()) + "\n", 400);
            }
        }
        // Clearing and adding happen under one lock, so no request sees the moment between the old
        // rules and the new ones.
        std::lock_guard lock(mutex);
        if (clear)
            faults.clear();
        faults.insert(faults.end(), parsed.begin(), parsed.end());
        return Reply::text("ok\n");
    }

    std::vector<Fault> outerFaults() const
    {
        std::lock_guard lock(mutex);
        return faults;
    }

    Reply answer(const Request& request)
    {
        // Comes before the fault rules are taken, so a rule such as "*:drop" can still be listed
        // and cleared through this route, and using the route does not count against a rule.
        if (options.controlRoutes && request.path == "/_fixture/faults")
            return control(request);
        std::vector<Fault> spoilers = takeFaults(request);
        World::VersionFaults versionFaults;
        // The version file describes an archive as a cut rule will send it (without using the rule up).
        versionFaults.cutAt = [this](const std::string& path) {
            // -1 means that no cut rule matches the path. The rules are read through
            // outerFaults(), which copies them under the lock, since answer() does not hold it.
            long at = -1;
            for (const auto& fault : outerFaults()) {
                if (fault.kind == Fault::Kind::Cut && fault.matches(path, -1, -1))
                    at = fault.value;
            }
            return at;
        };
        // These three kinds act while the world composes its answer, so they change nothing when a
        // scripted reply or a handler answers first.
        for (const auto& fault : spoilers) {
            versionFaults.badSize |= fault.kind == Fault::Kind::BadSize;
            versionFaults.badMd5 |= fault.kind == Fault::Kind::BadMd5;
            if (fault.kind == Fault::Kind::File)
                versionFaults.staticFile = fault.file;
        }
        std::optional<Reply> reply = takeScripted(request);
        if (!reply)
            reply = fromHandler(request);
        if (!reply && world)
            reply = world->answer(request, origin(), versionFaults, [this](const std::string& line) { log(line); });
        if (!reply) {
            if (options.unmatched == Unmatched::NotFound)
                reply = Reply { Reply::Kind::Body, 404, "Not Found", "text/plain" };
            else
                reply = Reply::text("[]");
        }
        // Pushed messages join before the faults apply, so a cut or status rule spoils them
        // together with the answer that carries them, and they are not sent again.
        joinPushes(*reply);
        for (const auto& fault : spoilers)
            spoil(*reply, fault);
        return *reply;
    }

    void joinPushes(Reply& reply)
    {
        std::lock_guard lock(mutex);
        // A reply that is not a JSON list leaves the messages queued for a later one.
        if (reply.kind != Reply::Kind::Body || pushes.empty() || !isJsonList(reply.body))
            return;
        std::string joined;
        for (const auto& p : pushes)
            joined += (joined.empty() ? "" : ",") + p;
        std::string inner = reply.body.substr(1, reply.body.size() - 2);
        // Decides whether a comma is needed: "[1]" with a pushed P becomes "[1,P]", while "[ ]"
        // becomes "[P]".
        bool empty = inner.find_first_not_of(" \t\r\n") == std::string::npos;
        reply.body = "[" + (empty ? joined : inner + "," + joined) + "]";
        pushes.clear();
    }

    void spoil(Reply& reply, const Fault& fault)
    {
        switch (fault.kind) {
        case Fault::Kind::Delay:
            // Delays add up: rules of 100 and 200 on one request hold it 300 milliseconds longer.
            reply.delayMs += static_cast<int>(fault.value);
            break;
        case Fault::Kind::Hang:
            reply.kind = Reply::Kind::Hang;
            break;
        case Fault::Kind::Drop:
            reply.kind = Reply::Kind::Reset;
            break;
        case Fault::Kind::NotJson:
            reply = Reply::text("<html><body>fixture: not JSON</body></html>");
            break;
        case Fault::Kind::Status:
            reply.kind = Reply::Kind::Body;
            reply.status = static_cast<int>(fault.value);
            reply.body = "fixture: status " + std::to_string(fault.value);
            reply.contentType = "text/plain";
            break;
        case Fault::Kind::Cut:
            // Only ever shortens: with cut=100 a body of 250 bytes becomes 100, and one of 80
            // stays as it is, where a bare resize would pad it with zero bytes.
            if (reply.body.size() > static_cast<size_t>(fault.value))
                reply.body.resize(static_cast<size_t>(fault.value));
            break;
        // Already passed to the world by answer(), before the reply existed.
        case Fault::Kind::BadSize:
        case Fault::Kind::BadMd5:
        case Fault::Kind::File:
            break;
        }
    }

    // Blocks the calling request thread for delayMs milliseconds or until release(), whichever
    // comes first; 0 waits for release() alone. The lock is given up while the thread sleeps, so
    // other requests go on.
    void waitForRelease(int delayMs)
    {
        std::unique_lock lock(mutex);
        if (releaseAll)
            return;
        // Counted until the wait ends; release() takes every held request off at once, so
        // the count never shows one released that its thread has not woken for yet.
        ++held;
        ++gHeld;
        if (delayMs > 0)
            released.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return releaseAll; });
        else
            released.wait(lock, [this] { return releaseAll; });
        // Still false means that the time ran out, so the thread takes itself off the counts.
        // After a release they are already reduced, and subtracting again would wrap these
        // unsigned numbers.
        if (!releaseAll) {
            --held;
            --gHeld;
        }
    }

    void handle(const httplib::Request& in, httplib::Response& out)
    {
        Request request = record(in);
        {
            // Recorded before it is answered, so requests() shows a request that is still being
            // held.
            std::lock_guard lock(mutex);
            requests.push_back(request);
            ++requestTotal;
            if (requests.size() > KEPT_REQUESTS)
                requests.pop_front();
        }
        log(describeRequest(request));
        Reply reply;
        try {
            reply = answer(request);
        } catch (const std::exception& e) {
            log(std::string("error answering: ") + e.what());
            reply = Reply::text("[]");
        }
        // Waits before the kind is looked at, so a delay also comes before a hang or a dropped
        // connection.
        if (reply.delayMs > 0)
            waitForRelease(reply.delayMs);
        switch (reply.kind) {
        case Reply::Kind::Hang:
            waitForRelease(0);
            out.status = 200;
            out.set_content("[]", "application/json");
            return;
        case Reply::Kind::Reset:
            // A provider that fails at once makes the server drop the connection.
            out.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        case Reply::Kind::Body:
            break;
        }
        out.status = reply.status;
        if (!reply.location.empty())
            out.set_header("Location", reply.location);
        // Announces the full length but sends just the first stallAfter bytes. A limit at or
        // beyond the end of the body leaves nothing to withhold, and the reply goes out normally.
        if (reply.stallAfter >= 0 && static_cast<size_t>(reply.stallAfter) < reply.body.size()) {
            // The provider runs after this function has returned and reply is gone, so the lambda
            // shares ownership of the body.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            size_t sent = static_cast<size_t>(reply.stallAfter);
            out.set_content_provider(body->size(), reply.contentType.c_str(), [this, body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                // With 1000 bytes and stallAfter 300, the call at offset 0 writes 300; the next,
                // at offset 300, waits for release() and then fails, which drops the connection.
                // The other 700 bytes are never sent.
                if (offset < sent)
                    return sink.write(body->data() + offset, sent - offset);
                waitForRelease(0);
                return false;
            });
            return;
        }
        out.set_content(reply.body, reply.contentType.c_str());
    }
};

FixtureServer::FixtureServer() : FixtureServer(Options {}) { }

FixtureServer::FixtureServer(Options options) : mImpl(std::make_unique<Impl>())
{
    mImpl->options = std::move(options);
    if (!mImpl->options.worldRoot.empty()) {
        mImpl->world = std::make_unique<World>(
            World::Options { mImpl->options.worldRoot, mImpl->options.release, mImpl->options.respackDir });
    }
    mImpl->server = mImpl->options.tls ? selfSignedServer() : std::make_unique<httplib::Server>();
    auto& server = *mImpl->server;
    // Holds a plain pointer to Impl, which stays valid because the destructor joins the listening
    // thread before Impl is destroyed.
    auto handler = [impl = mImpl.get()](const httplib::Request& in, httplib::Response& out) { impl->handle(in, out); };
    // One request per connection, so stopping never waits out a keep-alive. The wait for the
    // first request's bytes must not be zero: under load they arrive after the accept.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(5);
    server.set_payload_max_length(MAX_BODY);
    // Catches what gets past the try block in handle(), such as an exception not derived from
    // std::exception.
    server.set_exception_handler([impl = mImpl.get()](const httplib::Request&, httplib::Response& out, std::exception_ptr) {
        impl->log("error: a handler failed");
        out.status = 200;
        out.set_content("[]", "text/plain");
    });
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    // Binding happens here and not on the thread, so a failure throws to the caller and port() is
    // known when the constructor returns.
    if (mImpl->options.port == 0) {
        mImpl->port = server.bind_to_any_port("127.0.0.1");
    } else if (server.bind_to_port("127.0.0.1", mImpl->options.port)) {
        mImpl->port = mImpl->options.port;
    }
    // Covers both ways of failing: a refused fixed port leaves the initial 0, and bind_to_any_port
    // returns a negative number.
    if (mImpl->port <= 0)
        throw std::runtime_error("fixture server: cannot bind a loopback port");
    mImpl->thread = std::thread([impl = mImpl.get()] { impl->server->listen_after_bind(); });
    // stop() only reaches a server whose loop runs; wait for it so nothing can stop it early.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FixtureServer::~FixtureServer()
{
    // Must come first: a request held by a hang would otherwise keep its thread waiting, and the
    // join below would not return.
    release();
    mImpl->server->stop();
    if (mImpl->thread.joinable())
        mImpl->thread.join();
}

int FixtureServer::port() const { return mImpl->port; }

std::string FixtureServer::origin() const { return mImpl->origin(); }

void FixtureServer::on(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(mImpl->mutex);
    // Registering the same method and path again replaces the earlier handler; the path is
    // compared whole, not as a pattern.
    for (auto& entry : mImpl->handlers) {
        if (entry.first == std::make_pair(method, path)) {
            entry.second = std::move(handler);
            return;
        }
    }
    mImpl->handlers.push_back({ { method, path }, std::move(handler) });
}

void FixtureServer::serve(const std::string& method, const std::string& path, std::string body)
{
    on(method, path, [body = std::move(body)](const Request&) { return Reply::text(body); });
}

void FixtureServer::replyJson(std::string jsonText, std::string path)
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->script.push_back({ Reply::text(std::move(jsonText)), std::move(path) });
}

void FixtureServer::replyText(std::string body, int status, std::string path)
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->script.push_back({ Reply::text(std::move(body), status), std::move(path) });
}

void FixtureServer::replyHang(std::string path)
{
    std::lock_guard lock(mImpl->mutex);
    // The status and body given here are not used: handle() answers a released hang with its own
    // 200 and "[]".
    mImpl->script.push_back({ Reply { Reply::Kind::Hang, 0, {} }, std::move(path) });
}

void FixtureServer::replyReset(std::string path)
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->script.push_back({ Reply { Reply::Kind::Reset, 0, {} }, std::move(path) });
}

void FixtureServer::replyAction(int mod, int act, std::string dataJson)
{
    // dataJson is pasted in unquoted and must be valid JSON itself: 1, 2 and "{}" give
    // [{"mod":1,"act":2,"data":{}}].
    std::string body = "[{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}]";
    std::lock_guard lock(mImpl->mutex);
    mImpl->script.push_back({ Reply::text(std::move(body)), {}, mod, act });
}

void FixtureServer::push(int mod, int act, std::string dataJson)
{
    std::lock_guard lock(mImpl->mutex);
    // Stored without brackets, because joinPushes() sets it among the elements of an existing
    // list.
    mImpl->pushes.push_back("{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}");
}

void FixtureServer::release()
{
    {
        std::lock_guard lock(mImpl->mutex);
        // The flag and the counts change under the same lock, so a waiter that wakes sees
        // releaseAll set and leaves the counts alone.
        mImpl->releaseAll = true;
        gHeld -= mImpl->held;
        mImpl->held = 0;
    }
    mImpl->released.notify_all();
}

// Reads an atomic shared by all servers of the process, so it needs neither an object nor a lock.
size_t FixtureServer::heldRequests() { return gHeld; }

void FixtureServer::addFault(const Fault& fault)
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->faults.push_back(fault);
}

// The rule is parsed before the lock is taken, so a malformed one throws with the list unchanged.
void FixtureServer::addFault(const std::string& rule) { addFault(Fault::parse(rule)); }

void FixtureServer::clearFaults()
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->faults.clear();
}

std::vector<Fault> FixtureServer::faults() const { return mImpl->outerFaults(); }

std::vector<Request> FixtureServer::requests() const
{
    std::lock_guard lock(mImpl->mutex);
    return { mImpl->requests.begin(), mImpl->requests.end() };
}

size_t FixtureServer::requestCount() const
{
    std::lock_guard lock(mImpl->mutex);
    // Keeps growing after old requests are dropped: after 5000 requests this is 5000, while
    // requests() returns 4096.
    return mImpl->requestTotal;
}

std::vector<Request> FixtureServer::requestsTo(const std::string& pathSuffix) const
{
    std::vector<Request> found;
    // requests() returns a copy that lives until the loop ends, so moving entries out of it leaves
    // the server's records intact.
    for (auto& request : requests()) {
        if (endsWith(request.path, pathSuffix))
            found.push_back(std::move(request));
    }
    return found;
}

std::vector<std::string> FixtureServer::logLines() const
{
    std::lock_guard lock(mImpl->mutex);
    return mImpl->logLines;
}

// The server keeps ownership, so the pointer must not be used after the server is destroyed.
World* FixtureServer::world() const { return mImpl->world.get(); }

int unusedLoopbackPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname then tells which one it took.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        ::close(fd);
    // Still 0 when the socket could not be made, bound or queried.
    return port;
}

}
