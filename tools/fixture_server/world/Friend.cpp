// Friend module (21): friends, enemies and follows kept per player, the player search, and
// players added, followed, answered and removed.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// A player is the pair of server and player id, so the same `player_id` on two servers counts as
// two players.
bool samePlayer(const Value& info, const Value& sid, const Value& pid)
{
    return info["server_id"].toInt32() == sid.toInt32() && info["player_id"].toInt32() == pid.toInt32();
}

// The record of the player the request names, from the players the search knows.
Value playerOf(Turn& turn)
{
    const Value& sid = turn.request()["sid"];
    const Value& pid = turn.request()["pid"];
    // The file of the search action (21/4) doubles as the directory of known players, whichever
    // action is being answered.
    Value known = turn.file(21, 4)["players"];
    if (known.isArray()) {
        for (auto& info : known.asArray()) {
            if (samePlayer(info, sid, pid))
                return copyOf(info);
        }
    }
    // An id the directory does not hold still gets a record, with an empty name and level 1, so
    // adding a player has something to store.
    Value record = Value::newObject();
    record.set("server_id", sid);
    record.set("player_id", pid);
    record.set("name", "");
    record.set("level", 1);
    record.set("type", 1);
    return record;
}

// The old entry is erased before the new one goes to the end, so adding A to [A, B, C] gives [B,
// C, A] and not a second A.
Value addTo(Turn& turn, const char* part)
{
    Value list = turn.kept(part);
    Value record = playerOf(turn);
    if (list.isArray()) {
        auto& players = list.asArray();
        for (auto it = players.begin(); it != players.end(); ++it) {
            if (samePlayer(*it, record["server_id"], record["player_id"])) {
                players.erase(it);
                // Erasing invalidates the iterator, so the loop must stop here.
                break;
            }
        }
        players.push_back(copyOf(record));
    }
    return record;
}

// The reply repeats the ids asked for whether or not an entry matched, so removing a player twice
// gives the same answer.
Value removeFrom(Turn& turn, const char* part)
{
    Value list = turn.kept(part);
    if (list.isArray()) {
        auto& players = list.asArray();
        for (auto it = players.begin(); it != players.end(); ++it) {
            if (samePlayer(*it, turn.request()["sid"], turn.request()["pid"])) {
                players.erase(it);
                break;
            }
        }
    }
    Value reply = Value::newObject();
    reply.set("sid", turn.request()["sid"]);
    reply.set("pid", turn.request()["pid"]);
    return reply;
}

// 21/4 {s}: the known players whose name holds the text, the asker left out.
Value search(Turn& turn)
{
    // Text that is not a string counts as empty and finds nobody; without the test for empty text
    // below, `find` would match every name.
    std::string text = turn.request()["s"].isString() ? turn.request()["s"].asString() : std::string();
    Value found = Value::newArray();
    Value known = turn.file(21, 4)["players"];
    if (!text.empty() && known.isArray()) {
        for (auto& info : known.asArray()) {
            std::string name = info["name"].isString() ? info["name"].asString() : std::string();
            // Both ids must match to leave the asker out, and a player id of 0 leaves nobody out.
            bool asker = turn.playerId() != 0 && info["player_id"].toInt32() == turn.playerId()
                && info["server_id"].toInt32() == turn.serverId();
            if (!asker && name.find(text) != std::string::npos)
                found.push(copyOf(info));
        }
    }
    Value reply = Value::newObject();
    reply.set("result", found);
    return reply;
}

// A friend request answered: its mail gets the status (1 agreed, 2 rejected).
void answerRequest(Turn& turn, int status)
{
    Value mails = turn.kept("mails");
    if (!mails.isArray())
        return;
    // The first pending mail from that player takes the status and ends the loop; an answered mail
    // is no longer 0, so a repeated answer passes over it.
    for (auto& mail : mails.asArray()) {
        if (mail["type"].toInt32() == 5 && mail["status"].toInt32() == 0 && mail["serverid"].toInt32() == turn.request()["sid"].toInt32()
            && mail["playerid"].toInt32() == turn.request()["pid"].toInt32()) {
            mail.set("status", status);
            return;
        }
    }
}

Value none(Turn&)
{
    Value reply = Value::newObject();
    reply.set("result", Value::newArray());
    return reply;
}

}

// Accepting (21/7) marks the mail and adds the friend, while rejecting (21/8) marks the mail and
// changes no list. The names in the last block must match the strings given to `addTo` and
// `removeFrom`.
const Registrar FRIEND_MODULE {
    {
        { 21, 4, search },
        { 21, 5, [](Turn& t) { return addTo(t, "friends"); } },
        { 21, 6, [](Turn& t) { return addTo(t, "follows"); } },
        { 21, 7, [](Turn& t) { answerRequest(t, 1); return addTo(t, "friends"); } },
        { 21, 8, [](Turn& t) { answerRequest(t, 2); return playerOf(t); } },
        { 21, 9, none },
        { 21, 10, [](Turn& t) { return removeFrom(t, "friends"); } },
        { 21, 11, [](Turn& t) { return removeFrom(t, "enemies"); } },
        { 21, 12, [](Turn& t) { return removeFrom(t, "follows"); } },
    },
    { { "friends", 21, 1, "result" }, { "enemies", 21, 2, "result" }, { "follows", 21, 3, "result" } },
};

}
