// Skill module (6): the skill bag, and levelling a skill up with others given up for it.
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

const Registrar SKILL_MODULE { { { 6, 2, levelUp } }, { { "skills", 6, 1, "skills" } } };

}
