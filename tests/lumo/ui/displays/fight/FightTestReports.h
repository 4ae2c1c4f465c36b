/*
 * Writes fight reports as JSON text and parses them into FightReport objects for the fight page
 * tests. The small helpers member() and hit() produce fragments that threeRounds() and oneRound()
 * join into complete reports, and report() turns such text into an object. Values are pasted in as
 * they are, so names must not contain quotes or backslashes.
 */
#pragma once

#include <string>

#include "lumo/net/data/fight/FightReport.h"
#include "runtime/JSON.h"

namespace fight_test {

// A report from its JSON text, read as the game reads a reply. Skill 0 plays a stand-in that
// ends on the next frame, so these fights take little game time.
inline runtime::Ref<lumo::net::data::fight::FightReport> report(const std::string& json)
{
    auto made = runtime::make<lumo::net::data::fight::FightReport>();
    made->fromObject(runtime::JSON::parse(json));
    return made;
}

// Without a name the face number supplies one, so face 1001 is called F1001.
inline std::string member(int face, int hp, const std::string& name = "")
{
    return R"({"face": )" + std::to_string(face) + R"(, "hp": )" + std::to_string(hp) + R"(, "name": ")"
        + (name.empty() ? "F" + std::to_string(face) : name) + R"("})";
}

// The attacker is the other side, 3 - toTeam: a hit on 2 comes from 1 and the reverse, so toTeam
// has to be 1 or 2.
inline std::string hit(int toTeam, int pos, int damage)
{
    return R"({"fromTeam": )" + std::to_string(3 - toTeam) + R"(, "fromPos": 0, "skill": 0, "toTeam": )"
        + std::to_string(toTeam) + R"(, "toList": [{"pos": )" + std::to_string(pos) + R"(, "damage": )"
        + std::to_string(damage) + "}]}";
}

// Three rounds: 2 against 3 (right side has more momentum), a special round with a hit, then
// 1 against 1.
inline std::string threeRounds(int type = 4, int resultRound = 3)
{
    // The first round holds awkward hits on purpose of range: 150 damage meets 90 HP, and
    // positions 2 and 7, counted from 0, lie past sides of two and three members. resultRound only
    // fills the result; the list keeps three rounds whatever it says.
    return R"({"type": )" + std::to_string(type) + R"(, "extra": {"chapter": 1}, "result": {"winner": 1, "round": )"
        + std::to_string(resultRound) + R"(}, "rounds": [
        {"team1": {"name": "我方", "qishi": 80, "members": [)" + member(1001, 100) + "," + member(1002, 50) + R"(]},
         "team2": {"name": "敌方", "qishi": 120, "members": [)" + member(1003, 90) + "," + member(1004, 60) + ","
        + member(1005, 70) + R"(]},
         "fight": [)" + hit(2, 0, 150) + "," + hit(1, 2, 40) + "," + hit(2, 7, 10) + R"(]},
        {"isSpecial": true, "team1": {"name": "我方", "qishi": 80, "members": [)" + member(1001, 100) + R"(]},
         "team2": {"name": "敌方", "qishi": 120, "members": [)" + member(1004, 60) + R"(]},
         "fight": [)" + hit(2, 0, 30) + R"(]},
        {"team1": {"name": "我方", "qishi": 80, "members": [)" + member(1001, 100) + R"(]},
         "team2": {"name": "敌方", "qishi": 120, "members": [)" + member(1005, 70) + R"(]},
         "fight": [)" + hit(2, 0, 20) + R"(]}]})";
}

inline std::string oneRound(int type, int resultRound = 1, int winner = 1)
{
    // The single hit of 6000 exceeds the right side's 5000 HP. Winner and resultRound are written
    // as given and do not alter the round played.
    return R"({"type": )" + std::to_string(type) + R"(, "result": {"winner": )" + std::to_string(winner)
        + R"(, "round": )" + std::to_string(resultRound) + R"(}, "rounds": [
        {"team1": {"name": "我方", "qishi": 100, "members": [)" + member(1001, 100) + R"(]},
         "team2": {"name": "首领", "qishi": 100, "members": [)" + member(1002, 5000) + R"(]},
         "fight": [)" + hit(2, 0, 6000) + R"(]}]})";
}

}
