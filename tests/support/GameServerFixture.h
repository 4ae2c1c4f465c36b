#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FixtureServer.h"
#include "World.h"

namespace testing_support {

// An in-process game server on loopback. It records every request (path, query pairs in
// order, form fields) and answers from a script: JSON reply lists, unasked messages pushed
// into the next list, non-JSON bodies, HTTP errors, hangs and connection resets. With an
// empty script it answers "[]", or, made with the world, as the fixture world does (the
// script still comes first). A thin face of the fixture world's server (tools/fixture_server;
// docs/FIXTURE_WORLD.md shows its use).
class GameServerFixture {
public:
    using Request = fixture::Request;

    struct Options {
        // Answers unscripted requests from fixtures/server.
        bool world = false;
        // The release the version file describes ("" for the world's default).
        std::string release;
    };

    GameServerFixture();
    explicit GameServerFixture(Options options);
    ~GameServerFixture();
    GameServerFixture(const GameServerFixture&) = delete;
    GameServerFixture& operator=(const GameServerFixture&) = delete;

    int port() const { return mServer->port(); }
    // "http://127.0.0.1:<port>/", the base address of the server's scripts.
    std::string baseUrl() const { return mServer->origin() + "/"; }
    // "http://127.0.0.1:<port>", what the game's --server takes.
    std::string origin() const { return mServer->origin(); }
    // origin() + path.
    std::string url(std::string_view path) const { return mServer->url(path); }

    // Scripted answers, taken in order by the requests that arrive. A path fits a request
    // whose path is it or ends with it; "" fits any.
    void replyJson(std::string jsonText, std::string path = {}) { mServer->replyJson(std::move(jsonText), std::move(path)); }
    void replyText(std::string body, int status = 200, std::string path = {})
    {
        mServer->replyText(std::move(body), status, std::move(path));
    }
    // Holds the request open until release() or the end of the fixture.
    void replyHang(std::string path = {}) { mServer->replyHang(std::move(path)); }
    // Drops the connection after the request has been read, before any answer.
    void replyReset(std::string path = {}) { mServer->replyReset(std::move(path)); }
    // Answers the next command request for mod/act with [{mod, act, data}].
    void replyAction(int mod, int act, std::string dataJson) { mServer->replyAction(mod, act, std::move(dataJson)); }
    // A message {mod, act, data} that the next JSON list answer carries at its end.
    void push(int mod, int act, std::string dataJson) { mServer->push(mod, act, std::move(dataJson)); }
    void release() { mServer->release(); }
    // A fault rule (docs/FIXTURE_WORLD.md): "2/2:status=500:1", "*.zip:cut=100" ...
    void fault(const std::string& rule) { mServer->addFault(rule); }

    std::vector<Request> requests() const { return mServer->requests(); }
    size_t requestCount() const { return mServer->requestCount(); }
    // Requests whose path ends with the text.
    std::vector<Request> requestsTo(const std::string& pathSuffix) const { return mServer->requestsTo(pathSuffix); }

    fixture::FixtureServer& server() { return *mServer; }
    // The world; only for a fixture made with it.
    fixture::World& world() { return *mServer->world(); }

    // An address on loopback where nothing listens (connections are refused).
    static std::string refusedUrl();

private:
    std::unique_ptr<fixture::FixtureServer> mServer;
};

using fixture::formDecode;
using fixture::parsePairs;

}
