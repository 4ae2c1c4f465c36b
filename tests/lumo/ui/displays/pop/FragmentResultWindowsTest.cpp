// The fragment cell and the two result windows of a robbery that comes without a fight: the
// success window's fragment and skill texts, the failure window's two texts and its buttons
// (fight again with and without energy or a remembered target, exit). The pack's skill
// 21010001 is "破浪斩", three fragments make it; 21019999 has no record.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/CanJuanFailPopWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "lumo/ui/displays/qiyu/CanJuanBookCell.h"
#include "runtime/JSON.h"
#include "../entry/EntryGolden.h"
#include "DialogTest.h"

using lumo::ui::displays::pop::CanJuanFailPopWindow;
using lumo::ui::displays::pop::CanJuanSuccessPopWindow;
using lumo::ui::displays::qiyu::CanJuanBookCell;
using runtime::Ref;
using runtime::Value;

namespace {

// Covers a fragment robbery settled without a fight, from the id arithmetic up to the requests a
// button sends. This helper builds the robbery reply that the window tests pass in; show() opens a
// window on it and waits until it is usable. The windows also depend on shared state in the hub:
// the player's energy, the kept robbery result and the remembered target, which a test sets before
// the press that reads it. What a button did is then read from the window being disposed and from
// the commands the server received.
Value fragmentRobbery(int win, int fragment)
{
    auto res = runtime::make<lumo::net::data::canjuan::CanjuanRobRes>();
    res->win = win;
    res->canjuan_id = fragment;
    return Value(res);
}

TEST(CanJuanBookCell, FragmentIdsGiveTheirNumberAndSkillAndTheIconFollowsTheKind)
{
    // The fragment number is the hundred-thousands digit and the skill is 21000000 plus the last
    // five digits. For 12210001 that gives 2 and 21000000 + 10001 = 21010001; for 12999999 it
    // gives 9 and 21099999. An id of 0 is not rejected and yields 0 and the bare 21000000.
    struct Case {
        int64_t id;
        int32_t number, skill;
    } ids[] = { { 12210001, 2, 21010001 }, { 12112345, 1, 21012345 }, { 12999999, 9, 21099999 }, { 0, 0, 21000000 } };
    for (const auto& c : ids) {
        EXPECT_EQ(CanJuanBookCell::fragmentNumber(c.id), c.number) << c.id;
        EXPECT_EQ(CanJuanBookCell::skillOfFragment(c.id), c.skill) << c.id;
    }
    // A missing or null kind counts as 1, and a kind given as a string is read as a number.
    const std::pair<const char*, const char*> icons[] = {
        { R"({})", "icon_1" }, { R"({"fruitType":3})", "icon_3" }, { R"({"fruitType":null})", "icon_1" }, { R"({"fruitType":"2"})", "icon_2" },
    };
    for (auto& [json, icon] : icons)
        EXPECT_EQ(CanJuanBookCell::iconRegion(runtime::JSON::parse(json)), icon) << json;
}

// Puts a player into the hub for the windows to read, and counts the two commands their buttons
// can send.
class FragmentResultWindows : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // The fixture and the hub hold the same object, so a test changes the energy the windows
        // see just by writing player->yuanqi.
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanqi = 3;
        hub()->data()->player = player;
    }
    lumo::ui::data::CanJuanDataManager& fragments() { return *hub()->data()->canjuanData; }

    template <class W>
    Ref<W> show(Value res)
    {
        auto window = runtime::make<W>(std::move(res));
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        // A window may dispose itself instead of loading, so that ends the wait too. Callers check
        // isDisposed() before they touch its fields.
        waitFor([&] { return window->atlasLoadComplete() || window->isDisposed(); });
        frames(2);
        return window;
    }
    // The robberies sent after the login, as (sid, pid, cid).
    std::vector<std::tuple<int, int, int>> robberies() const
    {
        std::vector<std::tuple<int, int, int>> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            // Module 6, action 6 is the robbery; logins and energy queries are skipped.
            if (request.queryValue("moduleId") != "6" || request.queryValue("actId") != "6")
                continue;
            Value data = runtime::JSON::parse(request.formValue("data"));
            sent.emplace_back(data["sid"].toInt32(), data["pid"].toInt32(), data["cid"].toInt32());
        }
        return sent;
    }
    // How often the energy purchase was asked for, module 13, action 8. Each comparison adds 1 or
    // 0.
    size_t energyQueries() const
    {
        size_t n = 0;
        for (auto& request : server.requestsTo("cmd.php"))
            n += request.queryValue("moduleId") == "13" && request.queryValue("actId") == "8";
        return n;
    }

    Ref<lumo::net::data::player::PlayerData> player;
};

TEST_F(FragmentResultWindows, AFoundFragmentShowsItsCellSkillAndHowManyMakeTheSkill)
{
    // The kept result is a separate record from the one passed to the window. It is set so that
    // the test can see the window clear it.
    fragments().canjuanResult = fragmentRobbery(1, 12210001);
    auto window = show<CanJuanSuccessPopWindow>(fragmentRobbery(1, 12210001));
    ASSERT_FALSE(window->isDisposed());
    EXPECT_EQ(window->titleField()->text(), "获得技能碎片");
    EXPECT_EQ(window->descField()->text(), "恭喜船长，居然在对手身上搜出了一份破浪斩碎片，距离获得破浪斩又近了一步");
    EXPECT_EQ(window->nameField()->text(), "破浪斩碎片之2");
    EXPECT_EQ(window->skillDescField()->text(), "破浪斩，船员在战斗中施展的技能。");
    EXPECT_EQ(window->countField()->text(), "获得数量:1");
    EXPECT_EQ(window->fragmentDescField()->text(), "破浪斩碎片之2是破浪斩的一部分碎片，收集齐3份碎片后，通过拼合即可得到");
    EXPECT_TRUE(fragments().canjuanResult.isUndefined()) << "the window takes the kept result";
    ASSERT_TRUE(window->fragmentCell());
    const auto& cell = *window->fragmentCell();
    // The cell works with the split id: fragment number 2 and skill 21010001, not the full
    // 12210001.
    EXPECT_EQ(cell.cellData()["id"].toInt32(), 2);
    EXPECT_EQ(cell.cellData()["skillId"].toInt32(), 21010001);
    EXPECT_EQ(cell.countText()->text(), "1");
    ASSERT_TRUE(cell.icon() && cell.background() && cell.countBackground());
    // The centre is cut to a whole pixel, so an odd difference in width does not put the icon on
    // half a pixel.
    EXPECT_EQ(cell.icon()->x(), std::trunc((cell.background()->width() - cell.icon()->width()) / 2)) << "centred on the skin";
    EXPECT_EQ(cell.countBackground()->x() + cell.countBackground()->width(), cell.background()->width()) << "badge at the right edge";
    EXPECT_EQ(cell.countBackground()->y(), 0);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "fragment_success", "lumo/golden/campaign"), "");

    // Set only now, while the window is open, so that it is the closing that clears it.
    fragments().canjuanRobberyTempObject = lumo::ui::data::support::makeRow({ { "serverId", 2 }, { "playerId", 7 }, { "canjuanId", 12210001 } });
    ASSERT_TRUE(window->exitButton());
    window->exitButton()->dispatchEventWith("triggered");
    frames(2);
    EXPECT_TRUE(window->isDisposed());
    EXPECT_TRUE(fragments().canjuanRobberyTempObject.isNull()) << "closing forgets the target";
}

TEST_F(FragmentResultWindows, ACellMendsANegativeCountAndASkillWithoutRecordShowsNoUndefined)
{
    // 12319999 splits into fragment 3 and skill 21019999. With no record the skill's name is empty
    // and its fragment count 0, so the sentences simply close up around the gaps.
    auto window = show<CanJuanSuccessPopWindow>(fragmentRobbery(1, 12319999));
    ASSERT_FALSE(window->isDisposed());
    EXPECT_EQ(window->nameField()->text(), "碎片之3");
    EXPECT_EQ(window->fragmentDescField()->text(), "碎片之3是的一部分碎片，收集齐0份碎片后，通过拼合即可得到");
    EXPECT_EQ(window->skillDescField()->text(), "");

    Value data = runtime::JSON::parse(R"({"count":-3,"id":1,"skillId":21010001})");
    auto cell = runtime::make<CanJuanBookCell>(data, window->getAtlas(CanJuanBookCell::ATLAS));
    EXPECT_EQ(cell->countText()->text(), "0");
    // The cell shares the object behind the Value, so its correction from -3 to 0 is visible to
    // whoever passed the data in.
    EXPECT_EQ(data["count"].toInt32(), 0) << "the count is mended in the data object";
    EXPECT_TRUE(cell->isFlattened());
    // This cell was never added to a window, so the test has to dispose of it itself.
    cell->dispose();
}

TEST_F(FragmentResultWindows, NoFragmentTellsALostFightFromAnOpponentWhoRan)
{
    // The win flag decides, not the fragment: 1 without a fragment means the opponent fled, and 0
    // means a lost fight even when a fragment id is present. Any other flag, like 2, gives no
    // text, and neither does an undefined result.
    struct Case {
        int win, fragment;
        const char* text;
    } cases[] = { { 1, 0, CanJuanFailPopWindow::FLED }, { 0, 0, CanJuanFailPopWindow::LOST }, { 0, 12210001, CanJuanFailPopWindow::LOST },
        { 2, 0, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(CanJuanFailPopWindow::description(fragmentRobbery(c.win, c.fragment)), c.text) << c.win << " " << c.fragment;
    EXPECT_EQ(CanJuanFailPopWindow::description(Value()), "");

    auto window = show<CanJuanFailPopWindow>(fragmentRobbery(0, 0));
    ASSERT_FALSE(window->isDisposed());
    EXPECT_EQ(window->titleField()->text(), "夺取碎片失败");
    EXPECT_EQ(window->descField()->text(), "败给对手，未能获取碎片");
    ASSERT_TRUE(window->exitButton() && window->reFightButton());
    EXPECT_GT(window->reFightButton()->x(), window->exitButton()->x() + window->exitButton()->width()) << "fight again on the right";
    EXPECT_EQ(window->reFightButton()->y(), window->exitButton()->y());
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "fragment_fail", "lumo/golden/campaign"), "");
}

TEST_F(FragmentResultWindows, FightAgainRobsTheRememberedTargetOnlyWithEnergy)
{
    connect();
    fragments().canjuanRobberyTempObject = lumo::ui::data::support::makeRow({ { "serverId", 2 }, { "playerId", 7 }, { "canjuanId", 12210001 } });
    // No energy, though a target is remembered, so only the energy can be what stops the robbery.
    player->yuanqi = 0;
    auto tired = show<CanJuanFailPopWindow>(fragmentRobbery(0, 0));
    tired->reFightButton()->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return energyQueries() == 1; })) << "no energy: the purchase is offered";
    EXPECT_FALSE(tired->isDisposed()) << "and the window stays";
    // Checked after the energy query has arrived, so the press has been handled by then.
    EXPECT_TRUE(robberies().empty());
    tired->closeWindow();

    // One is the least energy that lets the robbery go.
    player->yuanqi = 1;
    // The target is set afresh, so this case does not depend on what closing the earlier window
    // did to it.
    fragments().canjuanRobberyTempObject = lumo::ui::data::support::makeRow({ { "serverId", 2 }, { "playerId", 7 }, { "canjuanId", 12210001 } });
    auto again = show<CanJuanFailPopWindow>(fragmentRobbery(1, 0));
    again->reFightButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(again->isDisposed());
    ASSERT_TRUE(waitFor([&] { return robberies().size() == 1; }));
    // The remembered serverId, playerId and canjuanId arrive as sid, pid and cid.
    EXPECT_EQ(robberies()[0], std::make_tuple(2, 7, 12210001));

    // Without a remembered target the robbery still goes, for nobody.
    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::Loading::isLoading(); }));
    fragments().canjuanRobberyTempObject = Value::null();
    auto nobody = show<CanJuanFailPopWindow>(fragmentRobbery(0, 0));
    nobody->reFightButton()->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return robberies().size() == 2; }));
    // The energy is still 1 here, so the missing target alone is tested: it turns into zeros and
    // does not hold the command back.
    EXPECT_EQ(robberies()[1], std::make_tuple(0, 0, 0));

    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::Loading::isLoading(); }));
    auto leaving = show<CanJuanFailPopWindow>(fragmentRobbery(0, 0));
    leaving->exitButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(leaving->isDisposed());
    EXPECT_EQ(robberies().size(), 2u) << "exit sends nothing";
}

}
