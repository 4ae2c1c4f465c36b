// Equipment module (5): the equipment bag, and selling from it.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// 5/4 {equips: [uid, ...]}: the items owned and worn by nobody leave the bag; the reply names
// them, with the silver of the reply file.
Value sellEquips(Turn& turn)
{
    Value reply = turn.file(5, 4);
    Value equips = turn.kept("equips");
    Value sold = Value::newArray();
    const Value& asked = turn.request()["equips"];
    for (size_t i = 0; asked.isArray() && i < asked.length(); ++i) {
        Value item = findBy(equips, "uid", asked[i]);
        if (item.isObject() && item["teamMember"].toInt32() < 0 && removeBy(equips, "uid", asked[i]) > 0)
            sold.push(asked[i]);
    }
    reply.set("equips", sold);
    if (!reply.has("yinbi"))
        reply.set("yinbi", 0);
    return reply;
}

// 5/2 {teamMember, memberPos, uid}: the item gains a strengthening level; the reply is the item.
Value strengthen(Turn& turn)
{
    // Read before anything changes: a bad file then changes nothing.
    turn.kept("members");
    Value item = findBy(turn.kept("equips"), "uid", turn.request()["uid"]);
    // No data: the client makes no record of it.
    if (!item.isObject())
        return Value::null();
    item.set("strength", item["strength"].toInt32() + 1);
    updateWorn(turn, "equips", item);
    return copyOf(item);
}

}

const Registrar EQUIP_MODULE { { { 5, 2, strengthen }, { 5, 4, sellEquips } }, { { "equips", 5, 1, "equips" } } };

}
