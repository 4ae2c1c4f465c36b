// Role module (8): the role bag is the crew the world keeps. A break-through (8/8) and a realm
// practice (8/20) answer their files; the soul counts (8/7) and role records (8/4, 8/8) those
// files carry are kept, so the role bag lists what the cultivation left.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int MOD = 8;

// Every field the message names, over the kept crew member with its role id.
void keepRole(Turn& turn, const Value& record)
{
    if (!record.isObject() || record["role_id"].isUndefined())
        return;
    Value role = findBy(turn.kept("roles"), "role_id", record["role_id"]);
    if (!role.isObject())
        return;
    for (const auto& [key, value] : record.asObject().entries()) {
        if (key.front() != '_')
            role.set(key, copyOf(value));
    }
}

void keepSouls(Turn& turn, const Value& soul)
{
    if (!soul.isObject() || soul["id"].isUndefined())
        return;
    Value souls = turn.kept("souls");
    Value held = findBy(souls, "id", soul["id"]);
    if (held.isObject()) {
        held.set("count", soul["count"]);
    } else {
        Value record = Value::newObject();
        record.set("id", soul["id"]);
        record.set("count", soul["count"]);
        souls.push(record);
    }
}

Value cultivate(Turn& turn)
{
    if (!turn.hasFile(MOD, turn.act()))
        return Value();
    Value reply = copyOf(turn.file(MOD, turn.act()));
    keepRole(turn, reply);
    const Value& messages = reply["_with"];
    for (size_t i = 0; messages.isArray() && i < messages.length(); ++i) {
        const Value& message = messages[i];
        if (message["mod"].toInt32() != MOD)
            continue;
        const int act = message["act"].toInt32();
        if (act == 7)
            keepSouls(turn, message["data"]);
        else if (act == 4 || act == 8)
            keepRole(turn, message["data"]);
    }
    return reply;
}

// Fields a kept training changes on its member; its level and experience stay the member's.
constexpr const char* TRAINED[] = { "train_attr", "total_attr", "potential", "shenjia" };

// 8/3 {role_id}: the training kept; the member's record follows (8/4) as the world holds it, with
// the file's trained fields, so no member takes another's level from a shared file.
Value keepTraining(Turn& turn)
{
    if (!turn.hasFile(MOD, 3))
        return Value();
    Value reply = copyOf(turn.file(MOD, 3));
    Value messages = reply["_with"];
    for (size_t i = 0; messages.isArray() && i < messages.length(); ++i) {
        Value message = messages[i];
        if (message["mod"].toInt32() != MOD || message["act"].toInt32() != 4)
            continue;
        const Value& asked = turn.request()["role_id"];
        Value role = findBy(turn.kept("roles"), "role_id", asked.isUndefined() ? message["data"]["role_id"] : asked);
        if (!role.isObject())
            continue;
        const Value& trained = message["data"];
        for (const char* field : TRAINED) {
            if (trained.has(field))
                role.set(field, copyOf(trained[field]));
        }
        message.set("data", copyOf(role));
    }
    return reply;
}

// A soul's member: soul 1101xxxx is role 1001xxxx.
constexpr int SOUL_TO_ROLE = 1000000;

// 8/5 {soul_id}: the member of the soul asked for joins the crew (the file gives what the reply
// adds, such as the souls left); a soul of a member already owned, or of no member, recruits
// nobody and gets no reply.
Value soulRecruit(Turn& turn)
{
    const Value& asked = turn.request()["soul_id"];
    int roleId = asked.toInt32() - SOUL_TO_ROLE;
    Value roles = turn.kept("roles");
    Value souls = turn.kept("souls");
    if (!asked.isNumber() || !turn.table("Role")["Role"][std::to_string(roleId)].isObject() || findBy(roles, "role_id", roleId).isObject()) {
        Value none = Value::newObject();
        none.set("_list", Value::newArray());
        return none;
    }
    Value reply = copyOf(turn.file(MOD, 5));
    Value role = roleRecord(turn, roleId);
    roles.push(role);
    Value held = findBy(souls, "id", asked);
    int left = reply["soul_count"].toInt32();
    if (held.isObject())
        held.set("count", left);
    reply.set("soul_id", asked.toInt32());
    reply.set("soul_count", left);
    reply.set("role", copyOf(role));
    return reply;
}

}

const Registrar ROLE_MODULE { { { MOD, 8, cultivate }, { MOD, 20, cultivate }, { MOD, 5, soulRecruit }, { MOD, 3, keepTraining } },
    { { "roles", MOD, 1, "roles" }, { "souls", MOD, 1, "souls" } } };

}
