// The helpers every data manager uses: stored-item edits, the celebration slot and the send
// road, on the real hub and client.

#include <gtest/gtest.h>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/data/support/CelebrationSlot.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/Log.h"
#include "support/ManagerTest.h"

using namespace lumo::ui::data::support;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::SkillBagData;
using lumo::net::data::player::SkillData;
using lumo::net::data::player::TeamRes;
using runtime::Ref;
using runtime::Value;

namespace {

// The defaults describe one skill with teamMember -1, which the line-up edit below leaves alone.
// Tests pass only the fields they match on.
Ref<SkillData> skill(const char* uid, int32_t quantity = 1, int32_t teamMember = -1, int32_t memberPos = 0)
{
    auto s = runtime::make<SkillData>();
    s->uid = uid;
    s->quantity = quantity;
    s->teamMember = teamMember;
    s->memberPos = memberPos;
    return s;
}

// Joins the uids with a comma after each, so order and length show in one string. An unset uid
// prints as "?" and a null entry as "null".
std::string uids(const lumo::net::data::RecordList<SkillData>& list)
{
    std::string text;
    for (auto& s : list)
        text += (s ? s->uid.value_or("?") : std::string("null")) + ",";
    return text;
}

class StoredItems : public testing_support::ManagerTest {};

// Each case starts from a, a hole, b, b. Putting on "b" changes only the first b and gives a,B,b.
// Removing it leaves a,b. A key that matches nothing is appended or skipped by the WhenMissing
// choice alone, so even Mark::Remove with Append adds x.
TEST_F(StoredItems, FirstMatchIsReplacedRemovedOrAppendedByTheMark)
{
    struct Case {
        const char* uid;
        Mark mark;
        WhenMissing missing;
        Edited edited;
        const char* after;
    };
    const Case cases[] = {
        { "b", Mark::Put, WhenMissing::Skip, Edited::Replaced, "a,B,b," },
        { "b", Mark::Remove, WhenMissing::Append, Edited::Removed, "a,b," },
        { "x", Mark::Put, WhenMissing::Append, Edited::Appended, "a,b,b,x," },
        { "x", Mark::Remove, WhenMissing::Append, Edited::Appended, "a,b,b,x," },
        { "x", Mark::Remove, WhenMissing::Skip, Edited::Unchanged, "a,b,b," },
    };
    for (auto& c : cases) {
        // A hole in the list is passed over, never matched.
        lumo::net::data::RecordList<SkillData> list { skill("a"), nullptr, skill("b"), skill("b") };
        auto update = skill(c.uid);
        // The replacement gets a different uid from the one searched for, so the changed entry can
        // be told from the untouched second b.
        if (c.mark == Mark::Put && std::string(c.uid) == "b")
            update->uid = "B";
        std::string key = c.uid;
        auto edited = editFirst(list, [&](const SkillData& s) { return s.uid == key; }, update, c.mark, c.missing);
        EXPECT_EQ(edited, c.edited) << c.uid;
        // The hole survives the edit, so it is dropped here; otherwise uids() would print it as
        // "null".
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        EXPECT_EQ(uids(list), c.after) << c.uid;
    }
}

TEST_F(StoredItems, AMemberSlotIsEditedByPositionAndStoredWithoutAPush)
{
    // Listening starts before the record is saved, so the empty push list at the end covers the
    // save as well as the four edits.
    listen("teamRes");
    auto team = runtime::make<TeamRes>();
    team->fromObject(runtime::JSON::parse(
        R"({"team":{"members":[{"skills":[{"uid":"s0","memberPos":0},{"uid":"s1","memberPos":1}]},{"skills":[]}]}})"));
    center()->saveClintData("teamRes", Value(team));
    // A reference to the live list, so each edit shows here without fetching the record again.
    auto& slots = team->team->members[0]->skills;

    // The match is on memberPos, not uid: n1 at position 1 takes the place of s1.
    EXPECT_EQ(editTeamMemberSkills(skill("n1", 1, 0, 1), Mark::Put, WhenMissing::Append, "test"), Edited::Replaced);
    EXPECT_EQ(uids(slots), "s0,n1,");
    // Again only the position counts. Removing n2 at position 0 takes out s0, though no n2 was
    // ever stored.
    EXPECT_EQ(editTeamMemberSkills(skill("n2", -1, 0, 0), Mark::Remove, WhenMissing::Skip, "test"), Edited::Removed);
    EXPECT_EQ(uids(slots), "n1,");
    EXPECT_EQ(editTeamMemberSkills(skill("n3", 1, 1, 2), Mark::Put, WhenMissing::Append, "test"), Edited::Appended);
    EXPECT_EQ(uids(team->team->members[1]->skills), "n3,");
    // A teamMember of -1 belongs to no member, so nothing is added even with Append.
    EXPECT_EQ(editTeamMemberSkills(skill("n4", 1, -1, 0), Mark::Put, WhenMissing::Append, "test"), Edited::Unchanged);
    EXPECT_TRUE(pushes("teamRes").empty());
    // The edits worked on the stored record itself, so the hub still holds the same object.
    EXPECT_TRUE(stored("teamRes").strictEquals(Value(team)));
}

TEST_F(StoredItems, APositionOutsideTheLineUpIsSkippedWithALogLine)
{
    std::vector<std::string> lines;
    runtime::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    auto team = runtime::make<TeamRes>();
    team->fromObject(runtime::JSON::parse(R"({"team":{"members":[{"skills":[]}]}})"));
    center()->saveClintData("teamRes", Value(team));
    // The line-up has one member, so 0 is the only valid position. 1 is the first past the end,
    // and -2 and 9 lie further out on either side.
    for (int32_t pos : { -2, 1, 9 })
        EXPECT_EQ(editTeamMemberSkills(skill("n", 1, pos, 0), Mark::Put, WhenMissing::Append, "who"), Edited::Unchanged);
    // The sink writes into a local vector, so it must be removed before the test ends. It is done
    // ahead of the ASSERT below, which would return early and leave the sink pointing at a dead
    // vector.
    runtime::setTraceSink(nullptr);
    EXPECT_TRUE(team->team->members[0]->skills.empty());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[who] no line-up member at position -2");
    // Without a stored line-up there is nothing to edit and nothing to say.
    center()->saveClintData("teamRes", Value());
    EXPECT_EQ(editTeamMemberSkills(skill("n", 1, 0, 0), Mark::Put, WhenMissing::Append, "who"), Edited::Unchanged);
}

TEST_F(StoredItems, StoredReadsOnlyItsOwnRecordClass)
{
    // A value of another type under the right key must read as absent, just like a key with
    // nothing under it.
    center()->saveClintData("SkillBagData", Value("not a bag"));
    EXPECT_FALSE(Stored<SkillBagData>(ClientDataType::SKILL_BAG_DATA));
    EXPECT_FALSE(Stored<SkillBagData>(lumo::game::dataCenter::DataKey<runtime::Value> { "nothing" }));
    auto bag = runtime::make<SkillBagData>();
    center()->saveClintData("SkillBagData", Value(bag));
    // Listening begins after both saves, so the one push counted below comes from held.push().
    listen("SkillBagData");
    Stored<SkillBagData> held(ClientDataType::SKILL_BAG_DATA);
    ASSERT_TRUE(held);
    EXPECT_EQ(held.record(), bag);
    held.push();
    ASSERT_EQ(pushes("SkillBagData").size(), 1u);
    EXPECT_TRUE(pushes("SkillBagData")[0].data.strictEquals(Value(bag)));
}

// A manager stand-in that owns a slot.
class Owner : public runtime::Object {
public:
    // The slot is a member, so it is destroyed together with its owner; the last celebration test
    // depends on that.
    CelebrationSlot slot { this };
    std::vector<int32_t> steps;
};

class CelebrationSlotTest : public testing_support::ManagerTest {};

TEST_F(CelebrationSlotTest, LoadsStartsEffectZeroAndTakesTheNextStepOnTheStopReport)
{
    auto owner = runtime::make<Owner>();
    // The callback captures by reference. A copied `owner` would be a strong reference kept inside
    // the owner's own slot, and the owner could then never be freed.
    owner->slot.play(6, Value("card"), [&](int32_t index) { owner->steps.push_back(index); });
    // Fetched before waiting, because the slot lets go of the set once the stop report arrives.
    auto set = owner->slot.effectSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->container(), std::static_pointer_cast<engine::display::DisplayObjectContainer>(ui()));
    EXPECT_EQ(set->entries()[0]["effectKey"].toInt32(), 6);
    EXPECT_FALSE(set->isLoaded());
    ASSERT_TRUE(waitFor([&] { return set->isLoaded(); }));
    EXPECT_EQ(set->startCount(), 1);
    // Loading starts the effect but does not take the next step; that waits for the stop report.
    EXPECT_TRUE(owner->steps.empty());
    ASSERT_TRUE(waitFor([&] { return !owner->steps.empty(); }));
    EXPECT_EQ(owner->steps, std::vector<int32_t> { 0 });
    EXPECT_TRUE(set->isSpent());
    EXPECT_FALSE(owner->slot.effectSet());
}

TEST_F(CelebrationSlotTest, KeepsTheClearedSetWhenAskedAndLetsTheCallerStartIt)
{
    auto owner = runtime::make<Owner>();
    bool loaded = false;
    // Passing a loaded callback hands the start over to the caller: the start count stays 0 until
    // start(0). KeepCleared leaves the spent set in the slot, where the default drops it.
    owner->slot.play(3, Value(21010001), [&](int32_t index) { owner->steps.push_back(index); }, [&] { loaded = true; },
        CelebrationSlot::AfterStop::KeepCleared);
    auto set = owner->slot.effectSet();
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_EQ(set->startCount(), 0);
    owner->slot.start(0);
    ASSERT_TRUE(waitFor([&] { return !owner->steps.empty(); }));
    EXPECT_EQ(owner->steps, std::vector<int32_t> { 0 });
    EXPECT_EQ(owner->slot.effectSet(), set);
    EXPECT_TRUE(set->isSpent());
}

TEST_F(CelebrationSlotTest, ANewCelebrationClearsTheOneStillPlaying)
{
    auto owner = runtime::make<Owner>();
    owner->slot.play(4, Value(), [&](int32_t) { owner->steps.push_back(4); });
    auto first = owner->slot.effectSet();
    // Waits until the effect is running, so the second play() interrupts a celebration that has
    // started and not one still loading.
    ASSERT_TRUE(waitFor([&] { return first->isRunning(0); }));
    owner->slot.play(6, Value(), [&](int32_t) { owner->steps.push_back(6); });
    EXPECT_TRUE(first->isSpent());
    ASSERT_TRUE(waitFor([&] { return !owner->steps.empty(); }));
    // Had the cleared celebration still taken its step, a 4 would be in this list.
    EXPECT_EQ(owner->steps, std::vector<int32_t> { 6 });
}

TEST_F(CelebrationSlotTest, NothingRunsOnceTheOwnerIsGone)
{
    bool ran = false;
    auto owner = runtime::make<Owner>();
    owner->slot.play(6, Value(), [&](int32_t) { ran = true; });
    // Holding the set keeps it alive after the owner is gone, so the callback's silence cannot be
    // put down to the set being destroyed.
    auto set = owner->slot.effectSet();
    owner.reset();
    frames(4);
    EXPECT_FALSE(ran);
}

class Requests : public testing_support::ManagerTest {};

TEST_F(Requests, BagsAreAskedForAgainWithActionOneOfTheirModule)
{
    for (auto bag : { Bag::Equip, Bag::Skill, Bag::Item, Bag::Role })
        EXPECT_TRUE(refreshBag(bag));
    settle();
    // Several loads run at once, so the server may see them in any order.
    auto actions = sentActions();
    std::sort(actions.begin(), actions.end());
    // The pairs are module and action: modules 5 to 8, each asked once with action 1.
    EXPECT_EQ(actions, (std::vector<std::pair<int, int>> { { 5, 1 }, { 6, 1 }, { 7, 1 }, { 8, 1 } }));
}

TEST_F(Requests, TheIndicatorShowsOnlyWhenAskedAndTheReplyHidesIt)
{
    // The empty callback sends no request, so no server reply can hide the indicator before the
    // check. replyArrived() is called by hand instead.
    send([](lumo::net::client::VQClient&) {}, Indicator { 10, "" });
    EXPECT_TRUE(Loading::isLoading());
    replyArrived();
    EXPECT_FALSE(Loading::isLoading());
    // With the game client dropped, send() has nobody to hand to the callback. It must return
    // false without calling it and leave the indicator hidden.
    lumo::game::GameClient::resetInstance();
    bool called = false;
    EXPECT_FALSE(send([&](lumo::net::client::VQClient&) { called = true; }, Indicator {}));
    EXPECT_FALSE(called);
    EXPECT_FALSE(Loading::isLoading());
}

}
