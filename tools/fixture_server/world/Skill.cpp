// Skill module (6): the skill bag with its engravings and fragments, levelling a skill up with
// others given up for it, setting and removing engravings, trading them in, synthesising
// fragments; and the fusions (3/18) whose product is a skill or an engraving.
#include <algorithm>
#include <vector>

#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// 6/2 {teamMember, memberPos, uid, consumes}: the skill gains a level (the world's level-ups
// always succeed); each skill given up leaves the bag, told by 6/8 with quantity -1. The reply
// is the skill as it stands now, after the given-up ones.
Value levelUp(Turn& turn)
{
    // Read before anything changes: a bad file then changes nothing.
    turn.kept("members");
    Value skills = turn.kept("skills");
    const Value& request = turn.request();
    Value skill = findBy(skills, "uid", request["uid"]);
    // No data: the client makes no record of it.
    if (!skill.isObject())
        return Value::null();
    const Value& consumes = request["consumes"];
    for (size_t i = 0; consumes.isArray() && i < consumes.length(); ++i) {
        Value given = findBy(skills, "uid", consumes[i]);
        if (!given.isObject() || given.strictEquals(skill) || given["teamMember"].toInt32() >= 0)
            continue;
        removeBy(skills, "uid", consumes[i]);
        given.set("quantity", -1);
        turn.push(6, 8, given);
    }
    skill.set("level", skill["level"].toInt32() + 1);
    updateWorn(turn, "skills", skill);
    return copyOf(skill);
}

}

// 6/9 {consumes}: the chance grows with what is given up; the cost with it.
Value levelUpChance(Turn& turn)
{
    const Value& consumes = turn.request()["consumes"];
    int32_t given = consumes.isArray() ? static_cast<int32_t>(consumes.length()) : 0;
    Value reply = Value::newObject();
    reply.set("prob", std::min(100, 20 * given));
    reply.set("yinbi", 500 * given);
    return reply;
}

// The whole reply is the messages, in order: the client has no answer of its own to these.
Value messages(std::initializer_list<std::pair<int, Value>> list)
{
    Value all = Value::newArray();
    for (const auto& [act, data] : list) {
        if (data.isUndefined())
            continue;
        Value message = Value::newObject();
        message.set("mod", 6);
        message.set("act", act);
        message.set("data", copyOf(data));
        all.push(message);
    }
    Value reply = Value::newObject();
    reply.set("_list", all);
    return reply;
}

// The engraving set into a skill's position: the world marks the skill's uid on it.
Value engravingAt(const Value& engravings, const Value& skill, int32_t pos)
{
    for (size_t i = 0; engravings.isArray() && i < engravings.length(); ++i) {
        const Value& e = engravings[i];
        if (e["suid"].looseEquals(skill["uid"]) && e["skillPos"].toInt32() == pos)
            return e;
    }
    return Value();
}

void release(const Value& engraving)
{
    engraving.set("skillPos", -1);
    engraving.set("teamMember", -1);
    engraving.set("suid", Value::null());
}

// Takes the entry at `pos` out of the skill's list; the engraving there (if the world knows it)
// is free again.
Value takeOut(const Value& skill, const Value& engravings, int32_t pos)
{
    Value entries = skill["tuoBen"].isArray() ? skill["tuoBen"] : Value::newArray();
    Value kept = Value::newArray();
    for (size_t i = 0; i < entries.length(); ++i) {
        if (entries[i]["pos"].toInt32() != pos)
            kept.push(entries[i]);
    }
    skill.set("tuoBen", kept);
    Value freed = engravingAt(engravings, skill, pos);
    if (freed.isObject())
        release(freed);
    return freed;
}

// 6/15 {suid, tuid, pos}: a free engraving goes into the skill's position (the one there
// comes out); 6/18 for each engraving that changed, then 6/8 for the skill.
Value equipEngraving(Turn& turn)
{
    turn.kept("members");
    Value skills = turn.kept("skills");
    Value engravings = turn.kept("tuobens");
    const Value& request = turn.request();
    Value skill = findBy(skills, "uid", request["suid"]);
    Value engraving = findBy(engravings, "uid", request["tuid"]);
    int32_t pos = request["pos"].toInt32();
    if (!skill.isObject() || !engraving.isObject() || engraving["skillPos"].toInt32() != -1 || pos < 0 || pos > 3)
        return messages({});
    Value freed = takeOut(skill, engravings, pos);
    Value entry = Value::newObject();
    entry.set("pos", pos);
    entry.set("id", engraving["itemid"]);
    skill["tuoBen"].push(entry);
    engraving.set("skillPos", pos);
    engraving.set("teamMember", skill["teamMember"].isNullish() ? Value(-1) : skill["teamMember"]);
    engraving.set("suid", skill["uid"]);
    updateWorn(turn, "skills", skill);
    return messages({ { 18, freed }, { 18, engraving }, { 8, skill } });
}

// 6/16 {suid, pos}: the engraving at the position comes out, free.
Value removeEngraving(Turn& turn)
{
    turn.kept("members");
    Value skills = turn.kept("skills");
    Value engravings = turn.kept("tuobens");
    Value skill = findBy(skills, "uid", turn.request()["suid"]);
    if (!skill.isObject())
        return messages({});
    Value freed = takeOut(skill, engravings, turn.request()["pos"].toInt32());
    updateWorn(turn, "skills", skill);
    return messages({ { 18, freed }, { 8, skill } });
}

// 6/14 {tuids}: free engravings are traded in; each leaves with 6/18 at quantity 0.
Value sellEngravings(Turn& turn)
{
    Value engravings = turn.kept("tuobens");
    const Value& tuids = turn.request()["tuids"];
    Value all = Value::newArray();
    for (size_t i = 0; tuids.isArray() && i < tuids.length(); ++i) {
        Value engraving = findBy(engravings, "uid", tuids[i]);
        if (!engraving.isObject() || engraving["skillPos"].toInt32() != -1)
            continue;
        removeBy(engravings, "uid", tuids[i]);
        engraving.set("quantity", 0);
        Value message = Value::newObject();
        message.set("mod", 6);
        message.set("act", 18);
        message.set("data", engraving);
        all.push(message);
    }
    Value reply = Value::newObject();
    reply.set("_list", all);
    return reply;
}

int nextUid = 0;

Value newEngraving(Turn& turn, int32_t id)
{
    Value engraving = Value::newObject();
    engraving.set("uid", "w-tb-" + turn.openId() + "-" + std::to_string(++nextUid));
    engraving.set("itemid", id);
    engraving.set("quantity", 1);
    engraving.set("teamMember", -1);
    engraving.set("memberPos", 0);
    engraving.set("skillPos", -1);
    return engraving;
}

// 6/17 {id}: the fragments of engraving `id` (fragment id = id - 14000000) become the
// engraving. The world's full kinds hold exactly what they need, so the kind is used up;
// 6/19 always answers (the client waits for it), 6/18 brings the engraving.
Value synthesise(Turn& turn)
{
    Value stacks = turn.kept("suiPians");
    Value engravings = turn.kept("tuobens");
    int32_t id = turn.request()["id"].toInt32();
    Value stack = findBy(stacks, "itemid", Value(id - 14000000));
    if (!stack.isObject()) {
        Value none = Value::newObject();
        none.set("itemid", id - 14000000);
        none.set("quantity", 0);
        return messages({ { 19, none } });
    }
    Value made = newEngraving(turn, id);
    engravings.push(made);
    removeBy(stacks, "itemid", stack["itemid"]);
    stack.set("quantity", 0);
    return messages({ { 19, stack }, { 18, made } });
}

// 3/18 {targetId, consumedSkills, consumedTuoBens}: a skill or engraving product. The
// consumed ones leave (6/8 at quantity -1, 6/18 at 0), the product arrives; crew products are
// the reply file's.
Value fuse(Turn& turn)
{
    const Value& request = turn.request();
    int32_t target = request["targetId"].toInt32();
    int kind = target / 1000000;
    if (kind != 21 && kind != 28)
        return Value();
    Value skills = turn.kept("skills");
    Value engravings = turn.kept("tuobens");
    auto consume = [&](const Value& list, const Value& uids, int act, const char* field, int gone) {
        for (size_t i = 0; uids.isArray() && i < uids.length(); ++i) {
            Value held = findBy(list, "uid", uids[i]);
            if (!held.isObject() || held[field].toInt32() >= 0)
                continue;
            removeBy(list, "uid", uids[i]);
            held.set("quantity", gone);
            turn.push(6, act, held);
        }
    };
    consume(skills, request["consumedSkills"], 8, "teamMember", -1);
    consume(engravings, request["consumedTuoBens"], 18, "skillPos", 0);
    Value reply = Value::newObject();
    reply.set("targetId", target);
    reply.set("soulCount", 0);
    if (kind == 21) {
        Value skill = Value::newObject();
        skill.set("uid", "w-sk-" + turn.openId() + "-" + std::to_string(++nextUid));
        skill.set("itemid", target);
        skill.set("quantity", 1);
        skill.set("level", 1);
        skill.set("teamMember", -1);
        skill.set("memberPos", 0);
        skill.set("skillPos", 0);
        skill.set("tuoBen", Value::newArray());
        skills.push(skill);
        turn.push(6, 8, copyOf(skill));
        reply.set("skillInfo", copyOf(skill));
    } else {
        Value made = newEngraving(turn, target);
        engravings.push(made);
        turn.push(6, 18, copyOf(made));
    }
    return reply;
}

const Registrar SKILL_MODULE {
    { { 6, 2, levelUp }, { 6, 9, levelUpChance }, { 6, 14, sellEngravings }, { 6, 15, equipEngraving },
        { 6, 16, removeEngraving }, { 6, 17, synthesise }, { 3, 18, fuse } },
    { { "skills", 6, 1, "skills" }, { "tuobens", 6, 1, "tuobens" }, { "suiPians", 6, 1, "suiPians" } }
};

}
