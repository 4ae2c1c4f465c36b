// Item module (7): the item bag, and using one item from it.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// 7/2 {itemid, data}: one of the item is spent; 7/3 tells the new count (0: gone from the bag).
Value useItem(Turn& turn)
{
    Value reply = turn.file(7, 2);
    Value items = turn.kept("items");
    Value item = findBy(items, "itemid", turn.request()["itemid"]);
    if (!item.isObject() || item["quantity"].toInt32() <= 0)
        return reply;
    int left = item["quantity"].toInt32() - 1;
    item.set("quantity", left);
    if (left == 0)
        removeBy(items, "itemid", item["itemid"]);
    turn.push(7, 3, copyOf(item));
    return reply;
}

}

const Registrar ITEM_MODULE { { { 7, 2, useItem } }, { { "items", 7, 1, "items" } } };

}
