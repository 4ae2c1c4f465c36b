// Item module (7): the item bag, and using items from it.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// `count` of the request's `itemid` are spent and 7/3 tells the new count (0: gone from the bag).
// A count the bag cannot cover spends nothing.
void spend(Turn& turn, int count)
{
    Value items = turn.kept("items");
    Value item = findBy(items, "itemid", turn.request()["itemid"]);
    if (!item.isObject() || count <= 0 || item["quantity"].toInt32() < count)
        return;
    int left = item["quantity"].toInt32() - count;
    item.set("quantity", left);
    if (left == 0)
        removeBy(items, "itemid", item["itemid"]);
    turn.push(7, 3, copyOf(item));
}

// 7/2 {itemid, data}: one of the item is used.
Value useItem(Turn& turn)
{
    Value reply = turn.file(7, 2);
    spend(turn, 1);
    return reply;
}

// 7/5 {itemid, roleid, num}: `num` experience cards go to one crew member; a world with no
// outcome file leaves the action unscripted and the bag as it was.
Value useExpCard(Turn& turn)
{
    if (!turn.hasFile(7, 5))
        return Value();
    Value reply = turn.file(7, 5);
    const Value& num = turn.request()["num"];
    spend(turn, num.isNumber() ? num.toInt32() : 0);
    return reply;
}

}

const Registrar ITEM_MODULE { { { 7, 2, useItem }, { 7, 5, useExpCard } }, { { "items", 7, 1, "items" } } };

}
