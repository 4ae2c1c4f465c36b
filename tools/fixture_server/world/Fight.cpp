// Fights and growth. A fight report (11/0) in any reply is the player's own fight: its first side
// is the player's line-up, whatever fighters the report file names, and its gains (the report's
// reward and experience rows) go to the player and the members who fought. Members and the
// player level up by the game's experience table, and a level reached gives that level's prize.
#include <algorithm>
#include <vector>

#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// The line-up's members in slot order.
std::vector<Value> lineupOf(Turn& turn)
{
    Value members = turn.kept("members");
    std::vector<Value> lineup;
    for (size_t i = 0; i < members.length(); ++i) {
        if (members[i]["role"]["role_id"].toInt32() > 0)
            lineup.push_back(members[i]);
    }
    std::stable_sort(lineup.begin(), lineup.end(), [](const Value& a, const Value& b) { return a["teamMember"].toInt32() < b["teamMember"].toInt32(); });
    return lineup;
}

void pushMemberRecord(Turn& turn, const Value& member)
{
    turn.push(9, 1, copyOf(member));
    turn.push(8, 4, copyOf(member["role"]));
}

}

int giveMemberExp(Turn& turn, const Value& member, int exp)
{
    Value role = member["role"];
    Value levels = turn.table("Exp")["Exp"];
    int level = std::max(1, role["level"].toInt32());
    int64_t have = static_cast<int64_t>(role["exp"].toNumber()) + std::max(0, exp);
    for (;;) {
        Value row = levels[std::to_string(level)];
        Value next = levels[std::to_string(level + 1)];
        int64_t need = static_cast<int64_t>(row["exp"].toNumber());
        // The last level of the table, or a row without a need, keeps what is left.
        if (!row.isObject() || !next.isObject() || need <= 0 || have < need)
            break;
        have -= need;
        ++level;
    }
    role.set("level", level);
    role.set("exp", static_cast<double>(have));
    // The role bag's record of the member is the same member.
    Value owned = findBy(turn.kept("roles"), "role_id", role["role_id"]);
    if (owned.isObject()) {
        owned.set("level", level);
        owned.set("exp", static_cast<double>(have));
    }
    return level;
}

void givePlayerExp(Turn& turn, int exp, int silver)
{
    Value now = playerNow(turn);
    Value levels = turn.table("Exp")["Player"];
    int level = std::max(1, now["level"].toInt32());
    int64_t have = static_cast<int64_t>(now["weiwang"].toNumber()) + std::max(0, exp);
    int gold = 0;
    int64_t silverGained = std::max(0, silver);
    for (;;) {
        Value row = levels[std::to_string(level)];
        Value next = levels[std::to_string(level + 1)];
        int64_t need = static_cast<int64_t>(row["weiwang"].toNumber());
        if (!row.isObject() || !next.isObject() || need <= 0 || have < need)
            break;
        have -= need;
        ++level;
        gold += next["gain_yuanbao"].toInt32();
        silverGained += next["gain_yinbi"].toInt32();
    }
    std::vector<std::pair<int, int>> changes;
    if (have != static_cast<int64_t>(now["weiwang"].toNumber()))
        changes.push_back({ stat::PRESTIGE, static_cast<int>(have - static_cast<int64_t>(now["weiwang"].toNumber())) });
    if (silverGained > 0)
        changes.push_back({ stat::SILVER, static_cast<int>(silverGained) });
    if (gold > 0)
        changes.push_back({ stat::GOLD, gold });
    if (level != now["level"].toInt32())
        changes.push_back({ stat::LEVEL, level - now["level"].toInt32() });
    if (!changes.empty())
        changePlayer(turn, changes);
}

void fightAsLineup(Turn& turn, const Value& report)
{
    if (!report.isObject())
        return;
    std::vector<Value> lineup = lineupOf(turn);
    Value roles = turn.table("Role")["Role"];
    Value player = playerNow(turn);
    // The report's own fighters by their first appearance, bout by bout: the i-th is the
    // line-up's i-th member.
    std::vector<int> faces;
    const Value& bouts = report["rounds"];
    for (size_t b = 0; bouts.isArray() && b < bouts.length(); ++b) {
        const Value& fighters = bouts[b]["team1"]["members"];
        for (size_t i = 0; fighters.isArray() && i < fighters.length(); ++i) {
            int face = fighters[i]["face"].toInt32();
            if (std::find(faces.begin(), faces.end(), face) == faces.end())
                faces.push_back(face);
        }
    }
    if (!lineup.empty()) {
        for (size_t b = 0; bouts.isArray() && b < bouts.length(); ++b) {
            Value team = bouts[b]["team1"];
            if (!team.isObject())
                continue;
            if (player["name"].isString() && !player["name"].asString().empty())
                team.set("name", player["name"]);
            team.set("playerId", turn.playerId());
            const Value& fighters = team["members"];
            for (size_t i = 0; fighters.isArray() && i < fighters.length(); ++i) {
                size_t at = static_cast<size_t>(std::find(faces.begin(), faces.end(), fighters[i]["face"].toInt32()) - faces.begin());
                if (at >= lineup.size())
                    continue;
                const Value& role = lineup[at]["role"];
                Value row = roles[role["role_id"].toString()];
                Value fighter = fighters[i];
                if (row.isObject()) {
                    fighter.set("face", row["face"].toInt32());
                    fighter.set("name", row["name"]);
                }
                const Value& attr = role["total_attr"];
                for (const char* key : { "atk", "def", "mp" }) {
                    if (attr[key].toInt32() > 0)
                        fighter.set(key, attr[key].toInt32());
                }
            }
        }
    }
    // The result's rows name the members who fought, in the order the report gives them.
    Value result = report["result"];
    auto remap = [&](const Value& rows) {
        Value kept = Value::newArray();
        for (size_t i = 0; rows.isArray() && i < rows.length() && i < lineup.size(); ++i) {
            Value row = rows[i];
            row.set("role", lineup[i]["role"]["role_id"].toInt32());
            kept.push(row);
        }
        return kept;
    };
    if (!lineup.empty() && result.isObject() && result["members"].isArray())
        result.set("members", remap(result["members"]));
    if (report["expGains"].isArray() && !lineup.empty()) {
        Value gains = remap(report["expGains"]);
        for (size_t i = 0; i < gains.length(); ++i) {
            Value gain = gains[i];
            const Value& member = lineup[i];
            gain.set("level_before", member["role"]["level"].toInt32());
            gain.set("level_after", giveMemberExp(turn, member, gain["exp"].toInt32()));
            pushMemberRecord(turn, member);
        }
        report.set("expGains", gains);
    }
    const Value& reward = report["reward"];
    givePlayerExp(turn, reward["weiwang"].toInt32(), reward["meso"].toInt32());
}

}
