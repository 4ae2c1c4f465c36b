/*
 * Answers the guild actions from one state object per player, built from the player's files on
 * first use and edited in place afterwards. Handlers fetch it through `state`, check the asker's
 * rank where the action needs one, change the guild, member, applicant or duel part, and build the
 * reply from the result. Whole parts are copied before they go out, so the fields added for a
 * reply do not end up in the state. The table at the end wraps the handlers in `guarded`, which
 * gives an empty value for players without a 34/1 file. The functions outside the unnamed
 * namespaces read the same state for callers elsewhere.
 */
#include <algorithm>
#include <string>

#include "runtime/Strings.h"
#include "world/Handlers.h"
#include "world/GuildState.h"

// The guild module (34) for players that have their own guild files: the guild, its members,
// the applicants, today's construction and the duel, kept per player. Actions that need a post
// are refused to the others with the hint the server sends.
namespace fixture::world {
namespace {

using runtime::Value;

constexpr int MOD = 34;
// These numbers are stored in the member rows and sent in replies. A trainee is 0, which is also
// what `myRank` gives without a guild, so a rank of 0 does not prove membership.
constexpr int LEADER = 1, DEPUTY = 2, ELITE = 3, MEMBER = 4, TRAINEE = 0;
constexpr int NOTICE_LIMIT = 35;
constexpr int ROCK = 1, SCISSORS = 2, PAPER = 3;
constexpr int DEFEND_SECONDS = 3600;

Value object() { return Value::newObject(); }
Value array() { return Value::newArray(); }

// The player's guild state, one object, seeded from the player's listing files.
Value state(Turn& turn)
{
    Value kept = turn.kept("guild");
    // The kept list holds the state as its single entry; once it is there the files are not read
    // again, and edits made by earlier actions are found here.
    if (kept.length() > 0)
        return kept[size_t(0)];
    Value s = object();
    Value open = copyOf(turn.file(MOD, 1));
    Value members = copyOf(turn.file(MOD, 4)["members"]);
    // A null guild is the mark of having none, and the other functions test it with `isObject`. An
    // id of 0 in the file gives null, 1 or more gives the guild.
    s.set("guild", open["banghui_id"].toInt32() >= 1 ? open : Value::null());
    s.set("members", members.isArray() ? members : array());
    Value applicants = copyOf(turn.file(MOD, 25)["members"]);
    s.set("applicants", applicants.isArray() ? applicants : array());
    Value contrib = turn.file(MOD, 17);
    s.set("contrib", contrib["contrib"].toInt32());
    Value duel = copyOf(turn.file(MOD, 18));
    s.set("duel", duel);
    // Maps a guild id, as text, to 1 for an open application or 0 for one withdrawn.
    s.set("applied", object());
    // Own rows are written once with "own": they take the player's id and login server.
    for (size_t i = 0; i < s["members"].length(); ++i) {
        const Value& m = s["members"][i];
        if (m["own"].toBoolean()) {
            // The marker goes once it is used, so it does not travel to the client in copies of
            // the row.
            m.asObject().remove("own");
            m.set("player_id", turn.playerId());
            m.set("server_id", turn.serverId());
        }
    }
    // The two sides of the duel use the same marker. The object edited here is the one already
    // placed in `s`, so the ids reach the state too.
    for (const char* side : { "defender", "attacker" }) {
        const Value& who = duel[side];
        if (who.isObject() && who["own"].toBoolean()) {
            who.asObject().remove("own");
            who.set("player_id", turn.playerId());
            who.set("server_id", turn.serverId());
        }
    }
    // Without this push the next call would find the list empty and build the state from the files
    // again, losing every change.
    kept.push(s);
    return s;
}

Value self(Turn& turn, const Value& s) { return findBy(s["members"], "player_id", turn.playerId()); }
// Fit for testing for leader or deputy. To learn whether there is a guild at all, test
// `s["guild"]` instead.
int myRank(Turn& turn, const Value& s) { return s["guild"].isObject() ? self(turn, s)["rank"].toInt32() : 0; }
std::string myName(Turn& turn, const Value& s)
{
    Value me = self(turn, s);
    return me.isObject() ? me["name"].toString() : std::string("老船长");
}

Value refusal() { return guildHint("你没有权限"); }

// Puts the newest event first and makes the list if the guild has none; without a guild nothing is
// recorded. The types written here are 1 and 2 for contributions, 5 for a member accepted, 6 for
// one expelled and 7 for a duel.
void addEvent(const Value& s, int type, const std::string& member, const std::string& other, int value)
{
    Value event = object();
    event.set("memberName", member);
    event.set("otherName", other);
    event.set("type", type);
    event.set("value", value);
    event.set("seconds", 0);
    if (!s["guild"].isObject())
        return;
    if (!s["guild"]["events"].isArray())
        s["guild"].set("events", array());
    auto& events = s["guild"]["events"].asArray();
    events.insert(events.begin(), event);
}

Value open(Turn& turn)
{
    Value s = state(turn);
    if (!s["guild"].isObject()) {
        Value none = object();
        none.set("banghui_id", 0);
        return none;
    }
    // The count and the rank are worked out on a copy at each call, so they follow the member list
    // and are not stored with the guild.
    Value info = copyOf(s["guild"]);
    info.set("memberCount", int32_t(s["members"].length()));
    info.set("myrank", myRank(turn, s));
    return info;
}

Value create(Turn& turn)
{
    Value s = state(turn);
    const std::string name = turn.request()["bangName"].toString();
    // A player who already has a guild cannot found another, and an empty name is refused in the
    // same way.
    if (s["guild"].isObject() || name.empty())
        return refusal();
    Value guild = object();
    guild.set("banghui_id", 900);
    guild.set("level", 1);
    guild.set("exp", 0);
    guild.set("name", name);
    guild.set("notice", "");
    guild.set("events", array());
    s.set("guild", guild);
    Value me = object();
    me.set("server_id", turn.serverId());
    me.set("player_id", turn.playerId());
    me.set("name", "老船长");
    me.set("rank", LEADER);
    me.set("level", 20);
    s.set("members", Value::newArray({ me }));
    s.set("applicants", array());
    // The guild and its single member must be in the state before this call, because `open` builds
    // the reply from there. The reply is marked as act 1, the one `open` is registered for.
    return guildReply(1, open(turn));
}

// The own guild first (an empty row without one), as the list answer always starts.
Value list(Turn& turn)
{
    Value s = state(turn);
    Value own = object();
    if (s["guild"].isObject()) {
        own.set("banghui_id", s["guild"]["banghui_id"]);
        own.set("name", s["guild"]["name"]);
        own.set("level", s["guild"]["level"]);
        own.set("memberCount", int32_t(s["members"].length()));
        own.set("rank", 1);
        own.set("notice", s["guild"]["notice"]);
        // If no row holds the leader's rank, the three leader fields are left out of the own row.
        Value leader = findBy(s["members"], "rank", LEADER);
        if (leader.isObject()) {
            own.set("leader_name", leader["name"]);
            own.set("leader_server_id", leader["server_id"]);
            own.set("leader_player_id", leader["player_id"]);
        }
    }
    // The rows get an `applied` field below, so they are copied first to keep it out of the file's
    // data.
    Value shared = copyOf(turn.file(MOD, 3)["banghuis"]);
    // The own row takes index 0 even when it is empty; `search` depends on this when it starts at
    // 1.
    Value rows = Value::newArray({ own });
    for (size_t i = 0; shared.isArray() && i < shared.length(); ++i) {
        Value row = shared[i];
        row.set("applied", s["applied"][row["banghui_id"].toString()].toInt32());
        rows.push(row);
    }
    Value reply = object();
    reply.set("banghuis", rows);
    return reply;
}

Value search(Turn& turn)
{
    Value all = list(turn)["banghuis"];
    const std::string wanted = turn.request()["bangName"].toString();
    Value found = array();
    // Starting at 1 skips the own row. An empty text finds nothing, though `find` would match it
    // in every name.
    for (size_t i = 1; i < all.length(); ++i) {
        if (!wanted.empty() && all[i]["name"].toString().find(wanted) != std::string::npos)
            found.push(all[i]);
    }
    Value reply = object();
    reply.set("banghuis", found);
    return reply;
}

Value detail(Turn& turn)
{
    Value all = list(turn)["banghuis"];
    // The own row comes first in the list, so it is the one found if a shared guild has the same
    // id.
    Value guild = findBy(all, "banghui_id", turn.request()["bangId"]);
    if (!guild.isObject())
        return Value::null();
    Value members = array();
    Value s = state(turn);
    if (s["guild"].isObject() && guild["banghui_id"].toInt32() == s["guild"]["banghui_id"].toInt32()) {
        for (size_t i = 0; i < s["members"].length(); ++i) {
            Value m = object();
            // These four fields are sent and the rest of the row, such as the player's ids, stays
            // out of the page.
            for (const char* key : { "name", "rank", "level", "arena_rank" })
                m.set(key, s["members"][i][key]);
            members.push(m);
        }
        Value reply = object();
        reply.set("banghui", guild);
        reply.set("members", members);
        return reply;
    }
    // The list has no members for another guild, so its page shows one row: the leader named in
    // the list, with a fixed level and arena rank.
    Value leader = object();
    leader.set("name", guild["leader_name"]);
    leader.set("rank", LEADER);
    leader.set("level", 30);
    leader.set("arena_rank", 12);
    members.push(leader);
    Value reply = object();
    reply.set("banghui", guild);
    reply.set("members", members);
    return reply;
}

Value members(Turn& turn)
{
    Value s = state(turn);
    Value reply = object();
    reply.set("myrank", myRank(turn, s));
    reply.set("members", s["guild"].isObject() ? copyOf(s["members"]) : array());
    return reply;
}

// Serves both applying (1, from 34/5) and withdrawing (0, from 34/28), and both are answered as
// act 5. The id's text is the key, the same form `list` uses to look the mark up.
Value applyTo(Turn& turn, int applied)
{
    Value s = state(turn);
    const Value id = turn.request()["banghuiId"];
    s["applied"].set(id.toString(), applied);
    Value reply = object();
    reply.set("banghuiId", id.toInt32());
    reply.set("applied", applied);
    return guildReply(5, reply);
}

// Accepting and rejecting end here, so the client gets the remaining applicants as act 25,
// whichever action it sent.
Value applicants(const Value& s)
{
    Value reply = object();
    reply.set("members", copyOf(s["applicants"]));
    return guildReply(25, reply);
}

bool decides(Turn& turn, const Value& s)
{
    const int rank = myRank(turn, s);
    return s["guild"].isObject() && (rank == LEADER || rank == DEPUTY);
}

Value accept(Turn& turn)
{
    Value s = state(turn);
    if (!decides(turn, s))
        return refusal();
    Value who = findBy(s["applicants"], "player_id", turn.request()["player_id"]);
    // An id that is not among the applicants changes nothing and is still answered with the
    // current list, so accepting the same player twice adds one member.
    if (who.isObject()) {
        removeBy(s["applicants"], "player_id", who["player_id"]);
        Value member = copyOf(who);
        member.set("rank", TRAINEE);
        s["members"].push(member);
        addEvent(s, 5, member["name"].toString(), "", 0);
    }
    return applicants(s);
}

Value reject(Turn& turn)
{
    Value s = state(turn);
    if (!decides(turn, s))
        return refusal();
    removeBy(s["applicants"], "player_id", turn.request()["player_id"]);
    return applicants(s);
}

Value rejectAll(Turn& turn)
{
    Value s = state(turn);
    if (!decides(turn, s))
        return refusal();
    s["applicants"].asArray().clear();
    return applicants(s);
}

// A deputy manages trainees, elites and ordinary members, and only makes elites or members.
bool mayChange(int mine, int theirs, int to)
{
    if (mine == LEADER)
        return true;
    const bool managed = theirs == TRAINEE || theirs == ELITE || theirs == MEMBER;
    // A negative `to` stands for expelling. A deputy may thus turn an elite (3) into a member (4)
    // or expel a trainee (0), but may not touch another deputy or promote anyone to deputy (2).
    return mine == DEPUTY && managed && (to == ELITE || to == MEMBER || to < 0);
}

Value rankRes(const Value& member, int rank)
{
    Value res = object();
    res.set("server_id", member["server_id"]);
    res.set("player_id", member["player_id"]);
    res.set("rank", rank);
    return res;
}

Value expel(Turn& turn)
{
    Value s = state(turn);
    Value who = findBy(s["members"], "player_id", turn.request()["player_id"]);
    // Nobody can expel themselves, the leader included. The -1 asks `mayChange` about expelling
    // instead of a new rank.
    if (!who.isObject() || who["player_id"].toInt32() == turn.playerId() || !mayChange(myRank(turn, s), who["rank"].toInt32(), -1))
        return refusal();
    removeBy(s["members"], "player_id", who["player_id"]);
    addEvent(s, 6, who["name"].toString(), "", 0);
    return object();
}

Value changeRank(Turn& turn)
{
    Value s = state(turn);
    const int to = turn.request()["rank"].toInt32();
    Value who = findBy(s["members"], "player_id", turn.request()["player_id"]);
    // The new rank must lie between 1 and 4, so nobody can be put back to trainee (0), and nobody
    // can change their own rank.
    if (!who.isObject() || to < LEADER || to > MEMBER || who["player_id"].toInt32() == turn.playerId()
        || !mayChange(myRank(turn, s), who["rank"].toInt32(), to))
        return refusal();
    if (to == LEADER) {
        // Passing the lead: the old leader steps down to an ordinary member first.
        Value me = self(turn, s);
        me.set("rank", MEMBER);
        who.set("rank", LEADER);
        // Two ranks changed, so the reply is a list of two 34/13 messages, the old leader's first.
        // Any other change needs just the one record.
        Value first = object(), second = object();
        first.set("mod", MOD);
        first.set("act", 13);
        first.set("data", rankRes(me, MEMBER));
        second.set("mod", MOD);
        second.set("act", 13);
        second.set("data", rankRes(who, LEADER));
        Value reply = object();
        reply.set("_list", Value::newArray({ first, second }));
        return reply;
    }
    who.set("rank", to);
    return rankRes(who, to);
}

Value disband(Turn& turn)
{
    Value s = state(turn);
    if (myRank(turn, s) != LEADER)
        return refusal();
    // The null guild makes later calls treat the player as having none, so `create` is open to
    // them again.
    s.set("guild", Value::null());
    s["members"].asArray().clear();
    return object();
}

Value leave(Turn& turn)
{
    Value s = state(turn);
    // A leader cannot leave: the guild must be disbanded, or the lead passed on with `changeRank`
    // first.
    if (!s["guild"].isObject() || myRank(turn, s) == LEADER)
        return refusal();
    s.set("guild", Value::null());
    s["members"].asArray().clear();
    return object();
}

Value notice(Turn& turn)
{
    Value s = state(turn);
    const std::string text = turn.request()["notice"].toString();
    Value reply = object();
    // A notice of exactly 35 fits and one of 36 does not. A failed change is told by a `value` of
    // 0, not by the hint used for other refusals.
    const bool fits = runtime::str::length(text) <= NOTICE_LIMIT;
    if (myRank(turn, s) == LEADER && fits) {
        s["guild"].set("notice", text);
        reply.set("value", 1);
    } else {
        reply.set("value", 0);
    }
    return reply;
}

Value contribute(Turn& turn)
{
    Value s = state(turn);
    Value reply = object();
    // The stored amount also marks the contribution as made: once it is above 0, a second try
    // gains nothing and gets a bare 0 back.
    if (!s["guild"].isObject() || s["contrib"].toInt32() > 0) {
        reply.set("contrib", 0);
        return reply;
    }
    // Type 1 gives 300 and is logged as event 2; any other type gives 100 and is logged as event
    // 1. A guild at 50 experience thus goes to 350 or 150, and its level is not changed here.
    const bool quick = turn.request()["type"].toInt32() == 1;
    const int gained = quick ? 300 : 100;
    s.set("contrib", gained);
    s["guild"].set("exp", s["guild"]["exp"].toInt32() + gained);
    addEvent(s, quick ? 2 : 1, myName(turn, s), "", gained);
    reply.set("contrib", gained);
    reply.set("level", s["guild"]["level"]);
    reply.set("exp", s["guild"]["exp"]);
    return reply;
}

Value eventsOf(const Value& s, int type)
{
    Value events = array();
    const Value& all = s["guild"]["events"];
    for (size_t i = 0; all.isArray() && i < all.length(); ++i) {
        // Type 0 takes every event. Type 1 takes type 2 as well, because `contribute` logs its two
        // kinds under different numbers and the page shows them together.
        if (type == 0 || all[i]["type"].toInt32() == type || (type == 1 && all[i]["type"].toInt32() == 2))
            events.push(all[i]);
    }
    return events;
}

Value contribStatus(Turn& turn)
{
    Value s = state(turn);
    Value reply = object();
    reply.set("contrib", s["contrib"]);
    reply.set("events", eventsOf(s, 1));
    return reply;
}

Value duelStatus(Turn& turn)
{
    Value s = state(turn);
    // The events belong to the guild and join the duel just for this reply, hence the copy.
    Value status = copyOf(s["duel"]);
    status.set("events", eventsOf(s, 7));
    return status;
}

Value startDuel(Turn& turn)
{
    Value s = state(turn);
    Value reply = object();
    // This answers whether a duel may start and changes nothing. The delay must be below 1 and
    // fewer than three rounds counted: a count of 2 passes, 3 does not. `attack` raises the count
    // and `defend` sets the delay.
    const bool free = s["duel"]["delay"].toInt32() < 1;
    const bool left = s["duel"]["caiquan_count"].toInt32() < 3;
    reply.set("value", free && left && s["guild"].isObject() ? 1 : 0);
    return reply;
}

Value me(Turn& turn, const Value& s)
{
    Value who = object();
    Value row = self(turn, s);
    who.set("server_id", turn.serverId());
    who.set("player_id", turn.playerId());
    who.set("name", myName(turn, s));
    who.set("rank", row["rank"].toInt32());
    // A player without a member row gets level 20, the same level `create` gives a founder.
    who.set("level", row["level"].isUndefined() ? Value(20) : row["level"]);
    who.set("vip", 0);
    return who;
}

// The player stands as defender with a throw.
Value defend(Turn& turn)
{
    Value s = state(turn);
    // The fields below need an object to be set on, so one is made if the files gave no duel.
    if (!s["duel"].isObject())
        s.set("duel", object());
    const Value& duel = s["duel"];
    duel.set("defender", me(turn, s));
    duel.set("attacker", object());
    // While this stands above 0, `startDuel` answers 0; a decided round in `attack` sets it back
    // to 0.
    duel.set("delay", DEFEND_SECONDS);
    duel.set("defenderThrow", turn.request()["chuquan"].toInt32());
    return guildReply(18, duelStatus(turn));
}

// Every defender of this world throws rock unless the player stands.
Value attack(Turn& turn)
{
    Value s = state(turn);
    const Value& duel = s["duel"];
    const int mine = turn.request()["chuquan"].toInt32();
    const int theirs = ROCK;
    int win = 0;
    // Against rock, paper (3) wins, scissors (2) loses and rock (1) draws; a number outside these
    // three loses.
    if (mine == PAPER)
        win = 1;
    else if (mine == SCISSORS)
        win = -1;
    else if (mine != ROCK)
        win = -1;
    // Read the name before the duel is cleared below, since both the result and the event need it.
    const std::string defender = duel["defender"]["name"].toString();
    Value result = object();
    result.set("win", win);
    result.set("prizeType", 2);
    result.set("my_chuquan", mine);
    result.set("other_chuquan", theirs);
    result.set("attacker", defender);
    // A draw leaves the duel as it is and does not count as a round, so the player can throw
    // again.
    if (win != 0) {
        duel.set("caiquan_count", duel["caiquan_count"].toInt32() + 1);
        duel.set("delay", 0);
        duel.set("defender", object());
        duel.set("attacker", object());
        if (s["guild"].isObject())
            addEvent(s, 7, win > 0 ? myName(turn, s) : defender, win > 0 ? defender : myName(turn, s), 1);
    }
    // The result goes out as act 22, whether the throw came in as 34/21 or 34/23.
    return guildReply(22, result);
}

Value applyList(Turn& turn)
{
    Value reply = object();
    // Answers the page's own request, so unlike `applicants` it carries no act mark. It does not
    // check the asker's rank.
    reply.set("members", copyOf(state(turn)["applicants"]));
    return reply;
}

Value events(Turn& turn)
{
    Value s = state(turn);
    Value reply = object();
    reply.set("events", eventsOf(s, turn.request()["eventType"].toInt32()));
    return reply;
}

}

int guildPost(Turn& turn) { return myRank(turn, state(turn)); }

std::string guildMemberName(Turn& turn) { return myName(turn, state(turn)); }

// Gives the state's own row, not a copy, so a caller that sets a field on it changes the member.
// Without a guild the result is an empty value; test it with `isObject`.
Value guildMember(Turn& turn, const Value& playerId)
{
    Value s = state(turn);
    return s["guild"].isObject() ? findBy(s["members"], "player_id", playerId) : Value();
}

// The hint is a 10/0 message inside a `_list`, so a handler can return it in place of its normal
// reply.
Value guildHint(const std::string& why)
{
    Value hint = object();
    hint.set("position", 4);
    hint.set("err", 1);
    hint.set("message", why);
    Value message = object();
    message.set("mod", 10);
    message.set("act", 0);
    message.set("data", hint);
    Value reply = object();
    reply.set("_list", Value::newArray({ message }));
    return reply;
}

// Writes the mark into the object it is given. Pass a fresh object or a copy, as the callers here
// do, because a part of the state would keep the mark.
Value guildReply(int act, Value data)
{
    data.set("_act", act);
    return data;
}

namespace {

// Only players with guild files of their own take part; the others keep the shared files.
Handler guarded(Value (*act)(Turn&))
{
    // The file check comes before the action, so a player without guild files gets no state built.
    // The function pointer is captured by value and stays valid after `guarded` returns.
    return [act](Turn& turn) -> Value { return turn.hasFile(MOD, 1) ? act(turn) : Value(); };
}

}

// `guarded` takes a plain function pointer, so the lambdas in this table must stay without
// captures. A handler added here without the wrapper would also run for players who have no guild
// files.
const Registrar GUILD_MODULE { {
    { MOD, 1, guarded(open) },
    { MOD, 2, guarded(create) },
    { MOD, 3, guarded(list) },
    { MOD, 4, guarded(members) },
    { MOD, 5, guarded([](Turn& t) { return applyTo(t, 1); }) },
    { MOD, 6, guarded(accept) },
    { MOD, 7, guarded(reject) },
    { MOD, 8, guarded(expel) },
    { MOD, 9, guarded(disband) },
    { MOD, 10, guarded(leave) },
    { MOD, 11, guarded(notice) },
    { MOD, 12, guarded(contribute) },
    { MOD, 13, guarded(changeRank) },
    { MOD, 15, guarded(search) },
    { MOD, 16, guarded(detail) },
    { MOD, 17, guarded(contribStatus) },
    { MOD, 18, guarded(duelStatus) },
    { MOD, 19, guarded(startDuel) },
    { MOD, 20, guarded(defend) },
    { MOD, 21, guarded(attack) },
    { MOD, 23, guarded(attack) },
    { MOD, 24, guarded(rejectAll) },
    { MOD, 25, guarded(applyList) },
    { MOD, 27, guarded(events) },
    { MOD, 28, guarded([](Turn& t) { return applyTo(t, 0); }) },
} };

}
