// Item module (7): the item bag, and using items from it.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// `count` of the request's `itemid` are spent and 7/3 tells the new count (0: gone from the bag).
// A count the bag cannot cover spends nothing.
bool spend(Turn& turn, int count)
{
    Value items = turn.kept("items");
    Value item = findBy(items, "itemid", turn.request()["itemid"]);
    if (!item.isObject() || count <= 0 || item["quantity"].toInt32() < count)
        return false;
    int left = item["quantity"].toInt32() - count;
    item.set("quantity", left);
    if (left == 0)
        removeBy(items, "itemid", item["itemid"]);
    turn.push(7, 3, copyOf(item));
    return true;
}

// 7/2 {itemid, data}: one of the item is used.
Value useItem(Turn& turn)
{
    Value reply = turn.file(7, 2);
    spend(turn, 1);
    return reply;
}

// 7/5 {itemid, roleid, num}: `num` experience cards give the file's `expAdd` to one crew member,
// whose levels before and after the reply reports (the member's update follows); a world with
// no outcome file leaves the action unscripted and the bag as it was. Cards the bag does not
// hold, or a member the player does not own, change nothing.
Value useExpCard(Turn& turn)
{
    if (!turn.hasFile(7, 5))
        return Value();
    Value reply = copyOf(turn.file(7, 5));
    const Value& roleId = turn.request()["roleid"];
    Value lined;
    Value members = turn.kept("members");
    for (size_t i = 0; i < members.length(); ++i) {
        if (members[i]["role"]["role_id"].looseEquals(roleId))
            lined = members[i];
    }
    Value owned = findBy(turn.kept("roles"), "role_id", roleId);
    if (!lined.isObject() && owned.isObject()) {
        lined = Value::newObject();
        lined.set("role", owned);
    }
    const Value& num = turn.request()["num"];
    if (!lined.isObject() || !spend(turn, num.isNumber() ? num.toInt32() : 0)) {
        Value none = Value::newObject();
        none.set("_list", Value::newArray());
        return none;
    }
    reply.set("roleId", lined["role"]["role_id"].toInt32());
    reply.set("oldLevel", lined["role"]["level"].toInt32());
    reply.set("curLevel", giveMemberExp(turn, lined, reply["expAdd"].toInt32()));
    if (lined.has("teamMember"))
        turn.push(9, 1, copyOf(lined));
    turn.push(8, 4, copyOf(lined["role"]));
    return reply;
}

}

const Registrar ITEM_MODULE { { { 7, 2, useItem }, { 7, 5, useExpCard } }, { { "items", 7, 1, "items" } } };

}
