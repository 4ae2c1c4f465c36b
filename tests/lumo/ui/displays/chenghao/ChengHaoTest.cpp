/*
 * Checks the titles from the plain rules up to the windows that show them. A title arrives as a
 * ChengJiuInfo record, is kept in the stored crew, and is turned by the team data's
 * getChengHaoInfo into the ChengHaoInfo records that the card, the information window and the
 * upgrade pop-up take. The tests share the hub's data and a static queue of waiting pop-ups, so
 * each test stores its own crew and the queue is emptied at the end. Windows hold the record they
 * are given, not a copy: tests edit it before opening a window and read back what the window
 * wrote.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoCell.h"
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "lumo/ui/displays/chenghao/ChengHaoManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"
#include "lumo/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "lumo/ui/displays/team/CrewTest.h"
#include "runtime/Date.h"
#include "runtime/JSON.h"

namespace chenghao = lumo::ui::displays::chenghao;
using chenghao::ChengHaoInfo;
using chenghao::ChengHaoRules;
using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::ChengJiuInfo;
using lumo::net::data::player::TeamRes;
using lumo::ui::common::VQPopUpManager;

namespace {

runtime::Ref<ChengJiuInfo> title(const std::string& text)
{
    auto t = runtime::make<ChengJiuInfo>();
    t->fromObject(runtime::JSON::parse(text));
    return t;
}

class ChengHaoTest : public crew_test::CrewTest {
protected:
    // The cards made by card() are disposed while the stage still exists, before the base class
    // takes it down. The waiting queue is static, and a pop-up left in it would pass into the next
    // test.
    void TearDown() override
    {
        for (auto& c : cards)
            c->dispose();
        VQPopUpManager::delayPopWindow.clear();
        CrewTest::TearDown();
    }
    lumo::ui::data::TeamDataManager& team() { return *hub()->data()->teamData; }
    // Saves the crew under TEAM_RES, the entry that getDataByType("teamRes") reads back. An object
    // without fields gives a crew that holds no titles.
    runtime::Ref<TeamRes> storeCrew(const std::string& text)
    {
        auto res = runtime::make<TeamRes>();
        res->fromObject(runtime::JSON::parse(text));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, res);
        return res;
    }
    // Builds a card on the stage. The index 3 and the texts 500 and 12 are fixed, and tests look
    // for them again in the selected position and the labels. Passing no titles at all is a case
    // of its own and differs from an empty list.
    runtime::Ref<chenghao::ChengHaoCellRender> card(std::optional<chenghao::ChengHaoCellRender::Titles> titles)
    {
        auto c = runtime::make<chenghao::ChengHaoCellRender>(std::move(titles), atlas("ui2_chenghao"), "500", "12");
        c->setIndex(3);
        engine->stage()->addChild(c);
        c->createUIWidthData();
        frames(2);
        cards.push_back(c);
        return c;
    }
    // Asks for the titles with none held, which still lists the table's titles, and sets the level
    // on the one wanted. An id that is not listed gives null.
    runtime::Ref<ChengHaoInfo> info(int32_t id, int32_t level = 1)
    {
        for (auto& i : team().getChengHaoInfo({}))
            if (i->id == id) {
                i->level = level;
                return i;
            }
        return nullptr;
    }
    std::vector<runtime::Ref<chenghao::ChengHaoCellRender>> cards;
};

// Empty classes that give each group its own suite name on the same fixture. They hide the bare
// names of the classes under test, which are therefore written with chenghao:: in front.
class ChengHaoManager : public ChengHaoTest {};
class ChengHaoCellRender : public ChengHaoTest {};
class ChengHaoInfoWindow : public ChengHaoTest {};
class ChengHaoUpGrade : public ChengHaoTest {};

}

TEST(ChengHaoRules, FramesIconsAndBonusTexts)
{
    struct Frame {
        int32_t id;
        const char* type;
        int32_t level;
        int32_t rank;
    };
    // The rank does not follow from type and level alone: 1007 and 1010 share both and get 6 and
    // 3. Nor does the id settle it, as 1003 gets 4 or 6. 1011 gets 0 although another title of its
    // type gets 6.
    const Frame frames[] = { { 1003, "WITH_WORLDBOSS", 1, 4 }, { 1003, "PK", 9, 6 }, { 1001, "LASTHIT", 1, 6 },
        { 1007, "WITH_XINGYUWAR", 1, 6 }, { 1010, "WITH_XINGYUWAR", 1, 3 }, { 1011, "LASTHIT", 2, 0 }, { 101, "QUEST", 0, 1 } };
    for (const auto& f : frames)
        EXPECT_EQ(ChengHaoRules::frameRank(f.id, f.type, f.level), f.rank) << f.id << " " << f.type;
    // Some titles borrow the icon of another id, as 1004 does from 1001. The rest use the icon
    // passed in.
    EXPECT_EQ(ChengHaoRules::iconOf(1004, "x"), "ChengJiu_1001_icon");
    EXPECT_EQ(ChengHaoRules::iconOf(1010, "x"), "ChengJiu_1007_icon");
    EXPECT_EQ(ChengHaoRules::iconOf(1011, "x"), "x");
    // The bonus is multiplied by the level, and a fraction is written as a percentage: 0.05 * 3
    // gives 15%, while 5 * 3 gives a plain 15. A value that is not a number gives no text.
    EXPECT_EQ(ChengHaoRules::bonusText(0.05, 3), "15%");
    EXPECT_EQ(ChengHaoRules::bonusText(5, 3), "15");
    EXPECT_EQ(ChengHaoRules::bonusText(std::nan(""), 3), "");
}

// For a title already held, the push replaces level, last level and availability. The stored times
// stay: 5 and 7 remain although the push brings 99 for both. An id not yet held is added at the
// end of the list.
TEST_F(ChengHaoManager, APushUpdatesTheHeldTitleOrAppendsANewOne)
{
    auto crew = storeCrew(R"({"chengJiu": [{"id": 101, "level": 1, "lastLevel": 0, "available": false, "lastUpdateTime": 5, "left": 7}]})");
    hub()->data()->chengHaoData->showChengHaoUpGrade(runtime::Value(title(R"({"id": 101, "level": 3, "lastLevel": 2, "available": true,
        "lastUpdateTime": 99, "left": 99})")));
    hub()->data()->chengHaoData->showChengHaoUpGrade(runtime::Value(title(R"({"id": 1005, "level": 1})")));
    auto stored = hub()->data()->getDataByType("teamRes").as<TeamRes>();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->chengJiu.size(), 2u);
    const auto& held = *stored->chengJiu[0];
    EXPECT_EQ(held.level, 3);
    EXPECT_EQ(held.lastLevel, 2);
    EXPECT_TRUE(held.available);
    EXPECT_EQ(held.lastUpdateTime, 5);
    EXPECT_EQ(held.left, 7);
    EXPECT_EQ(stored->chengJiu[1]->id, 1005);
    // 101 waits behind the other pop-ups; 1005 opens at once.
    ASSERT_EQ(VQPopUpManager::delayPopWindow.size(), 1u);
    auto queued = std::dynamic_pointer_cast<chenghao::ChengHaoUpGrade>(VQPopUpManager::delayPopWindow[0]);
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->data()->id, 101);
    // The push carried no name, so the pop-up's record has had it filled in from the id.
    EXPECT_EQ(queued->data()->chenghaoName, "初出茅庐");
    auto shown = waitForPopUp<chenghao::ChengHaoUpGrade>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->data()->id, 1005);
}

// With no crew stored there is no list to update. The pop-up must still come, and the push must
// not create a crew record that holds nothing but this title.
TEST_F(ChengHaoManager, APushWithoutAStoredCrewIsStillAnnouncedAndStoresNothing)
{
    hub()->data()->chengHaoData->showChengHaoUpGrade(runtime::Value(title(R"({"id": 107, "level": 2})")));
    EXPECT_TRUE(waitForPopUp<chenghao::ChengHaoUpGrade>());
    EXPECT_TRUE(hub()->data()->getDataByType("teamRes").isNullish());
}

TEST_F(ChengHaoCellRender, EveryTitleHasABadgeFramedByItsState)
{
    storeCrew("{}");
    // The two held titles are merged into the full list, which keeps its own order: 101 stands at
    // place 0 and 1003 at place 9. That is why the badges are picked by index below.
    auto titles = team().getChengHaoInfo({ title(R"({"id": 101, "level": 2, "available": true})"),
        title(R"({"id": 1003, "level": 1, "available": false})") });
    auto c = card(titles);
    ASSERT_EQ(c->badges().size(), 18u);
    const auto& held = *c->badges()[0];
    EXPECT_TRUE(held.frame() && held.levelPlate() && held.picture());
    EXPECT_FALSE(held.shade());
    EXPECT_EQ(held.levelText()->text(), "2");
    // The lapsed rank title: its shade, and the emblem of its rank.
    const auto& lapsed = *c->badges()[9];
    EXPECT_TRUE(lapsed.shade() && lapsed.emblem());
    // A title not held shows only its empty place.
    const auto& empty = *c->badges()[17];
    EXPECT_TRUE(empty.picture());
    EXPECT_FALSE(empty.frame() || empty.levelPlate() || empty.levelText());
    EXPECT_EQ(c->goldLabel()->text(), "总身价：        500");
    EXPECT_EQ(c->shiqiLabel()->text(), "气势：      12");

    tapOn(*c->badges()[0]);
    auto window = waitForPopUp<chenghao::ChengHaoInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->data()->id, 101);
    // The tap also records whose card it was: the index given to the card becomes the selected
    // role position.
    EXPECT_EQ(hub()->data()->roleData->selectRolePos, 3);
}

// A card made with no titles stays without them, even when an update brings a full list. Its
// badges remain empty and titles() remains unset.
TEST_F(ChengHaoCellRender, ACardMadeWithoutTitlesIgnoresUpdates)
{
    auto c = card(std::nullopt);
    c->updateView(team().getChengHaoInfo({}), "9", "9");
    EXPECT_TRUE(c->badges().empty());
    EXPECT_FALSE(c->titles());
}

// Runs one window through each kind of title: permanent ones with a condition for rising, one not
// yet won, one with time left, and one that shows when it was won.
TEST_F(ChengHaoInfoWindow, HeadingsConditionsAndBonusByTitle)
{
    storeCrew("{}");
    team().chengHaoTable();
    struct Case {
        int32_t id;
        int32_t level;
        bool owned;
        double left;
        double since;
        const char* first;
        const char* content;
        const char* second;
        const char* condition;
        const char* bonus;
    };
    // The figures of 104 fit a step of 4 a level taken for the level to come: level 1 shows +8,
    // and level 3, the highest, stays at +12. For 1010, 5400000 ms are 90 minutes, written
    // 01:30:00. The date of 1011 counts months from zero, so month 2 is shown as 3, and its hour
    // and minute are not padded.
    const Case cases[] = {
        { 104, 1, true, 0, 0, "时效", "永久", "升级条件", "参与寒渊囚城的次数达到20次", "+8" },
        { 104, 3, true, 0, 0, "时效", "永久", "升级条件", "成就已达到最高等级", "+12" },
        { 102, 0, false, 0, 0, "时效", "永久", "升级条件", "等级达到1级", "+5%" },
        { 1007, 0, false, 0, 0, "", "", "获得条件", "寒渊囚城排行达到1名", "+10%" },
        { 1010, 1, true, 5400000, 0, "时效", "01:30:00", "获得条件", "沧溟对决最终击杀者", "+0.05" },
        { 1011, 1, true, 0, runtime::Date(2014, 2, 5, 9, 7).getTime(), "获得时间", "2014/3/5 9:7", "获得条件", "跨服竞技昨天排名达到10名", "+20" },
    };
    for (const auto& c : cases) {
        auto record = info(c.id, c.level);
        ASSERT_TRUE(record) << c.id;
        // This flag alone separates the two texts of the owned mark checked below; level and time
        // are set independently of it.
        record->owen = c.owned;
        record->left = c.left;
        record->lastUpdateTime = c.since;
        auto window = runtime::make<chenghao::ChengHaoInfoWindow>(record);
        ASSERT_TRUE(showPopUp(window)) << c.id;
        frames(1);
        EXPECT_EQ(window->heading(0)->text(), c.first) << c.id;
        EXPECT_EQ(window->content()->text(), c.content) << c.id;
        EXPECT_EQ(window->heading(1)->text(), c.second) << c.id;
        EXPECT_EQ(window->condition()->text(), c.condition) << c.id;
        EXPECT_EQ(window->bonusLine()->text(), c.bonus) << c.id;
        EXPECT_EQ(window->ownedMark()->text(), c.owned ? "已获得" : "未获得") << c.id;
        EXPECT_EQ(window->heading(3)->text(), "说明");
        window->closeWindow();
    }
}

// The record is made by hand with an id of its own, so there is no table entry for a condition or
// a bonus. The window must still open and leave both lines empty.
TEST_F(ChengHaoInfoWindow, ATitleTheTableLacksShowsNoConditionAndNoBrokenNumbers)
{
    auto record = runtime::make<ChengHaoInfo>();
    record->id = 4242;
    record->type = "PK";
    auto window = runtime::make<chenghao::ChengHaoInfoWindow>(record);
    ASSERT_TRUE(showPopUp(window));
    EXPECT_EQ(window->condition()->text(), "");
    EXPECT_EQ(window->bonusLine()->text(), "");
}

// The time left lives in the record, not in the window. Three seconds take 5400000 down to 5397000
// and the text to 01:29:57.
TEST_F(ChengHaoInfoWindow, TheCountDownWritesWhatIsLeftBack)
{
    storeCrew("{}");
    team().chengHaoTable();
    auto record = info(1010, 1);
    record->left = 5400000;
    auto window = runtime::make<chenghao::ChengHaoInfoWindow>(record);
    ASSERT_TRUE(showPopUp(window));
    loop().advance(3000);
    frames(1);
    EXPECT_EQ(window->content()->text(), "01:29:57");
    EXPECT_EQ(record->left, 5397000);
    // Closed before the second window opens, so that only one of them counts the shared record
    // down.
    window->closeWindow();

    // The next window goes on from there.
    auto again = runtime::make<chenghao::ChengHaoInfoWindow>(record);
    ASSERT_TRUE(showPopUp(again));
    loop().advance(1000);
    frames(1);
    EXPECT_EQ(again->content()->text(), "01:29:56");
}

// The pop-up shows the bonus of the level just reached: 102 at level 4 gives 4 * 5% = 20%, and 101
// at level 1 gives 3. The badge before carries the last level, even when that is 0, and the badge
// after the new one.
TEST_F(ChengHaoUpGrade, BadgesBeforeAndAfterAndTheBonusNowInForce)
{
    storeCrew("{}");
    team().chengHaoTable();
    struct Case {
        int32_t id;
        int32_t lastLevel;
        int32_t level;
        const char* bonus;
    };
    const Case cases[] = { { 102, 3, 4, "+20%" }, { 101, 0, 1, "+3" } };
    for (const auto& c : cases) {
        auto record = info(c.id, c.level);
        record->lastLevel = c.lastLevel;
        auto window = runtime::make<chenghao::ChengHaoUpGrade>(record);
        ASSERT_TRUE(showPopUp(window));
        EXPECT_EQ(window->shiqiLabel()->text(), c.bonus) << c.id;
        EXPECT_EQ(window->before()->levelText()->text(), std::to_string(c.lastLevel));
        EXPECT_EQ(window->after()->levelText()->text(), std::to_string(c.level));
        EXPECT_EQ(window->desc()->text(), record->chenghaoName + " " + std::to_string(c.level) + "级");
        window->closeWindow();
    }

    // The view button closes the pop-up and opens the same title's information.
    auto record = info(102, 2);
    auto window = runtime::make<chenghao::ChengHaoUpGrade>(record);
    ASSERT_TRUE(showPopUp(window));
    tapOn(*window->chaKanBtn());
    auto shown = waitForPopUp<chenghao::ChengHaoInfoWindow>();
    ASSERT_TRUE(shown);
    // Compares the pointers: the information window gets the very record of the pop-up, so what it
    // changes there is seen by other holders too.
    EXPECT_EQ(shown->data(), record);
    EXPECT_FALSE(popUp<chenghao::ChengHaoUpGrade>());
}

TEST_F(ChengHaoInfoWindow, TheOwnedMarkStaysOnTheCardAboveTheBonusLine)
{
    storeCrew("{}");
    team().chengHaoTable();
    auto record = info(1007, 0);
    ASSERT_TRUE(record);
    // The two texts are measured separately, because the mark must fit its place with either of
    // them.
    for (bool owned : { true, false }) {
        record->owen = owned;
        auto window = runtime::make<chenghao::ChengHaoInfoWindow>(record);
        ASSERT_TRUE(showPopUp(window));
        frames(1);
        auto* stage = window->stage();
        auto& mark = *window->ownedMark();
        const auto t = mark.textBounds();
        // The text's bounds are in the field's own units. The matrix takes them to the stage: tx
        // and ty move the origin, a and d scale the width and height. This leaves rotation out, so
        // it holds only for a field that stands upright.
        const auto m = mark.getTransformationMatrix(stage);
        const double left = m.tx + t.x * m.a, top = m.ty + t.y * m.d;
        const double right = left + t.width * m.a, bottom = top + t.height * m.d;
        const auto box = mark.getBounds(stage);
        const auto ring = window->levelText()->getBounds(stage);
        const auto bonus = window->shiqiLabel()->getBounds(stage);
        // Without this an empty mark would pass the checks on its place, since a text of no width
        // fits anywhere.
        EXPECT_GT(t.width, 0) << mark.text();
        EXPECT_GE(left, ring.x + ring.width) << mark.text() << " right of the ring";
        EXPECT_GE(top, box.y) << mark.text();
        EXPECT_LE(right, box.x + box.width) << mark.text() << " inside its box";
        EXPECT_LE(bottom, box.y + box.height) << mark.text() << " inside its box";
        EXPECT_LE(bottom, bonus.y) << mark.text() << " above the bonus line";
        window->closeWindow();
    }
}

// The momentum line under the badge stands below the ring, clear of the level it carries, and
// on the card's light ground, where it keeps its dark brown.
TEST_F(ChengHaoInfoWindow, TheMomentumLineStandsUnderTheRingOnTheCard)
{
    storeCrew("{}");
    team().chengHaoTable();
    // Measures the line for two titles with different ids, both at level 1, so that the layout is
    // not tied to a single text.
    for (int32_t id : { 1001, 104 }) {
        auto record = info(id, 1);
        ASSERT_TRUE(record) << id;
        auto window = runtime::make<chenghao::ChengHaoInfoWindow>(record);
        ASSERT_TRUE(showPopUp(window)) << id;
        frames(1);
        auto* stage = window->stage();
        const auto ring = window->levelText()->getBounds(stage);
        const auto card = window->itemBg()->getBounds(stage);
        auto& label = *window->shiqiLabel();
        const auto line = label.getBounds(stage);
        // The label's width is where its text ends; its field runs on unseen.
        const double textRight = label.localToGlobal(runtime::geom::Point(label.width(), 0)).x;
        // Makes sure there is a text to measure before its place is judged.
        EXPECT_FALSE(label.text().empty()) << id;
        EXPECT_GE(line.y, ring.y + ring.height) << id << " clear of the ring";
        EXPECT_GE(line.x, card.x) << id;
        EXPECT_LE(textRight, card.x + card.width) << id << " on the card";
        EXPECT_LE(line.y + label.height(), card.y + card.height) << id << " on the card";
        EXPECT_EQ(window->shiqiLabel()->txt()->color(), 0x442E13u) << id;
        window->closeWindow();
    }
}
