#include "support/GameServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <httplib.h>

namespace testing_support {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}

std::string formDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parsePairs(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string::npos)
            amp = text.size();
        std::string pair = text.substr(pos, amp - pos);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            if (eq == std::string::npos)
                pairs.emplace_back(formDecode(pair), "");
            else
                pairs.emplace_back(formDecode(pair.substr(0, eq)), formDecode(pair.substr(eq + 1)));
        }
        pos = amp + 1;
    }
    return pairs;
}

std::string GameServerFixture::Request::queryValue(const std::string& key) const
{
    for (const auto& [k, v] : query)
        if (k == key)
            return v;
    return {};
}

std::string GameServerFixture::Request::formValue(const std::string& key) const
{
    for (const auto& [k, v] : form)
        if (k == key)
            return v;
    return {};
}

std::vector<std::string> GameServerFixture::Request::queryKeys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : query)
        keys.push_back(entry.first);
    return keys;
}

GameServerFixture::GameServerFixture() : mServer(std::make_unique<httplib::Server>())
{
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        Request seen;
        seen.method = req.method;
        seen.path = req.path;
        size_t q = req.target.find('?');
        if (q != std::string::npos)
            seen.rawQuery = req.target.substr(q + 1);
        seen.query = parsePairs(seen.rawQuery);
        seen.body = req.body;
        if (req.get_header_value("Content-Type").find("x-www-form-urlencoded") != std::string::npos)
            seen.form = parsePairs(req.body);
        {
            std::lock_guard lock(mMutex);
            mRequests.push_back(seen);
        }
        Reply reply = nextReply(req.path);
        switch (reply.kind) {
        case Reply::Kind::Hang: {
            std::unique_lock lock(mMutex);
            mReleased.wait(lock, [this] { return mReleaseAll; });
            res.status = 200;
            res.set_content("[]", "application/json");
            break;
        }
        case Reply::Kind::Reset:
            // A provider that fails at once makes the server drop the connection.
            res.set_content_provider(
                1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        case Reply::Kind::Body:
            res.status = reply.status;
            res.set_content(reply.body, "text/plain; charset=utf-8");
            break;
        }
    };
    // One request per connection, so stopping never waits for an idle keep-alive.
    mServer->set_keep_alive_max_count(1);
    mServer->Post(".*", handle);
    mServer->Get(".*", handle);
    mPort = mServer->bind_to_any_port("127.0.0.1");
    if (mPort <= 0)
        throw std::runtime_error("fixture server could not bind");
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    // stop() only reaches a server whose loop runs; wait for it so no test can stop it early.
    while (!mServer->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GameServerFixture::~GameServerFixture()
{
    release();
    mServer->stop();
    if (mThread.joinable())
        mThread.join();
}

std::string GameServerFixture::baseUrl() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }

void GameServerFixture::replyJson(std::string jsonText, std::string path)
{
    std::lock_guard lock(mMutex);
    mScript.push_back({ Reply::Kind::Body, 200, std::move(jsonText), std::move(path) });
}

void GameServerFixture::replyText(std::string body, int status, std::string path)
{
    std::lock_guard lock(mMutex);
    // A text answer is taken as it is; pushes only join JSON lists.
    mScript.push_back({ Reply::Kind::Body, status, std::move(body), std::move(path) });
}

void GameServerFixture::replyHang(std::string path)
{
    std::lock_guard lock(mMutex);
    mScript.push_back({ Reply::Kind::Hang, 0, {}, std::move(path) });
}

void GameServerFixture::replyReset(std::string path)
{
    std::lock_guard lock(mMutex);
    mScript.push_back({ Reply::Kind::Reset, 0, {}, std::move(path) });
}

void GameServerFixture::push(int mod, int act, std::string dataJson)
{
    std::lock_guard lock(mMutex);
    mPushes.push_back("{\"mod\":" + std::to_string(mod) + ",\"act\":" + std::to_string(act) + ",\"data\":" + dataJson + "}");
}

void GameServerFixture::release()
{
    {
        std::lock_guard lock(mMutex);
        mReleaseAll = true;
    }
    mReleased.notify_all();
}

GameServerFixture::Reply GameServerFixture::nextReply(const std::string& path)
{
    std::lock_guard lock(mMutex);
    Reply reply { Reply::Kind::Body, 200, "[]", {} };
    for (auto it = mScript.begin(); it != mScript.end(); ++it) {
        if (it->path.empty() || it->path == path) {
            reply = *it;
            mScript.erase(it);
            break;
        }
    }
    // Pushed messages join the next JSON list answer.
    if (reply.kind == Reply::Kind::Body && !mPushes.empty() && !reply.body.empty() && reply.body.front() == '['
        && reply.body.back() == ']') {
        std::string joined;
        for (const auto& p : mPushes)
            joined += (joined.empty() ? "" : ",") + p;
        std::string inner = reply.body.substr(1, reply.body.size() - 2);
        bool empty = inner.find_first_not_of(" \t\r\n") == std::string::npos;
        reply.body = "[" + (empty ? joined : inner + "," + joined) + "]";
        mPushes.clear();
    }
    return reply;
}

std::vector<GameServerFixture::Request> GameServerFixture::requests() const
{
    std::lock_guard lock(mMutex);
    return mRequests;
}

size_t GameServerFixture::requestCount() const
{
    std::lock_guard lock(mMutex);
    return mRequests.size();
}

std::vector<GameServerFixture::Request> GameServerFixture::requestsTo(const std::string& pathSuffix) const
{
    std::vector<Request> found;
    for (const auto& r : requests()) {
        if (r.path.size() >= pathSuffix.size() && r.path.compare(r.path.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0)
            found.push_back(r);
    }
    return found;
}

std::string GameServerFixture::refusedUrl()
{
    // Bind an ephemeral port and close it again: nothing listens there afterwards.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}
