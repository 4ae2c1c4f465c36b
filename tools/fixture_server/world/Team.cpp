// Team module (9): the line-up, which members stand in which slot and what each slot wears.
// The line-up is the members of the player's team record (3/2, pushed when entering the game).
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// What a slot wears: the skill and equipment lists of a member record, and the bag each
// item comes from.
struct Worn {
    const char* memberKey;
    const char* bag;
    // The message that tells the client one item of that bag changed.
    int mod, act;
};
constexpr Worn SKILLS { "skills", "skills", 6, 8 };
constexpr Worn EQUIPS { "equips", "equips", 5, 3 };
constexpr Worn SPIRITS { "spirits", "spirits", 32, 6 };

int totalWorth(const Value& member)
{
    int total = member["role"]["shenjia"].toInt32();
    for (const char* key : { "skills", "equips", "spirits" }) {
        const Value& list = member[key];
        for (size_t i = 0; list.isArray() && i < list.length(); ++i)
            total += list[i]["shenjia"].toInt32();
    }
    return total;
}

Value newMember(int slot, const Value& role)
{
    Value member = Value::newObject();
    member.set("teamMember", slot);
    member.set("role", role);
    for (const char* key : { "skills", "equips", "spirits", "combines" })
        member.set(key, Value::newArray());
    member.set("total_shenjia", totalWorth(member));
    return member;
}

void pushMember(Turn& turn, const Value& member)
{
    member.set("total_shenjia", totalWorth(member));
    turn.push(9, 1, copyOf(member));
}

// 9/2 {teamMember, role}: the role the player owns takes the slot. Standing in another slot
// already, it changes places with the one it replaces.
Value changeRole(Turn& turn)
{
    Value members = turn.kept("members");
    Value role = findBy(turn.kept("roles"), "role_id", turn.request()["role"]);
    const Value& slot = turn.request()["teamMember"];
    if (!role.isObject() || !slot.isNumber())
        return Value::newObject();
    Value target = findBy(members, "teamMember", slot);
    Value previous = target.isObject() ? target["role"] : Value();
    for (size_t i = 0; i < members.length(); ++i) {
        const Value& other = members[i];
        if (!other["teamMember"].looseEquals(slot) && other["role"]["role_id"].looseEquals(role["role_id"])) {
            if (previous.isObject()) {
                other.set("role", previous);
                pushMember(turn, other);
            } else {
                removeBy(members, "teamMember", other["teamMember"]);
            }
            break;
        }
    }
    if (!target.isObject()) {
        target = newMember(slot.toInt32(), copyOf(role));
        members.push(target);
    } else {
        target.set("role", copyOf(role));
    }
    pushMember(turn, target);
    // What the reply file adds beyond the slot's own message (a title earned, say) follows it.
    Value reply = Value::newObject();
    Value follows = Value::newArray();
    Value file = turn.file(9, 2);
    Value written = file["_with"];
    for (size_t i = 0; written.isArray() && i < written.length(); ++i) {
        if (!(written[i]["mod"].toInt32() == 9 && written[i]["act"].toInt32() == 1))
            follows.push(copyOf(written[i]));
    }
    if (follows.length() > 0)
        reply.set("_with", follows);
    return reply;
}

// 9/3 {teamMember, skillPos, uid} and 9/4 {teamMember, equipPos, uid}: the item with that uid
// moves into the slot's position; what sat there goes back to the bag (teamMember -1). Each
// changed item is told, then the slot.
Value changeWorn(Turn& turn, const Worn& worn, const char* posKey)
{
    Value members = turn.kept("members");
    Value bag = turn.kept(worn.bag);
    const Value& request = turn.request();
    Value member = findBy(members, "teamMember", request["teamMember"]);
    if (!member.isObject() || !request[posKey].isNumber())
        return Value::newObject();
    int slot = member["teamMember"].toInt32();
    int pos = request[posKey].toInt32();
    Value item = findBy(bag, "uid", request["uid"]);
    for (size_t i = 0; i < bag.length(); ++i) {
        const Value& held = bag[i];
        bool here = held["teamMember"].toInt32() == slot && held["memberPos"].toInt32() == pos;
        if (here && !held.strictEquals(item)) {
            held.set("teamMember", -1);
            held.set("memberPos", 0);
            turn.push(worn.mod, worn.act, copyOf(held));
        }
    }
    if (item.isObject()) {
        // Worn elsewhere before: that slot loses it.
        if (Value owner = findBy(members, "teamMember", item["teamMember"]); owner.isObject() && !owner.strictEquals(member))
            removeBy(owner[worn.memberKey], "uid", item["uid"]);
        item.set("teamMember", slot);
        item.set("memberPos", pos);
        turn.push(worn.mod, worn.act, copyOf(item));
    }
    Value list = Value::newArray();
    const Value& before = member[worn.memberKey];
    for (size_t i = 0; before.isArray() && i < before.length(); ++i) {
        if (before[i]["memberPos"].toInt32() != pos && !before[i]["uid"].looseEquals(request["uid"]))
            list.push(before[i]);
    }
    if (item.isObject())
        list.push(copyOf(item));
    member.set(worn.memberKey, list);
    pushMember(turn, member);
    return Value::newObject();
}

Value changeSkill(Turn& turn) { return changeWorn(turn, SKILLS, "skillPos"); }
Value changeEquip(Turn& turn) { return changeWorn(turn, EQUIPS, "equipPos"); }
// 9/8 {teamMember, spiritPos, uid}: a shell, as 9/4 an item; what the reply file adds beyond the
// shells and the member (a title earned, say) follows.
Value changeSpirit(Turn& turn)
{
    Value reply = changeWorn(turn, SPIRITS, "spiritPos");
    Value follows = Value::newArray();
    Value written = turn.file(9, 8)["_with"];
    for (size_t i = 0; written.isArray() && i < written.length(); ++i) {
        int mod = written[i]["mod"].toInt32(), act = written[i]["act"].toInt32();
        if (!(mod == 9 && act == 1) && !(mod == 32 && act == 6))
            follows.push(copyOf(written[i]));
    }
    if (follows.length() > 0)
        reply.set("_with", follows);
    return reply;
}

// 9/7 {role_list}: the members stand in the order of the list, each keeping what it wears;
// worn items follow their member to its new slot number.
Value rearrange(Turn& turn)
{
    Value members = turn.kept("members");
    // Every part read before anything changes: a bad file then changes nothing.
    Value bags[] = { turn.kept(SKILLS.bag), turn.kept(EQUIPS.bag) };
    const Value& order = turn.request()["role_list"];
    Value reply = Value::newObject();
    if (!order.isArray())
        return reply;
    Value arranged = Value::newArray();
    // Old slot number -> new one.
    std::map<int, int> moved;
    auto place = [&](const Value& member) {
        for (size_t a = 0; a < arranged.length(); ++a) {
            if (arranged[a].strictEquals(member))
                return;
        }
        int slot = static_cast<int>(arranged.length());
        moved[member["teamMember"].toInt32()] = slot;
        member.set("teamMember", slot);
        arranged.push(member);
    };
    for (size_t i = 0; i < order.length(); ++i) {
        for (size_t m = 0; m < members.length(); ++m) {
            if (members[m]["role"]["role_id"].looseEquals(order[i]))
                place(members[m]);
        }
    }
    // Members the list leaves out stand after the ones it names.
    for (size_t m = 0; m < members.length(); ++m)
        place(members[m]);
    for (const Worn* worn : { &SKILLS, &EQUIPS }) {
        const Value& bag = bags[worn == &SKILLS ? 0 : 1];
        for (size_t i = 0; i < bag.length(); ++i) {
            auto to = moved.find(bag[i]["teamMember"].toInt32());
            if (bag[i]["teamMember"].toInt32() >= 0 && to != moved.end())
                bag[i].set("teamMember", to->second);
        }
        for (size_t a = 0; a < arranged.length(); ++a) {
            const Value& list = arranged[a][worn->memberKey];
            for (size_t i = 0; list.isArray() && i < list.length(); ++i)
                list[i].set("teamMember", static_cast<int>(a));
        }
    }
    members.asArray() = arranged.asArray();
    reply.set("role_list", copyOf(order));
    return reply;
}

// The substitute formation as the crew record holds it, its slot states put in place.
Value formationNow(Turn& turn)
{
    Value formation = copyOf(turn.listing(3, 2)["formation"]);
    if (!formation.isObject())
        formation = Value::newObject();
    formation.set("formStates", copyOf(turn.kept("formStates")));
    return formation;
}

// The slot a formation request names, when the kept states hold it.
int formationSlot(Turn& turn, const Value& states)
{
    const Value& index = turn.request()["formationIndex"];
    if (!index.isNumber() || index.toNumber() < 0 || index.toNumber() >= static_cast<double>(states.length()))
        return -1;
    return index.toInt32();
}

// 9/9 {formationIndex}: the locked slot opens (state 0 -> 1) and the formation is pushed (9/11);
// any other slot or state fails with `succ` 0 and changes nothing.
Value activateSlot(Turn& turn)
{
    Value states = turn.kept("formStates");
    int slot = formationSlot(turn, states);
    Value reply = Value::newObject();
    bool opened = slot >= 0 && states[static_cast<size_t>(slot)].toInt32() == 0;
    if (opened) {
        states.asArray()[static_cast<size_t>(slot)] = Value(1);
        turn.push(9, 11, formationNow(turn));
    }
    reply.set("succ", opened ? 1 : 0);
    return reply;
}

// 9/10 {formationIndex, roleId}: an owned role outside the line-up takes an open slot (leaving
// another slot it held), and the formation is pushed (9/11).
Value placeInFormation(Turn& turn)
{
    Value states = turn.kept("formStates");
    int slot = formationSlot(turn, states);
    const Value& roleId = turn.request()["roleId"];
    Value role = findBy(turn.kept("roles"), "role_id", roleId);
    bool lined = false;
    Value members = turn.kept("members");
    for (size_t i = 0; i < members.length(); ++i)
        lined = lined || members[i]["role"]["role_id"].looseEquals(roleId);
    if (slot < 0 || !role.isObject() || lined || states[static_cast<size_t>(slot)].toInt32() == 0)
        return Value::newObject();
    for (size_t i = 0; i < states.length(); ++i) {
        if (states[i].looseEquals(roleId))
            states.asArray()[i] = Value(1);
    }
    states.asArray()[static_cast<size_t>(slot)] = Value(role["role_id"].toInt32());
    turn.push(9, 11, formationNow(turn));
    return Value::newObject();
}

}

Value roleRecord(Turn& turn, int roleId)
{
    Value row = turn.table("Role")["Role"][std::to_string(roleId)];
    Value role = Value::newObject();
    role.set("role_id", roleId);
    role.set("level", 1);
    role.set("skill_level", 1);
    role.set("exp", 0);
    role.set("potential", 0);
    role.set("shenjia", 0);
    role.set("cengci", 0);
    Value attr = Value::newObject();
    attr.set("hp", row["hp"].toInt32());
    attr.set("atk", row["atk"].toInt32());
    attr.set("def", row["def"].toInt32());
    attr.set("mp", row["mp"].toInt32());
    role.set("total_attr", attr);
    Value none = Value::newObject();
    for (const char* key : { "hp", "atk", "def", "mp" })
        none.set(key, 0);
    role.set("train_attr", none);
    return role;
}

void seedCaptain(Turn& turn, int roleId)
{
    Value role = roleRecord(turn, roleId);
    Value roles = turn.kept("roles");
    Value members = turn.kept("members");
    roles.asArray().clear();
    members.asArray().clear();
    roles.push(role);
    members.push(newMember(0, copyOf(role)));
}

const Registrar TEAM_MODULE {
    { { 9, 2, changeRole }, { 9, 3, changeSkill }, { 9, 4, changeEquip }, { 9, 8, changeSpirit }, { 9, 7, rearrange }, { 9, 9, activateSlot },
        { 9, 10, placeInFormation } },
    { { "members", 3, 2, "team.members" }, { "formStates", 3, 2, "formation.formStates" } },
};

}
