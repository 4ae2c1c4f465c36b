// Equipment module (5): the equipment bag, selling, smelting, refining and forging pieces, merging
// fragments, and the gem bag (merging, inlaying and removing gems).
#include "world/Handlers.h"

#include <algorithm>
#include <string>

#include "runtime/Ecma.h"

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

// The silver factor of a strengthening by grade (the table's aptitude) and kind (weapon, armour,
// accessory), as the client prices it.
constexpr double STRENGTH_MULTI[5][3] = { { 0, 0, 0 }, { 6, 3, 7 }, { 6, 3, 7 }, { 4.5, 2, 6 }, { 3, 1, 4 } };

// The silver of strengthening the item from its level; 0 when the tables do not price it.
int strengthCost(Turn& turn, const Value& item)
{
    Value bases = turn.table("Etc")["ZhuangBei_strength"];
    int level = item["strength"].toInt32();
    int32_t itemid = item["itemid"].toInt32();
    int grade = turn.table("ZhuangBei")[std::to_string(itemid)]["aptitude"].toInt32();
    int kind = itemid / 10000 % 10 - 1;
    if (!bases.isArray() || level < 0 || static_cast<size_t>(level) >= bases.length() || grade < 0 || grade > 4 || kind < 0 || kind > 2)
        return 0;
    return static_cast<int>(bases[static_cast<size_t>(level)].toNumber() * STRENGTH_MULTI[grade][kind]);
}

// 5/2 {teamMember, memberPos, uid}: the item gains a strengthening level for its silver (3/4
// follows); the reply is the item. An item at three times the player's level, or a price above
// the purse, is refused and changes nothing.
Value strengthen(Turn& turn)
{
    // Read before anything changes: a bad file then changes nothing.
    turn.kept("members");
    Value item = findBy(turn.kept("equips"), "uid", turn.request()["uid"]);
    // No data: the client makes no record of it.
    if (!item.isObject() || item["strength"].toInt32() >= 3 * playerNow(turn)["level"].toInt32())
        return Value::null();
    if (!changePlayer(turn, { { stat::SILVER, -strengthCost(turn, item) } }))
        return Value::null();
    item.set("strength", item["strength"].toInt32() + 1);
    updateWorn(turn, "equips", item);
    return copyOf(item);
}


// The whole reply is these messages, in order: a piece's update before the reply that makes the
// page read the bag again.
Value inOrder(std::initializer_list<std::pair<int, Value>> list)
{
    Value all = Value::newArray();
    for (const auto& [act, data] : list) {
        Value message = Value::newObject();
        message.set("mod", 5);
        message.set("act", act);
        message.set("data", data);
        all.push(message);
    }
    Value reply = Value::newObject();
    reply.set("_list", all);
    return reply;
}

// Adds `count` to an item of a bag (a new record when missing; gone at 0); the record.
Value addTo(const Value& bag, int32_t itemid, int32_t count)
{
    Value item = findBy(bag, "itemid", itemid);
    if (!item.isObject()) {
        item = Value::newObject();
        item.set("itemid", itemid);
        item.set("quantity", 0);
        bag.push(item);
    }
    int32_t left = std::max(0, item["quantity"].toInt32() + count);
    item.set("quantity", left);
    if (left == 0)
        removeBy(bag, "itemid", itemid);
    return item;
}

// 5/15 {equips: [uid, ...]}: the unworn pieces named are smelted; the reply names them, with
// the gains and silver of the reply file (the gains join the item bag and the silver the purse).
Value smeltEquips(Turn& turn)
{
    Value reply = turn.file(5, 15);
    Value equips = turn.kept("equips");
    Value items = turn.kept("items");
    Value smelted = Value::newArray();
    const Value& asked = turn.request()["equips"];
    for (size_t i = 0; asked.isArray() && i < asked.length(); ++i) {
        Value item = findBy(equips, "uid", asked[i]);
        if (item.isObject() && item["teamMember"].toInt32() < 0 && removeBy(equips, "uid", asked[i]) > 0)
            smelted.push(asked[i]);
    }
    reply.set("equips", smelted);
    if (smelted.length() == 0 || !reply["items"].isArray())
        reply.set("items", Value::newArray());
    const Value& gains = reply["items"];
    for (size_t i = 0; i < gains.length(); ++i) {
        if (gains[i]["itemid"].isNumber())
            turn.push(7, 3, copyOf(addTo(items, gains[i]["itemid"].toInt32(), gains[i]["quantity"].toInt32())));
    }
    if (!reply["yinbi"].isNumber() || smelted.length() == 0)
        reply.set("yinbi", 0);
    // The reply only reports the gains: the bag's counts (7/3) and the silver (3/4) follow it.
    if (int silver = reply["yinbi"].toInt32(); silver > 0)
        changePlayer(turn, { { stat::SILVER, silver } });
    return reply;
}

// 5/9 {materials: {itemid: count}, uid, ...}: the refine outcome the reply file chooses by uid
// (its `jingLianLevel`, `currJingLianValue`, `subType`, `orgArr`, `chgArr`); the materials leave the item
// bag (7/3 each) and the piece's update (5/3) comes before the reply.
Value refine(Turn& turn)
{
    turn.kept("members");
    Value items = turn.kept("items");
    Value item = findBy(turn.kept("equips"), "uid", turn.request()["uid"]);
    const Value& materials = turn.request()["materials"];
    if (!item.isObject() || !materials.isObject())
        return Value::null();
    // The file's other fields (the attribute kind, before and after) reach the client as written.
    Value reply = turn.file(5, 9);
    if (!reply.isObject())
        reply = Value::newObject();
    reply.asObject().remove("_with");
    reply.asObject().remove("_act");
    for (const char* key : { "jingLianLevel", "currJingLianValue" }) {
        if (reply[key].isNumber())
            item.set(key, reply[key]);
        reply.set(key, item[key]);
    }
    for (const char* key : { "uid", "itemid", "strength" })
        reply.set(key, item[key]);
    Value list = Value::newArray();
    for (const auto& [id, count] : materials.asObject().entries()) {
        int32_t itemid = runtime::ecma::toInt32(runtime::ecma::toNumber(id));
        if (!findBy(items, "itemid", itemid).isObject())
            continue;
        Value left = copyOf(addTo(items, itemid, -std::max(0, count.toInt32())));
        Value message = Value::newObject();
        message.set("mod", 7);
        message.set("act", 3);
        message.set("data", left);
        list.push(message);
    }
    updateWorn(turn, "equips", item);
    Value all = inOrder({ { 3, copyOf(item) }, { 9, reply } });
    for (size_t i = 0; i < list.length(); ++i)
        all["_list"].push(list[i]);
    return all;
}

// 5/16 {uid, type}: the forge outcome the reply file chooses by `type` (the stage, 0 to 2)
// becomes that stage's record of the piece; stages before it that were never forged stay closed.
Value recast(Turn& turn)
{
    turn.kept("members");
    Value item = findBy(turn.kept("equips"), "uid", turn.request()["uid"]);
    const Value& type = turn.request()["type"];
    Value outcome = turn.file(5, 16);
    if (!item.isObject() || !type.isNumber() || type.toInt32() < 0 || type.toInt32() > 2 || !outcome.isObject()
        || outcome.asObject().empty())
        return Value::null();
    const size_t stage = size_t(type.toInt32());
    Value recasts = item["recasts"].isArray() ? item["recasts"] : Value::newArray();
    while (recasts.length() <= stage) {
        Value closed = Value::newObject();
        closed.set("open", 0);
        recasts.push(closed);
    }
    outcome.set("open", 1);
    recasts.asArray()[stage] = outcome;
    item.set("recasts", recasts);
    updateWorn(turn, "equips", item);
    return inOrder({ { 3, copyOf(item) }, { 16, copyOf(outcome) } });
}

// 5/6 {fragmentId}: a stack holding the number the reply file's `need` names becomes its piece
// (a new unworn piece); 5/8 tells the stack's new count, 5/3 the piece, and the reply's `ret`
// is the piece's id. A short stack or an unknown one: no data.
Value mergeFragment(Turn& turn)
{
    constexpr int32_t PIECE_OFFSET = 9000000;
    const Value& id = turn.request()["fragmentId"];
    Value fragments = turn.kept("fragments");
    Value equips = turn.kept("equips");
    Value stack = findBy(fragments, "id", id);
    Value need = turn.file(5, 6)["need"];
    const int32_t wanted = need.isObject() ? need[id.toString()].toInt32() : 0;
    if (!stack.isObject() || wanted <= 0 || stack["count"].toInt32() < wanted)
        return Value::null();
    stack.set("count", stack["count"].toInt32() - wanted);
    Value told = copyOf(stack);
    if (stack["count"].toInt32() <= 0)
        removeBy(fragments, "id", id);
    const int32_t itemid = id.toInt32() + PIECE_OFFSET;
    Value piece = Value::newObject();
    std::string uid;
    for (size_t n = equips.length(); uid.empty() || findBy(equips, "uid", uid).isObject(); ++n)
        uid = "merged-" + std::to_string(itemid) + "-" + std::to_string(n);
    piece.set("uid", uid);
    piece.set("itemid", itemid);
    piece.set("quantity", 1);
    piece.set("strength", 1);
    piece.set("jingLianLevel", 0);
    piece.set("currJingLianValue", 0);
    piece.set("teamMember", -1);
    piece.set("memberPos", 0);
    piece.set("stones", Value::newArray({ Value(0), Value(0), Value(0) }));
    piece.set("recasts", Value::newArray());
    equips.push(piece);
    Value reply = Value::newObject();
    reply.set("ret", itemid);
    turn.push(5, 8, told);
    turn.push(5, 3, copyOf(piece));
    return reply;
}

constexpr int32_t GEMS_A_MERGE = 3;

// 5/12 {itemid, quantity}: each merge takes three gems of a level for one of the next (the
// level is the id's last two digits, 10 the highest); the reply tells both counts left.
Value mergeStones(Turn& turn)
{
    Value stones = turn.kept("stones");
    const Value& request = turn.request();
    const int32_t from = request["itemid"].toInt32();
    const int32_t merges = request["quantity"].toInt32();
    Value held = findBy(stones, "itemid", from);
    if (!held.isObject() || merges < 1 || from % 100 >= 10 || held["quantity"].toInt32() < merges * GEMS_A_MERGE)
        return Value::null();
    const int32_t to = from + 1;
    Value reply = Value::newObject();
    reply.set("from", from);
    reply.set("from_quantity", addTo(stones, from, -merges * GEMS_A_MERGE)["quantity"]);
    reply.set("to", to);
    reply.set("to_quantity", addTo(stones, to, merges)["quantity"]);
    return reply;
}

// 5/13 {stoneid, uid, pos}: a held gem goes into an empty slot of the piece (the one there, if
// any, goes back to the gem bag); the reply is the piece.
Value inlayStone(Turn& turn)
{
    turn.kept("members");
    Value stones = turn.kept("stones");
    const Value& request = turn.request();
    Value item = findBy(turn.kept("equips"), "uid", request["uid"]);
    Value gem = findBy(stones, "itemid", request["stoneid"]);
    const Value& pos = request["pos"];
    if (!item.isObject() || !gem.isObject() || gem["quantity"].toInt32() < 1 || !pos.isNumber() || pos.toInt32() < 0
        || pos.toInt32() > 2)
        return Value::null();
    Value slots = item["stones"].isArray() ? item["stones"] : Value::newArray();
    while (slots.length() < 3)
        slots.push(Value(0));
    const size_t at = size_t(pos.toInt32());
    if (int32_t was = slots[at].toInt32(); was > 0 && was != 100)
        addTo(stones, was, 1);
    addTo(stones, request["stoneid"].toInt32(), -1);
    slots.asArray()[at] = Value(request["stoneid"].toInt32());
    item.set("stones", slots);
    updateWorn(turn, "equips", item);
    return copyOf(item);
}

// 5/14 {uid, pos}: the gem of that slot goes back to the gem bag; the reply is the piece.
Value removeStone(Turn& turn)
{
    turn.kept("members");
    Value stones = turn.kept("stones");
    const Value& request = turn.request();
    Value item = findBy(turn.kept("equips"), "uid", request["uid"]);
    const Value& pos = request["pos"];
    if (!item.isObject() || !item["stones"].isArray() || !pos.isNumber() || pos.toInt32() < 0
        || size_t(pos.toInt32()) >= item["stones"].length())
        return Value::null();
    const size_t at = size_t(pos.toInt32());
    if (int32_t was = item["stones"][at].toInt32(); was > 0 && was != 100) {
        addTo(stones, was, 1);
        item["stones"].asArray()[at] = Value(0);
    }
    updateWorn(turn, "equips", item);
    return copyOf(item);
}

}

const Registrar EQUIP_MODULE {
    { { 5, 2, strengthen }, { 5, 4, sellEquips }, { 5, 6, mergeFragment }, { 5, 9, refine }, { 5, 12, mergeStones },
        { 5, 13, inlayStone }, { 5, 14, removeStone }, { 5, 15, smeltEquips }, { 5, 16, recast } },
    { { "equips", 5, 1, "equips" }, { "fragments", 5, 7, "fragments" }, { "stones", 5, 11, "items" } }
};

}
