/*
 * Answers the challenge's requests from one state object per player, seeded from the player's file
 * on first use and kept between commands. The handlers change that shared object in place, so
 * replies carry copies of its nested data. The phase number gates the main steps: signing up moves
 * 0 to 1, tokens are spent in 1, and claiming the prize moves 5 to 6. A status request can also
 * set the phase itself. The table at the end ties each handler to its action number.
 */
#include <string>

#include "world/GuildState.h"
#include "world/Handlers.h"

// The guild's stage challenge (module 34, actions 29 to 42) for players with a seed file
// `34/war.json`: phase, sign-up, token allocation, member order, prize, chests and their
// distributions, kept per player. A refused action changes nothing and answers the hint 10/0
// with its reason.
namespace fixture::world {
namespace {

using runtime::Value;

constexpr int MOD = 34;
constexpr int LEADER = 1;
constexpr int SIGN_UP = 0, BUFFS = 1, CLAIM = 5, TAKEN = 6;
constexpr int EVENT_SIGNED_UP = 3, EVENT_TOKENS = 4, EVENT_CHESTS = 8;
// The order matters: status sends the four totals as a bare array in this order, so hp 2 and mp 1
// alone go out as [2, 0, 0, 1].
constexpr const char* ATTRS[] = { "hp", "atk", "def", "mp" };

Value object() { return Value::newObject(); }

// Returns the kept object itself, not a copy: what a handler sets on it is there for the player's
// next command.
Value state(Turn& turn)
{
    Value kept = turn.kept("guildwar");
    if (kept.length() > 0)
        return kept[size_t(0)];
    // The seed is copied so that play never writes into the value the file lookup returned.
    Value s = copyOf(turn.ownFile(MOD, "war"));
    if (!s["alloc"].isObject())
        s.set("alloc", object());
    // Filling in missing lists here lets the handlers insert into them and take their length
    // without checking.
    for (const char* key : { "events", "members", "order", "distributions" }) {
        if (!s[key].isArray())
            s.set(key, Value::newArray());
    }
    kept.push(s);
    return s;
}


// Puts the event at the front, so lists run newest first. The list is changed in place through the
// handle, and must already be an array, which state() ensures for the lists passed here.
void addEvent(const Value& list, int type, const std::string& member, int value)
{
    Value event = object();
    event.set("memberName", member);
    event.set("otherName", "");
    event.set("type", type);
    event.set("value", value);
    event.set("seconds", 0);
    auto& events = list.asArray();
    events.insert(events.begin(), event);
}

int phase(const Value& s) { return s["phase"].toInt32(); }

int allocated(const Value& alloc)
{
    int sum = 0;
    for (const char* key : ATTRS)
        sum += alloc[key].toInt32();
    return sum;
}

// Marked as action 38 whichever request led here; join and useTokens both answer with it.
Value lingStatus(const Value& s)
{
    Value reply = object();
    for (const char* key : ATTRS)
        reply.set(key, s["alloc"][key].toInt32());
    reply.set("events", copyOf(s["events"]));
    return guildReply(38, reply);
}

// Phases 0 to 4 answer the join status (37), 5 and 6 the prize status (36).
Value status(Turn& turn)
{
    Value s = state(turn);
    const Value& asked = turn.request()["phase"];
    // A request may name the phase it wants, and the change is kept: asking for 5 opens the prize
    // claim for gainPrize. Anything but a number from 0 to 6 leaves the phase alone.
    if (asked.isNumber() && asked.toInt32() >= SIGN_UP && asked.toInt32() <= TAKEN)
        s.set("phase", asked.toInt32());
    const int now = phase(s);
    if (now >= CLAIM) {
        Value prize = object();
        prize.set("round", s["round"].toInt32());
        prize.set("prizeGained", now == TAKEN ? 1 : 0);
        // Both prize phases read the time stored under key 4, while the join status reads the one
        // under its own phase number.
        prize.set("time", s["time"]["4"].toInt32());
        prize.set("events", copyOf(s["events"]));
        return guildReply(36, prize);
    }
    Value join = object();
    join.set("status", now);
    join.set("time", s["time"][std::to_string(now)].toInt32());
    Value attrs = Value::newArray();
    for (const char* key : ATTRS)
        attrs.push(s["alloc"][key].toInt32());
    join.set("attrs", attrs);
    join.set("events", copyOf(s["events"]));
    return guildReply(37, join);
}

Value join(Turn& turn)
{
    Value s = state(turn);
    if (phase(s) != SIGN_UP)
        return guildHint("不在报名时间");
    s.set("phase", BUFFS);
    addEvent(s["events"], EVENT_SIGNED_UP, guildMemberName(turn), 0);
    return lingStatus(s);
}

// The request carries the new totals; only the rise is paid, in tokens from the item bag.
Value useTokens(Turn& turn)
{
    Value s = state(turn);
    if (phase(s) != BUFFS)
        return guildHint("现在不能使用参战令");
    // The new totals are gathered apart from the state, so a refusal at a later attribute or check
    // leaves the old allocation whole.
    Value next = object();
    for (const char* key : ATTRS) {
        const int n = turn.request()[key].toInt32();
        if (n < s["alloc"][key].toInt32())
            return guildHint("参战令不能收回");
        next.set(key, n);
    }
    // With hp 3 and atk 2 allocated, a request for hp 4 and atk 4 makes 8 against 5, so 3 tokens
    // are spent. No total may fall, so this is never negative.
    const int spent = allocated(next) - allocated(s["alloc"]);
    Value items = turn.kept("items");
    Value tokens = findBy(items, "itemid", s["tokenItem"]);
    const int held = tokens.isObject() ? tokens["quantity"].toInt32() : 0;
    if (allocated(next) > s["cap"].toInt32())
        return guildHint("已达上限，不能在使用参战令了!");
    if (spent > held)
        return guildHint("参战令用完了，去冒险获得吧");
    s.set("alloc", next);
    // Unchanged totals cost nothing: no event and no bag message. Past this line at least one
    // token is spent and held covers it, so the token record is known to exist.
    if (spent <= 0)
        return lingStatus(s);
    tokens.set("quantity", held - spent);
    // Copied before the record may be removed, so the client still hears of quantity 0 when the
    // last token goes.
    Value bagUpdate = copyOf(tokens);
    if (held == spent)
        removeBy(items, "itemid", tokens["itemid"]);
    addEvent(s["events"], EVENT_TOKENS, guildMemberName(turn), spent);
    // The bag first: the buff record rebuilds the panel, which reads the count from the bag.
    Value first = object(), second = object();
    first.set("mod", 7);
    first.set("act", 3);
    first.set("data", bagUpdate);
    second.set("mod", MOD);
    second.set("act", 38);
    // Built after the allocation and the event are stored, so it shows both.
    Value ling = lingStatus(s);
    // Each message in the list names its action in its own field, so the mark set by guildReply is
    // taken off.
    ling.asObject().remove("_act");
    second.set("data", ling);
    Value reply = object();
    reply.set("_list", Value::newArray({ first, second }));
    return reply;
}

// Moving to the taken phase is what refuses a second claim; a status request that sets 5 again
// reopens it.
Value gainPrize(Turn& turn)
{
    Value s = state(turn);
    if (phase(s) != CLAIM)
        return guildHint("没有可领取的奖励");
    s.set("phase", TAKEN);
    return copyOf(s["prize"]);
}

Value rankList(Turn& turn)
{
    Value s = state(turn);
    // Only a history of 1 picks the list under key 1; other values fall back to key 0.
    const std::string history = turn.request()["history"].toInt32() == 1 ? "1" : "0";
    return copyOf(s["rank"][history]);
}

// The signed-up members in the kept order; members the order leaves out follow.
Value joiners(Turn& turn)
{
    Value s = state(turn);
    Value members = s["members"];
    Value ordered = Value::newArray();
    // Matched members are taken out of this copy, so the kept list stays intact and a guid
    // repeated in the order finds nobody the second time.
    Value left = copyOf(members);
    for (size_t i = 0; i < s["order"].length(); ++i) {
        const std::string guid = s["order"][i].toString();
        for (size_t j = 0; j < left.length(); ++j) {
            const Value& m = left[j];
            // Guids have the form server:player, so server 3 and player 17 match "3:17". An order
            // entry that fits no member is skipped.
            if (m["server_id"].toString() + ":" + m["player_id"].toString() == guid) {
                // The push must come before the erase, since m may refer into the array being
                // shortened; the break then leaves the loop before the shifted index is used.
                ordered.push(m);
                left.asArray().erase(left.asArray().begin() + long(j));
                break;
            }
        }
    }
    for (size_t j = 0; j < left.length(); ++j)
        ordered.push(left[j]);
    Value reply = object();
    reply.set("members", copyOf(ordered));
    return reply;
}

Value rearrange(Turn& turn)
{
    Value s = state(turn);
    if (guildPost(turn) != LEADER)
        return guildHint("你没有权限");
    const Value& list = turn.request()["guid_list"];
    // The new order must have as many entries as there are members, so a partial list is refused.
    if (!list.isArray() || list.length() != s["members"].length())
        return guildHint("成员顺序不对");
    s.set("order", copyOf(list));
    return object();
}

Value chests(Turn& turn)
{
    Value reply = object();
    reply.set("warPrizeCount", state(turn)["chests"].toInt32());
    return reply;
}

Value distribute(Turn& turn)
{
    Value s = state(turn);
    const int num = turn.request()["num"].toInt32();
    if (guildPost(turn) != LEADER)
        return guildHint("你没有权限");
    // With 5 chests, 1 to 5 may be given; giving 2 leaves 3. The checks all come before the first
    // change, so a refusal keeps the count.
    if (num < 1 || num > s["chests"].toInt32())
        return guildHint("宝箱数量不足");
    Value who = guildMember(turn, turn.request()["playerId"]);
    if (!who.isObject())
        return guildHint("没有这个成员");
    s.set("chests", s["chests"].toInt32() - num);
    addEvent(s["distributions"], EVENT_CHESTS, who["name"].toString(), num);
    return object();
}

Value distributions(Turn& turn)
{
    Value reply = object();
    reply.set("events", copyOf(state(turn)["distributions"]));
    return reply;
}

// Only players with a challenge seed of their own take part; the others keep the reply files.
Handler guarded(Value (*act)(Turn&))
{
    // The file is looked up on each request, not at registration, when no player is known. The
    // undefined value hands the action back to the reply files.
    return [act](Turn& turn) -> Value { return turn.ownFile(MOD, "war").isObject() ? act(turn) : Value(); };
}

}

// Actions 36 to 38 get no handler here: they appear as the marks on the replies of status, join
// and useTokens.
const Registrar GUILD_WAR_MODULE { {
    { MOD, 29, guarded(status) },
    { MOD, 30, guarded(join) },
    { MOD, 31, guarded(gainPrize) },
    { MOD, 33, guarded(rankList) },
    { MOD, 34, guarded(useTokens) },
    { MOD, 35, guarded(distribute) },
    { MOD, 39, guarded(joiners) },
    { MOD, 40, guarded(rearrange) },
    { MOD, 41, guarded(chests) },
    { MOD, 42, guarded(distributions) },
} };

}
