/*
 * Sends blocking HTTP requests to a running fixture server and hands back status and body. A
 * command becomes a URL and one form field, which is encoded and passed to the raw POST; calling
 * the raw POST directly skips the encoding, for tests that need broken bodies. Only the origin is
 * kept between calls, so token and session must be passed with every command.
 */
#pragma once

#include <httplib.h>

#include <string>
#include <utility>
#include <vector>

#include "FixtureServer.h"
#include "runtime/JSON.h"
#include "runtime/Value.h"

namespace fixture_test {

// A blocking client of a fixture server, for tests of its answers.
struct Answer {
    // -1 when the connection failed or was dropped.
    int status = -1;
    std::string body;

    runtime::Value json() const { return runtime::JSON::parse(body); }
};

inline std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty())
            out += '&';
        // Encoding both sides keeps a separator inside a value from splitting the field: data with
        // a&b becomes data=a%26b.
        out += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return out;
}

class WorldClient {
public:
    explicit WorldClient(const fixture::FixtureServer& server) : mOrigin(server.origin()) { }

    Answer get(const std::string& target) const
    {
        httplib::Client client(mOrigin);
        client.set_read_timeout(10);
        auto result = client.Get(target);
        return result ? Answer { result->status, result->body } : Answer {};
    }
    Answer post(const std::string& target, const std::vector<std::pair<std::string, std::string>>& fields) const
    {
        return postRaw(target, formEncode(fields));
    }
    Answer postRaw(const std::string& target, const std::string& body) const
    {
        httplib::Client client(mOrigin);
        client.set_read_timeout(10);
        auto result = client.Post(target, body, "application/x-www-form-urlencoded");
        return result ? Answer { result->status, result->body } : Answer {};
    }
    // A command of the game server: POST /game/cmd.php with the request as form field "data".
    Answer command(int mod, int act, const std::string& dataJson, const std::string& token = {}, const std::string& session = {}) const
    {
        std::string target = "/game/cmd.php?moduleId=" + std::to_string(mod) + "&actId=" + std::to_string(act);
        // An empty token or session leaves its parameter out altogether. Both are appended without
        // encoding, so they must consist of characters that a query can carry.
        if (!token.empty())
            target += "&token=" + token;
        target += "&ts=1";
        if (!session.empty())
            target += "&_session=" + session;
        return post(target, { { "data", dataJson } });
    }

private:
    std::string mOrigin;
};

}
