// Spirit-shell module (32): the shells owned and the exchange currency (彩钻) they are bought
// with. The currency is kept as one record {soul}, seeded from the balance file (32/3).
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 32;

Value purse(Turn& turn)
{
    Value kept = turn.kept("spiritSoul");
    if (kept.length() == 0) {
        Value record = Value::newObject();
        record.set("soul", turn.file(MOD, 3)["soul"].toInt32());
        kept.push(record);
    }
    return kept[size_t(0)];
}

// 32/3: the currency held.
Value soul(Turn& turn)
{
    Value reply = Value::newObject();
    reply.set("soul", purse(turn)["soul"].toInt32());
    return reply;
}

// 32/4 {itemid}: the shell of that kind for its price (the table's souleCount); the reply is the
// currency left and the new shell, which joins the shells owned. A kind the table does not sell,
// or a price above the currency held, gets no reply and changes nothing.
Value exchange(Turn& turn)
{
    const Value& asked = turn.request()["itemid"];
    Value kind = turn.table("Spirit")["items"][asked.toString()];
    Value held = purse(turn);
    Value spirits = turn.kept("spirits");
    int price = kind["souleCount"].toInt32();
    if (!asked.isNumber() || !kind.isObject() || price <= 0 || price > held["soul"].toInt32()) {
        Value none = Value::newObject();
        none.set("_list", Value::newArray());
        return none;
    }
    held.set("soul", held["soul"].toInt32() - price);
    Value shell = Value::newObject();
    // Fresh uids count the shells bought, so two exchanges never share one.
    int bought = held["bought"].toInt32() + 1;
    held.set("bought", bought);
    shell.set("uid", "exchanged-" + std::to_string(bought));
    shell.set("itemid", asked.toInt32());
    shell.set("quantity", 1);
    shell.set("level", 1);
    shell.set("exp", 0);
    shell.set("teamMember", -1);
    shell.set("memberPos", 0);
    spirits.push(shell);
    Value reply = Value::newObject();
    reply.set("soul", held["soul"].toInt32());
    reply.set("spirit", copyOf(shell));
    return reply;
}

// 32/5 {type} and 32/7: a practice answers its file; the currency it gains and the shells it
// gives are the player's.
Value practise(Turn& turn)
{
    if (!turn.hasFile(MOD, turn.act()))
        return Value();
    Value reply = copyOf(turn.file(MOD, turn.act()));
    Value held = purse(turn);
    Value spirits = turn.kept("spirits");
    held.set("soul", held["soul"].toInt32() + reply["gainSoul"].toInt32());
    const Value& gained = reply["spirit"];
    auto keep = [&](const Value& shell) {
        if (shell.isObject() && shell["uid"].isString() && !findBy(spirits, "uid", shell["uid"]).isObject())
            spirits.push(copyOf(shell));
    };
    if (gained.isArray()) {
        for (size_t i = 0; i < gained.length(); ++i)
            keep(gained[i]);
    } else {
        keep(gained);
    }
    return reply;
}

}

const Registrar SPIRIT_MODULE { { { MOD, 3, soul }, { MOD, 4, exchange }, { MOD, 5, practise }, { MOD, 7, practise } },
    { { "spirits", MOD, 1, "spirits" } } };

}
