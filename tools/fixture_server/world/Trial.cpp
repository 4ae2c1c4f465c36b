// Trial tower module (24): a bonus bought stays bought. The purchase's answer (24/4 as 24/2)
// holds the anchors left and the bonuses; the tower's later answers (24/1, 24/2) show them.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 24;
constexpr const char* BOUGHT[] = { "starsRemain", "hp", "mp", "atk", "def" };

// The figures of the tower's state in a reply's data, or in each of its own messages.
void overlay(const Value& data, const Value& bought)
{
    if (!data.isObject())
        return;
    if (data["_list"].isArray()) {
        for (size_t i = 0; i < data["_list"].length(); ++i) {
            if (data["_list"][i]["mod"].toInt32() == MOD)
                overlay(data["_list"][i]["data"], bought);
        }
        return;
    }
    for (const char* key : BOUGHT) {
        if (data.has(key) && bought.has(key))
            data.set(key, bought[key]);
    }
}

Value tower(Turn& turn)
{
    if (!turn.hasFile(MOD, turn.act()))
        return Value();
    Value reply = copyOf(turn.file(MOD, turn.act()));
    if (turn.isKept("trialBought") && turn.kept("trialBought").length() > 0)
        overlay(reply, turn.kept("trialBought")[size_t(0)]);
    return reply;
}

// 24/4 {select}: the file's answer, whose figures the tower keeps.
Value buy(Turn& turn)
{
    if (!turn.hasFile(MOD, 4))
        return Value();
    Value reply = copyOf(turn.file(MOD, 4));
    Value bought = Value::newObject();
    for (const char* key : BOUGHT) {
        if (reply[key].isNumber())
            bought.set(key, reply[key]);
    }
    Value kept = turn.kept("trialBought");
    kept.asArray().clear();
    kept.push(bought);
    return reply;
}

}

const Registrar TRIAL_MODULE { { { MOD, 1, tower }, { MOD, 2, tower }, { MOD, 4, buy } } };

}
