// Cash shop module (17): buying goods takes their price from the player's gold and puts the
// goods in the bag.
#include <cstdint>

#include "world/Handlers.h"
#include "world/Payments.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 17;
constexpr int MAX_COUNT = 999;

// 17/3 {sn, count}: the goods file (by `sn`) names the item and its gold price; the reply
// carries the count asked, 3/4 the gold left and 7/3 the item's new count. Goods the player
// cannot pay, or a count out of range, get no reply and leave the gold and the bag as they
// were: the goods are not reported bought.
Value buy(Turn& turn)
{
    if (!turn.hasFile(MOD, 3))
        return Value();
    Value reply = copyOf(turn.file(MOD, 3));
    if (!reply.isObject() || !reply["price"].isNumber())
        return Value();
    int price = reply["price"].toInt32();
    reply.asObject().remove("price");
    const Value& asked = turn.request()["count"];
    int count = asked.isNumber() ? asked.toInt32() : 0;
    int gold = goldOf(turn);
    if (count < 1 || count > MAX_COUNT || price < 0 || int64_t(price) * count > gold) {
        Value none = Value::newObject();
        none.set("_list", Value::newArray());
        return none;
    }
    reply.set("sn", turn.request()["sn"]);
    reply.set("count", count);
    spendGold(turn, price * count);
    Value stat = Value::newObject();
    stat.set(GOLD_STAT, goldOf(turn));
    turn.push(3, 4, stat);

    Value items = turn.kept("items");
    Value item = findBy(items, "itemid", reply["itemid"]);
    if (!item.isObject()) {
        item = Value::newObject();
        item.set("itemid", reply["itemid"]);
        // The horn is counted by the message module's record until the bag holds one.
        Value horn = turn.file(10, 1);
        item.set("quantity", horn["itemid"].looseEquals(reply["itemid"]) ? horn["quantity"].toInt32() : 0);
        items.push(item);
    }
    item.set("quantity", item["quantity"].toInt32() + count);
    turn.push(7, 3, copyOf(item));
    return reply;
}

// 17/1 {type}: the recruit the file gives; a member not yet owned joins the crew and the role
// bag follows the reply (8/1), so the crew pages list it at once.
Value recruit(Turn& turn)
{
    if (!turn.hasFile(MOD, 1))
        return Value();
    Value reply = copyOf(turn.file(MOD, 1));
    const Value& role = reply["role"];
    Value roles = turn.kept("roles");
    if (reply["is_soul"].toInt32() == 0 && role.isObject() && role["role_id"].toInt32() > 0 && !findBy(roles, "role_id", role["role_id"]).isObject()) {
        roles.push(copyOf(role));
        turn.push(8, 1, turn.listing(8, 1));
    }
    return reply;
}

}

const Registrar CASH_SHOP_MODULE { { { MOD, 3, buy }, { MOD, 1, recruit } } };

}
