// Arena module (13): the prizes bought with the arena score go to the bag, and the prize list
// remembers them.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 13;

// 13/4: the prize list with every prize gained since its file.
Value prizes(Turn& turn)
{
    if (!turn.hasFile(MOD, 4))
        return Value();
    Value reply = copyOf(turn.file(MOD, 4));
    if (!turn.isKept("arenaPrizes"))
        return reply;
    Value gained = reply["gainedPrize"].isArray() ? reply["gainedPrize"] : Value::newArray();
    Value kept = turn.kept("arenaPrizes");
    for (size_t i = 0; i < kept.length(); ++i) {
        bool listed = false;
        for (size_t g = 0; g < gained.length(); ++g)
            listed = listed || gained[g].looseEquals(kept[i]);
        if (!listed)
            gained.push(kept[i]);
    }
    reply.set("gainedPrize", gained);
    return reply;
}

// 13/5 {prizeId}: the file's prize; an item prize joins the bag (7/3 follows with the count
// now held, which the result window shows).
Value gainPrize(Turn& turn)
{
    if (!turn.hasFile(MOD, 5))
        return Value();
    Value reply = copyOf(turn.file(MOD, 5));
    Value items = turn.kept("items");
    turn.kept("arenaPrizes").push(turn.request()["prizeId"]);
    int32_t itemid = reply["itemId"].toInt32();
    int32_t count = reply["itemCount"].toInt32();
    if (itemid > 0 && count > 0) {
        Value item = findBy(items, "itemid", itemid);
        if (!item.isObject()) {
            item = Value::newObject();
            item.set("itemid", itemid);
            item.set("quantity", 0);
            items.push(item);
        }
        item.set("quantity", item["quantity"].toInt32() + count);
        turn.push(7, 3, copyOf(item));
    }
    return reply;
}

}

const Registrar ARENA_MODULE { { { MOD, 4, prizes }, { MOD, 5, gainPrize } } };

}
