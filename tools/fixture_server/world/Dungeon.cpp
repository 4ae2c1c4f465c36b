// Dungeon module (99): a fight of a mission no reply file answers is the shared dungeon fight,
// its result naming the mission asked for, so every player's dungeon plays, not only the
// missions a player's files were written for.
#include <tuple>

#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 99;
constexpr int FIGHT = 3;
constexpr int RESULT = 4;

Value fight(Turn& turn)
{
    if (turn.hasFile(MOD, FIGHT))
        return Value();
    const Value& asked = turn.request();
    Value result = Value::newObject();
    result.set("chapter", asked["chapter"].toInt32());
    result.set("mission", asked["mission"].toInt32());
    result.set("star", 1);
    result.set("refreshCount", 0);
    result.set("challenge", 1);
    Value report = Value::newObject();
    report.set("$file", "fights/dungeon.json");
    Value list = Value::newArray();
    for (auto [mod, act, data] : { std::tuple { MOD, RESULT, result }, std::tuple { 11, 0, report } }) {
        Value message = Value::newObject();
        message.set("mod", mod);
        message.set("act", act);
        message.set("data", data);
        list.push(message);
    }
    Value reply = Value::newObject();
    reply.set("_list", list);
    return reply;
}

}

const Registrar DUNGEON_MODULE { { { MOD, FIGHT, fight } } };

}
