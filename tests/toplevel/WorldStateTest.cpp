/*
 * Compares what the client holds with what the game world holds, at three depths. The comparison
 * runs first on two JSON texts, kWorld and kClient, which describe the same player, so changing
 * one field tells which message it causes. The request for the world's state then runs against a
 * local server. Last, a ScenarioPlayer runs in the hub with a callback answering for the world:
 * play() steps it frame by frame and returns its final state, its error and the open ids asked
 * for. SetUp gives the hub player kWorld's figures, so the two have to change together.
 */
#include <gtest/gtest.h>

#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/HubFixture.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "toplevel/Scenario.h"
#include "toplevel/WorldState.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using runtime::JSON;

namespace {

// The line-up entries carry an id beside the roleId, which the client's entries lack; the agreeing
// case shows that this is no difference.
const char* kWorld = R"({"id": 7, "name": "老船长", "level": 20, "exp": 10, "gold": 3000, "silver": 200000, "stamina": 100,
    "lineup": [{"pos": 0, "roleId": 10010001, "id": 1, "level": 66}, {"pos": 1, "roleId": 10010002, "id": 2, "level": 45}],
    "bag": {"24009008": 99, "24000053": 5}})";

// Holds the same figures as kWorld, with the line-up places in reverse order. "shown" has the
// title bar's texts as strings, apart from the numbers the client holds, so the bar can lag behind
// the record in a case of its own.
const char* kClient = R"({"gold": 3000, "silver": 200000, "stamina": 100, "level": 20, "exp": 10,
    "lineup": [{"pos": 1, "roleId": 10010002, "level": 45}, {"pos": 0, "roleId": 10010001, "level": 66}],
    "bag": {"24009008": 99, "24000053": 5}, "shown": {"gold": "3000", "silver": "200000"}})";

// The client's state with one field set to a JSON value.
runtime::Value clientWith(const std::string& field, const std::string& json)
{
    // Parsed anew on each call, so a field changed for one case can't show up in another.
    auto state = JSON::parse(kClient);
    // The text must be JSON itself: 3050 becomes a number, and a string would need its own quotes.
    state.set(field, JSON::parse(json));
    return state;
}

}

// The first figure where the client and the world part is named with both values; fields a
// scenario leaves out are not compared, and of the bag only the items named.
TEST(WorldState, TheFirstDifferenceIsNamedWithBothFigures)
{
    const auto world = JSON::parse(kWorld);
    // skipped names the fields left out, items the bag entries to compare, and differs is the
    // whole message, matched exactly.
    struct Case {
        const char* what;
        runtime::Value client;
        std::set<std::string> skipped, items;
        std::string differs;
    } cases[] = {
        { "agreeing, the line-up in another order", JSON::parse(kClient), {}, { "24009008" }, "" },
        { "gold not followed", clientWith("gold", "3050"), {}, {}, "gold: the client holds 3050, the world 3000" },
        { "gold left out", clientWith("gold", "3050"), { "gold" }, {}, "" },
        { "stamina", clientWith("stamina", "99"), {}, {}, "stamina: the client holds 99, the world 100" },
        { "experience", clientWith("exp", "0"), {}, {}, "exp: the client holds 0, the world 10" },
        { "the title bar behind the record", clientWith("shown", R"({"gold": "3000", "silver": "19万"})"), {}, {},
            "silver: the title bar shows 19万, the world holds 200000" },
        { "a place the client does not fill", clientWith("lineup", R"([{"pos": 0, "roleId": 10010001, "level": 66}])"), {}, {},
            "line-up place 1: the client holds nobody, the world member 10010002 at level 45" },
        { "a member at another level", clientWith("lineup", R"([{"pos": 0, "roleId": 10010001, "level": 66}, {"pos": 1, "roleId": 10010002, "level": 44}])"), {}, {},
            "line-up place 1: the client holds member 10010002 at level 44, the world member 10010002 at level 45" },
        { "the line-up left out", clientWith("lineup", "[]"), { "lineup" }, {}, "" },
        { "an item the step touched", clientWith("bag", R"({"24009008": 98, "24000053": 5})"), {}, { "24009008" },
            "item 24009008: the client's bag holds 98, the world's 99" },
        { "an item gone on one side", clientWith("bag", R"({"24009008": 99})"), {}, { "24000053" },
            "item 24000053: the client's bag holds 0, the world's 5" },
        { "an item no step touched", clientWith("bag", R"({"24009008": 98})"), {}, {}, "" },
    };
    // In the title bar case the client's own silver is still 200000; only the shown 19万, which
    // reads as 190000, is behind. In the last case the bag differs in both items, yet nothing is
    // reported because items names neither.
    for (const auto& c : cases)
        EXPECT_EQ(world_state::firstDifference(world, c.client, c.skipped, c.items), c.differs) << c.what;
    // A body that parses but is an array gives a message of its own instead of an exception or a
    // false agreement.
    EXPECT_EQ(world_state::firstDifference(JSON::parse("[]"), JSON::parse(kClient), {}, {}), "the world's state is no object");
}

// The state is asked on the game servers' origin with the open id in the query.
TEST(WorldState, TheStateIsAskedForTheOpenIdOnTheServersOrigin)
{
    testing_support::GameServerFixture server;
    // The reply is tied to the path, while fetch gets only the origin, so fetch has to add the
    // path itself.
    server.replyText(kWorld, 200, "/fixture/state");
    auto answer = world_state::fetch(server.origin(), "own-veteran");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(JSON::parse(answer.body)["gold"].toInt32(), 3000);
    auto asked = server.requestsTo("/fixture/state");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].queryValue("open_id"), "own-veteran");
    server.replyText("no such player", 404, "/fixture/state");
    // The origin may end in a slash. A refusal comes back as a status in the answer and isn't
    // thrown.
    EXPECT_EQ(world_state::fetch(server.origin() + "/", "own-nobody").status, 404);
}

namespace {

// The hub with a player whose gold and line-up a fake world agrees or disagrees with.
class WorldAgreement : public hub_test::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Each figure equals one in kWorld, under another name: weiwang 10 goes with exp 10,
        // yuanbao 3000 with gold, yinbi 200000 with silver and tili 100 with stamina. Changing one
        // here alone makes the agreeing play fail.
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = 20;
        player->weiwang = 10;
        player->yuanbao = 3000;
        player->yinbi = 200000;
        player->tili = 100;
        GameHandle::getInstance()->data()->player = player;
        auto team = runtime::make<lumo::net::data::player::TeamRes>();
        // teamMember 0 and 1 are the line-up's places 0 and 1, with the role ids and levels kWorld
        // has there.
        team->fromObject(JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001, "level": 66}},
            {"teamMember": 1, "role": {"role_id": 10010002, "level": 45}}]}})"));
        GameHandle::getInstance()->data()->saveClintData(ClientDataType::TEAM_RES, team);
        // This is the id the player is expected to hand to the world callback, which the test
        // reads back from the asked list.
        lumo::game::GlobalVars::openId = "own-veteran";
    }
    void TearDown() override
    {
        // The open id is static and outlives the fixture, so it is cleared lest a later test start
        // out signed in.
        lumo::game::GlobalVars::openId.clear();
        HubTest::TearDown();
    }
    // Plays the scenario against a world answering `status` and `body`; the state it ends in,
    // its error and the open ids asked.
    std::tuple<ScenarioPlayer::State, std::string, std::vector<std::string>> play(const std::string& text, long status, std::string body,
        std::string* note = nullptr)
    {
        std::string error;
        auto scenario = Scenario::parse(text, error);
        EXPECT_TRUE(scenario) << error;
        std::vector<std::string> shots, asked;
        // Each picture is only noted by name and reported as taken; no image is made.
        ScenarioPlayer player(std::move(*scenario), [&](const std::string& name) {
            shots.push_back(name);
            return true;
        });
        // The callback refers to play()'s own locals, which works because the player doesn't
        // outlive this call. Every question gets the same answer.
        player.setWorldState([&](const std::string& openId) {
            asked.push_back(openId);
            return world_state::Answer { status, body, {} };
        });
        auto state = ScenarioPlayer::State::Running;
        // Twenty turns are the limit. A scenario that never ends comes back as Running and fails
        // the caller's check on the state instead of hanging the test.
        for (int turn = 0; turn < 20 && state == ScenarioPlayer::State::Running; ++turn) {
            loop().runFrames(1);
            state = player.advance(*engine, loop().now());
        }
        // The note has to be read here, since the player is gone once play() returns.
        if (note)
            *note = player.worldStateNote();
        // Holds for failing plays too, so every scenario given to play() needs at least one shot.
        EXPECT_FALSE(shots.empty()) << "the picture is taken before the comparison";
        return { state, player.error(), asked };
    }
};

std::string worldWith(const std::string& field, const std::string& json)
{
    // Works like clientWith but returns text, because the fake world answers with a body. The bag
    // is emptied after the field is set, to match a hub player who was given no items, so a "bag"
    // passed as the field would be lost.
    auto world = JSON::parse(kWorld);
    world.set(field, JSON::parse(json));
    world.set("bag", runtime::Value::newObject());
    return JSON::stringify(world);
}

}

// At each picture and at the end the player asks the world for the signed-in player and
// fails on the first difference; a field the picture leaves out is not compared there; a
// world without the path is said once and the play goes on.
TEST_F(WorldAgreement, EachPictureAndTheEndAreComparedWithTheWorld)
{
    const std::string oneShot = R"({"starts":[[{"shot":"a"}]]})";
    // Setting gold to 3000 writes the value kWorld already has, so this is the agreeing world.
    auto [agreed, none, asked] = play(oneShot, 200, worldWith("gold", "3000"));
    EXPECT_EQ(agreed, ScenarioPlayer::State::Done) << none;
    EXPECT_EQ(asked, (std::vector<std::string> { "own-veteran", "own-veteran", "own-veteran" }))
        << "whether it tells its state, then at the picture and at the end";

    auto [failed, error, _] = play(oneShot, 200, worldWith("gold", "3050"));
    EXPECT_EQ(failed, ScenarioPlayer::State::Failed);
    // Starts and steps are counted from 1 in the message. The world is the changed side here, so
    // the figures stand the other way round than in the table above.
    EXPECT_EQ(error, "start 1, step 1: the screen and the world differ: gold: the client holds 3000, the world 3050");

    auto [placeFailed, placeError, __] = play(oneShot, 200, worldWith("lineup", R"([{"pos": 0, "roleId": 10010001, "level": 66}])"));
    EXPECT_EQ(placeFailed, ScenarioPlayer::State::Failed);
    EXPECT_NE(placeError.find("line-up place 1: the client holds member 10010002 at level 45, the world nobody"), std::string::npos) << placeError;

    // Left out at the picture, compared again at the end.
    auto [endFailed, endError, ___] = play(R"({"starts":[[{"shot":"a","notCompared":{"gold":"the fight's prize is still on its way"}}]]})", 200,
        worldWith("gold", "3050"));
    EXPECT_EQ(endFailed, ScenarioPlayer::State::Failed);
    // The scenario has one step, so step 2 means the end, one past the last. The picture's own
    // notCompared no longer applies there. Only the beginning of the message is checked.
    EXPECT_EQ(endError.rfind("start 1, step 2: the screen and the world differ: gold", 0), 0u) << endError;
    // Given at the top of the scenario, notCompared covers the picture and the end alike, so the
    // same world with 3050 now passes.
    auto [skipped, skippedError, ____] = play(R"({"notCompared":{"gold":"a payment the world settles later"},"starts":[[{"shot":"a"}]]})", 200,
        worldWith("gold", "3050"));
    EXPECT_EQ(skipped, ScenarioPlayer::State::Done) << skippedError;

    // A missing path and a body that is no object are treated alike: no failure, only a note. With
    // two pictures, a world that answered would be asked four times: once at first, once for each
    // picture and once at the end.
    for (auto [status, body] : { std::pair(404L, std::string("not found")), std::pair(200L, std::string("[]")) }) {
        std::string note;
        auto [unserved, unservedError, unservedAsked] = play(R"({"starts":[[{"shot":"a"},{"shot":"b"}]]})", status, body, &note);
        EXPECT_EQ(unserved, ScenarioPlayer::State::Done) << unservedError;
        EXPECT_EQ(unservedAsked.size(), 1u) << "asked once, then left alone";
        EXPECT_NE(note.find("the world does not tell its state"), std::string::npos) << note;
    }
}

TEST(ScenarioParse, NotComparedNamesKnownFieldsWithTheirReasons)
{
    std::string error;
    // The same key is read at two levels, for the whole scenario and for a single step, and the
    // reasons are kept under the field's name.
    auto ok = Scenario::parse(R"({"notCompared":{"bag":"why"},"starts":[[{"shot":"a","notCompared":{"gold":"a fight pending"}}]]})", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->notCompared.at("bag"), "why");
    EXPECT_EQ(ok->starts[0][0].notCompared.at("gold"), "a fight pending");
    // Among the refused forms are a field name the comparison doesn't know and a bare list, which
    // would give no reasons.
    for (const char* bad : { R"({"notCompared":{"purse":"why"},"starts":[[{"wait":0}]]})", R"({"starts":[[{"shot":"a","notCompared":{"gold":""}}]]})",
             R"({"starts":[[{"shot":"a","notCompared":["gold"]}]]})" })
        EXPECT_FALSE(Scenario::parse(bad, error)) << bad;
}
