// Prayer module (25): the member a player prays for, kept once changed.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 25;

// The chosen member is a scalar of the replies, so the part holds one record {soulId}.
Value chosen(Turn& turn)
{
    Value kept = turn.kept("prayer");
    return kept.length() > 0 ? kept[size_t(0)]["soulId"] : Value();
}

// 25/1 and 25/3 answer their files with the kept member in place.
Value withChosen(Turn& turn)
{
    if (!turn.hasFile(MOD, turn.act()))
        return Value();
    Value reply = copyOf(turn.file(MOD, turn.act()));
    if (Value soul = chosen(turn); !soul.isUndefined())
        reply.set("soulId", soul);
    return reply;
}

// 25/2 {role}: a member of the player's crew becomes the one prayed for; another id changes nothing.
Value change(Turn& turn)
{
    if (!turn.hasFile(MOD, 2))
        return Value();
    const Value& role = turn.request()["role"];
    if (findBy(turn.listing(8, 1)["roles"], "role_id", role).isObject()) {
        Value kept = turn.kept("prayer");
        Value record = Value::newObject();
        record.set("soulId", role.toInt32());
        kept.asArray().clear();
        kept.push(record);
    }
    return turn.file(MOD, 2);
}

}

const Registrar PRAYER_MODULE { { { MOD, 1, withChosen }, { MOD, 2, change }, { MOD, 3, withChosen } } };

}
