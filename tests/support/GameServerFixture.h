#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// An in-process game server on loopback. It records every request (path, query pairs in
// order, form fields) and answers from a script: JSON reply lists, unasked messages pushed
// into the next list, non-JSON bodies, HTTP errors, hangs and connection resets. With an
// empty script it answers "[]".
class GameServerFixture {
public:
    struct Request {
        std::string method;
        std::string path;
        // The raw query text and its decoded pairs, in the order sent.
        std::string rawQuery;
        std::vector<std::pair<std::string, std::string>> query;
        std::vector<std::pair<std::string, std::string>> form;
        std::string body;

        // The decoded value of a query key or form field ("" when absent).
        std::string queryValue(const std::string& key) const;
        std::string formValue(const std::string& key) const;
        std::vector<std::string> queryKeys() const;
    };

    struct Reply {
        enum class Kind { Body, Hang, Reset };
        Kind kind = Kind::Body;
        int status = 200;
        std::string body;
        // The path the reply is for ("" for any); a request for another path gets "[]".
        std::string path;
    };

    GameServerFixture();
    ~GameServerFixture();
    GameServerFixture(const GameServerFixture&) = delete;
    GameServerFixture& operator=(const GameServerFixture&) = delete;

    int port() const { return mPort; }
    // "http://127.0.0.1:<port>/", the base address of the server's scripts.
    std::string baseUrl() const;

    // Scripted answers, taken in order by the requests that arrive.
    void replyJson(std::string jsonText, std::string path = {});
    void replyText(std::string body, int status = 200, std::string path = {});
    // Holds the request open until release() or the end of the fixture.
    void replyHang(std::string path = {});
    // Drops the connection after the request has been read, before any answer.
    void replyReset(std::string path = {});
    // A message {mod, act, data} that the next JSON list answer carries at its end.
    void push(int mod, int act, std::string dataJson);
    void release();

    std::vector<Request> requests() const;
    size_t requestCount() const;
    // Requests whose path ends with the text.
    std::vector<Request> requestsTo(const std::string& pathSuffix) const;

    // An address on loopback where nothing listens (connections are refused).
    static std::string refusedUrl();

private:
    Reply nextReply(const std::string& path);

    std::unique_ptr<httplib::Server> mServer;
    std::thread mThread;
    int mPort = 0;
    mutable std::mutex mMutex;
    std::condition_variable mReleased;
    bool mReleaseAll = false;
    std::deque<Reply> mScript;
    std::vector<std::string> mPushes;
    std::vector<Request> mRequests;
};

// Percent-decoding of query and form text ("+" is a space); malformed escapes stay as they are.
std::string formDecode(const std::string& text);
std::vector<std::pair<std::string, std::string>> parsePairs(const std::string& text);

}
