// World boss module (27): the player's state after an attack, kept so that the fight page,
// asking 27/2 as it comes back, shows the boss as the attack left it.
#include <algorithm>

#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 27;
constexpr int STATE = 2;
constexpr int ATTACK = 3;
constexpr int TICKER = 4;
constexpr int RANKING = 9;

// The part holds one record {state, ticker, ranks} once the player has attacked.
Value keptBoss(Turn& turn)
{
    Value kept = turn.kept("worldBoss");
    return kept.length() > 0 ? kept[size_t(0)] : Value();
}

// The data of the first message of `list` for mod/act (undefined when none).
Value messageOf(const Value& list, int act)
{
    if (!list.isArray())
        return Value();
    for (size_t i = 0; i < list.length(); ++i) {
        const Value& message = list[i];
        if (message.isObject() && message["mod"].toInt32() == MOD && message["act"].toInt32() == act)
            return message["data"];
    }
    return Value();
}

void setMessage(const Value& list, int act, const Value& data)
{
    if (!list.isArray())
        return;
    for (size_t i = 0; i < list.length(); ++i) {
        const Value& message = list[i];
        if (message.isObject() && message["mod"].toInt32() == MOD && message["act"].toInt32() == act)
            message.set("data", copyOf(data));
    }
}

double number(const Value& record, const char* key) { return record.isObject() ? record[key].toNumber() : 0; }

// 27/2: the file, with the kept state, ticker and ranking in place after an attack.
Value state(Turn& turn)
{
    if (!turn.hasFile(MOD, STATE))
        return Value();
    Value boss = keptBoss(turn);
    if (!boss.isObject())
        return Value();
    Value reply = copyOf(turn.file(MOD, STATE));
    const Value& kept = boss["state"];
    for (const auto& [key, value] : kept.asObject().entries())
        reply.set(key, copyOf(value));
    setMessage(reply["_with"], TICKER, boss["ticker"]);
    setMessage(reply["_with"], RANKING, boss["ranks"]);
    return reply;
}

// 27/3: the attack's file is a list whose 27/2 is the state after the first attack. Each attack
// takes the ticker's damage off the state it starts from (the kept one, else the 27/2 file),
// counts one more attack and adds the damage to the player's line of the ranking.
Value attack(Turn& turn)
{
    if (!turn.hasFile(MOD, ATTACK))
        return Value();
    Value reply = copyOf(turn.file(MOD, ATTACK));
    Value list = reply["_list"];
    Value after = messageOf(list, STATE);
    Value ticker = messageOf(list, TICKER);
    Value ranks = messageOf(list, RANKING);
    if (!after.isObject() || !ticker.isObject())
        return reply;
    Value boss = keptBoss(turn);
    Value before = boss.isObject() ? boss["state"] : copyOf(turn.file(MOD, STATE));
    const double damage = number(ticker, "damage");
    Value now = copyOf(after);
    const double hp = std::max(0.0, number(before, "bossCurHp") - damage);
    now.set("bossCurHp", hp);
    now.set("bossMaxHp", before["bossMaxHp"].isUndefined() ? after["bossMaxHp"] : before["bossMaxHp"]);
    now.set("totalDamage", number(before, "totalDamage") + damage);
    now.set("count", number(before, "count") + 1);
    if (before["buyCount"].isNumber())
        now.set("buyCount", before["buyCount"]);
    Value line = copyOf(ticker);
    line.set("hp", hp);
    line.set("count", now["count"]);
    Value standing = boss.isObject() ? copyOf(boss["ranks"]) : copyOf(ranks);
    if (standing.isObject()) {
        Value own = findBy(standing["ranks"], "name", ticker["name"]);
        if (own.isObject())
            own.set("damage", now["totalDamage"]);
    }
    setMessage(list, STATE, now);
    setMessage(list, TICKER, line);
    setMessage(list, RANKING, standing);

    Value record = Value::newObject();
    record.set("state", copyOf(now));
    record.set("ticker", copyOf(line));
    record.set("ranks", copyOf(standing));
    Value kept = turn.kept("worldBoss");
    kept.asArray().clear();
    kept.push(record);
    return reply;
}

}

const Registrar WORLD_BOSS_MODULE { { { MOD, STATE, state }, { MOD, ATTACK, attack } } };

}
