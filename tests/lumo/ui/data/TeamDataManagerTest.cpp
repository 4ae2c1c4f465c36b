// The line-up manager on the real hub and client: rearrangement and member replies, look-ups,
// crew lists, achievement titles with the momentum, and the substitute formation.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/common/dat/DatTool.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "runtime/JSON.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "lumo/ui/displays/subTeam/BuyItemPopWindow.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;
namespace subTeam = lumo::ui::displays::subTeam;

namespace {

// Whole crew records: the home page behind the tests draws a head for each stored member
// whenever a frame falls between a reply and the test's end, and a head names its frame by
// grade and gender.
const char* TEAM_TABLES = R"({
  "Role": {"Role": {"101": {"name": "Ada", "apt": 1, "gender": 21}, "102": {"name": "Bo", "apt": 2, "gender": 11},
                    "103": {"name": "Cy", "apt": 3, "gender": 11}, "104": {"name": "Di", "apt": 3, "gender": 21},
                    "105": {"name": "Ed", "apt": 4, "gender": 11}}},
  "ChengJiu": {
    "101": {"name": "A", "addRate": 10, "desc": "a", "icon": {"texture": "ch_a"}, "needType": "level", "baseId": 0, "levelNeed": [1, 2], "isTimeLimit": "0"},
    "102": {"name": "B", "addRate": 0.5, "baseId": 101},
    "103": {"name": "C", "addRate": 0.05, "baseId": 0},
    "104": {"name": "D", "addRate": 2, "baseId": 103},
    "105": {"name": "E", "addRate": 1}, "106": {"name": "F", "addRate": 1}, "107": {"name": "G", "addRate": 1},
    "1001": {"addRate": 1}, "1002": {"addRate": 1}, "1003": {"addRate": 1}, "1004": {"addRate": 1}, "1005": {"addRate": 1},
    "1006": {"addRate": 1}, "1007": {"addRate": 1}, "1008": {"addRate": 1}, "1009": {"addRate": 1}, "1010": {"addRate": 1},
    "1011": {"addRate": 1}
  },
  "Formation": {
    "itemId": 500,
    "formationAdds": {"0": {"costItem": 1, "attType": "hp", "value": 10}, "1": {"costItem": 2, "attType": "atk", "value": 20},
                      "5": {"costItem": 9, "attType": "def", "value": 30}}
  },
  "CashItems": {"daoju": {"0": {"itemid": 25010004, "onsale": 1}, "1": {"itemid": 24000067, "onsale": 1, "sn": 7}}}
})";

// The index in formStates is the slot: role 103 holds slot 1 and role 105 slot 5, while the small
// numbers between them are slot states, not role ids. Role 101 is in the line-up but in no slot,
// which lets the tests tell the two kinds of membership apart. Items repeat their owner's position
// in teamMember, so moving a member means renumbering them too.
const char* FIVE_MEMBERS = R"({"team": {"members": [
  {"teamMember": 0, "role": {"role_id": 101, "level": 30, "exp": 5}, "skills": [{"uid": "s0", "teamMember": 0}], "equips": [{"uid": "e0", "teamMember": 0}]},
  {"teamMember": 1, "role": {"role_id": 102, "level": 20}},
  {"teamMember": 2, "role": {"role_id": 103, "level": 10}, "equips": [{"uid": "e2", "teamMember": 2}]},
  {"teamMember": 3, "role": {"role_id": 104, "level": 8}},
  {"teamMember": 4, "role": {"role_id": 105, "level": 6}}]},
  "formation": {"formStates": [1, 103, 0, 2, 0, 105]}})";

// Runs each test against the manager owned by the hub, with the tables above in place of real game
// data. Tests store a line-up, push replies or call the manager, then read the result back from
// the record, the open windows or the sent requests.
class TeamDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(TEAM_TABLES); }
    lumo::ui::data::TeamDataManager& team() { return *center()->teamData; }

    // The record handed back is the same one the hub stores, so a test sees the manager's changes
    // through it without fetching it again.
    runtime::Ref<TeamRes> storeTeam(const std::string& text = FIVE_MEMBERS)
    {
        auto res = record<TeamRes>(text);
        center()->saveClintData("teamRes", Value(res));
        return res;
    }
    // Lists role ids in line-up order, so one comparison covers order, replacement and length.
    // Each member must carry a role, as the pointer is followed unchecked.
    static std::vector<int32_t> roleIds(const TeamRes& res)
    {
        std::vector<int32_t> ids;
        for (auto& m : res.team->members)
            ids.push_back(m->role->role_id);
        return ids;
    }
};

// The reply lists role ids, and the line-up is rebuilt from them: 103 moves from position 2 to 0,
// 101 from 0 to 1 and 102 from 1 to 2. Roles 104 and 105 are not listed and drop out.
TEST_F(TeamDataManager, ARearrangementKeepsTheListedMembersInOrderAndRenumbersTheirItems)
{
    auto res = storeTeam();
    // Stored beforehand so that the null check further down shows the reply clearing the bag, not
    // a bag that was never there.
    center()->saveClintData("SkillBagData", Value(runtime::make<ItemBagData>()));
    serverPush(9, 7, R"({"role_list": [103, 101, 102]})");
    EXPECT_EQ(roleIds(*res), (std::vector<int32_t> { 103, 101, 102 }));
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(res->team->members[static_cast<size_t>(i)]->teamMember, i);
    // Role 101 brought its skill and equip along from position 0, so both must now say 1; the
    // equip of role 103 goes from 2 to 0 in the same way.
    EXPECT_EQ(res->team->members[1]->skills[0]->teamMember, 1);
    EXPECT_EQ(res->team->members[1]->equips[0]->teamMember, 1);
    EXPECT_EQ(res->team->members[0]->equips[0]->teamMember, 0);
    EXPECT_TRUE(stored("SkillBagData").isNull());
    EXPECT_TRUE(stored("EquipBagData").isNull());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }));
}

// Position 1 exists and is replaced, position 5 equals the current length and is appended, and
// position -1 changes nothing. The negative reply is not passed on either, which leaves two pushes
// for three replies.
TEST_F(TeamDataManager, AMemberReplyReplacesItsPositionAppendsPastTheEndAndSkipsNegatives)
{
    listen("TeamMemberData");
    auto res = storeTeam();
    serverPush(9, 1, R"({"teamMember": 1, "role": {"role_id": 201}})");
    serverPush(9, 1, R"({"teamMember": 5, "role": {"role_id": 206}})");
    serverPush(9, 1, R"({"teamMember": -1, "role": {"role_id": 299}})");
    EXPECT_EQ(roleIds(*res), (std::vector<int32_t> { 101, 201, 103, 104, 105, 206 }));
    EXPECT_EQ(pushes("TeamMemberData").size(), 2u);

    center()->saveClintData("teamRes", Value::null());
    serverPush(9, 1, R"({"teamMember": 0, "role": {"role_id": 301}})");
    EXPECT_TRUE(waitFor([&] { return pushes("TeamMemberData").size() == 3u; })) << "without a stored line-up the member is still pushed";
}

// The look-ups take different keys: isInTeam, isInSubTeam and getMemeberLevel go by role id,
// getMemberName and hasPlayer by position. An unknown key gives false, 0 or an empty name.
TEST_F(TeamDataManager, LookUpsAnswerFromTheStoredLineUp)
{
    storeTeam();
    EXPECT_EQ(team().teamCount(), 5);
    EXPECT_TRUE(team().isInTeam(104));
    EXPECT_FALSE(team().isInTeam(999));
    EXPECT_TRUE(team().isInSubTeam(105));
    EXPECT_FALSE(team().isInSubTeam(101));
    EXPECT_EQ(team().getMemeberLevel(102), 20);
    EXPECT_EQ(team().getMemeberLevel(999), 0);
    // Position 2 holds role 103, whose name comes from the Role table, as the stored member
    // carries none.
    EXPECT_EQ(team().getMemberName(2), "Cy");
    EXPECT_EQ(team().getMemberName(9), "");
    EXPECT_TRUE(team().hasPlayer(1));
    // Five members fill positions 0 to 4, so 5 is the first one without a player.
    EXPECT_FALSE(team().hasPlayer(5));
    EXPECT_EQ(lumo::ui::data::TeamDataManager::getCombineString("ATK", 12.5), "，攻击力提高12.5%");
}

// With three members and a limit of 5, rows 3 and 4 are filled in as open places. A row carries
// the role's fields at its top level, and an open one has its type under content.
TEST_F(TeamDataManager, TileListFillsOpenPositionsUpToTheTeamLimit)
{
    auto res = storeTeam(R"({"team": {"members": [{"role": {"role_id": 101, "exp": 3}}, {"role": {"role_id": 102}},
        {"role": {"role_id": 103}}]}})");
    center()->playerDat = json(R"({"team_limit": 5})");
    auto rows = team().getTileListData(res->team->members);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["role_id"].toInt32(), 101);
    EXPECT_EQ(rows[0]["exp"].toInt32(), 3);
    EXPECT_EQ(rows[4]["content"]["type"].toString(), "open");
    // Passing false leaves out the open places, so just the three members remain.
    EXPECT_EQ(team().getTileListData(res->team->members, false).size(), 3u);
    // The limit also cuts: three members under a limit of 2 give two rows.
    center()->playerDat = json(R"({"team_limit": 2})");
    EXPECT_EQ(team().getTileListData(res->team->members).size(), 2u);
}

TEST_F(TeamDataManager, AnotherTeamOpensItsWindowOnlyWithMembers)
{
    serverPush(9, 5, R"({"members": []})");
    EXPECT_TRUE(openPopUps<lumo::ui::displays::pop::ShowTeamPopWindow>().empty());
    auto texts = manager_test::notices(*engine);
    // Calling back() on an empty vector is undefined, so the test has to stop here if no notice
    // came.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "战船中没有船员");
    serverPush(9, 5, R"({"members": [{"role": {"role_id": 101}}]})");
    ASSERT_EQ(openPopUps<lumo::ui::displays::pop::ShowTeamPopWindow>().size(), 1u);
    // One member gives one full head, followed by a title entry and a substitute entry; no open
    // places are added for these arguments.
    auto heads = team().getRoleHeadListData(Value(openPopUps<lumo::ui::displays::pop::ShowTeamPopWindow>()[0]->team()), 4, true);
    ASSERT_EQ(heads->length(), 3);
    EXPECT_EQ(heads->getItemAt(0)["type"].toString(), "full");
    EXPECT_EQ(heads->getItemAt(1)["type"].toString(), "chenghao");
    EXPECT_EQ(heads->getItemAt(2)["type"].toString(), "subTeam");
}

// The table has 7 entries from 101 to 107 and 11 from 1001 to 1011, hence 18 titles whatever the
// player holds. A held title shows rate times level: 10 * 2 gives "20", and 0.05 * 3 is worded as
// "15%". One that is not held stays at level 0 and shows the table's rate unchanged.
TEST_F(TeamDataManager, TitlesListEveryTableEntryAndWordTheirBonus)
{
    auto held = record<TeamRes>(R"({"chengJiu": [{"id": 101, "level": 2, "available": true},
        {"id": 103, "level": 3, "available": true, "left": 9}]})");
    auto titles = team().getChengHaoInfo(held->chengJiu);
    ASSERT_EQ(titles.size(), 18u);
    EXPECT_EQ(titles[0]->addRate, "20");
    EXPECT_TRUE(titles[0]->owen);
    EXPECT_EQ(titles[0]->iconName, "ch_a");
    EXPECT_EQ(titles[2]->addRate, "15%");
    EXPECT_EQ(titles[2]->left, 9);
    EXPECT_FALSE(titles[1]->owen);
    EXPECT_EQ(titles[1]->level, 0);
    EXPECT_EQ(titles[1]->addRate, "0.5");
    // The id may come as text or as a number; an id without a table entry gives null.
    EXPECT_TRUE(team().getOneChengHaoInfoByID(Value("104")).isObject());
    EXPECT_TRUE(team().getOneChengHaoInfoByID(Value(999)).isNull());
    EXPECT_FALSE(lumo::common::dat::DatTool::getDatObj("ChengJiu", Value(101)).has("chengjiuid"))
        << "the table's own record is left as it was";
}

// A title adds rate times level, and one with a base adds that amount again multiplied by the
// base's own rate times level. Title 101 at level 2 gives 10 * 2 = 20; title 102 at level 4 gives
// 0.5 * 4 = 2, plus 2 * 20 = 40 over its base 101, so together they make 62.
TEST_F(TeamDataManager, MomentumCountsEachTitleAndOnceMoreOverItsBase)
{
    team().chengHaoTable();
    // In the third case 101 is unavailable and loses its own 20, yet still serves as base for 102,
    // leaving 2 + 40. In the last, 103 is worth 0.05 * 10 = 0.5, which does not show in the
    // whole-number total, while 104 adds 2 and then 2 * 0.5 = 1 over it, so the base counts with
    // its fraction.
    struct Case {
        const char* titles;
        int32_t momentum;
    } cases[] = {
        { R"([{"id": 101, "level": 2, "available": true}])", 20 },
        { R"([{"id": 101, "level": 2, "available": true}, {"id": 102, "level": 4, "available": true}])", 62 },
        { R"([{"id": 101, "level": 2, "available": false}, {"id": 102, "level": 4, "available": true}])", 42 },
        { R"([{"id": 102, "level": 4, "available": false}])", 0 },
        { R"([{"id": 101, "level": 2, "available": true}, {"id": 102, "level": 4, "available": true},
              {"id": 103, "level": 10, "available": true}, {"id": 104, "level": 1, "available": true}])", 62 + 0 + 2 + 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(team().getZongQiShi(record<TeamRes>(std::string(R"({"chengJiu": )") + c.titles + "}")->chengJiu), c.momentum)
            << c.titles;
}

TEST_F(TeamDataManager, TheActivationConfirmWordsItsSlotAndBuysWhatIsMissing)
{
    // The table's itemId is 500, so the default applies, and the confirm below carries that item.
    EXPECT_EQ(lumo::ui::data::TeamDataManager::tearsItemId(), lumo::ui::data::TeamDataManager::DEFAULT_TEARS_ITEM) << "an item id below 1000";
    team().showSubTeamPop(0, 3);
    team().showSubTeamPop(5, 3);
    team().showSubTeamPop(8, 3);
    auto confirms = openPopUps<subTeam::NoticePopWindow2>();
    ASSERT_EQ(confirms.size(), 2u) << "slot 8 has no cost and opens nothing";
    // Slots count from 0 but the text counts from 1, so slot 0 reads as position 1. Only this
    // first confirm promises certain success; the one for slot 5 speaks of a chance.
    EXPECT_EQ(confirms[0]->desc(), "激活第1位需要消耗守护之泪1个，100%可以激活。是否确认激活？");
    EXPECT_EQ(confirms[1]->desc(), "激活第6位需要消耗守护之泪4个，有一定几率可以激活。是否确认激活？");
    EXPECT_EQ(confirms[1]->itemid(), 24000067);
    EXPECT_FALSE(confirms[1]->sureCloseWin());

    // No bag is stored, so nothing is held towards the cost, and confirming leads to the buy
    // prompt instead of a request.
    confirms[1]->clickOk();
    EXPECT_TRUE(openPopUps<subTeam::NoticePopWindow2>().empty());
    // The manager keeps only a weak reference, which expires once the closed window is released.
    EXPECT_TRUE(team().exitPopUpPnl2_.expired());
    auto buy = openPopUps<subTeam::BuyItemPopWindow>();
    ASSERT_EQ(buy.size(), 1u);
    // The amount is the costItem of table entry "5", and the shop entry is the one whose itemid
    // matches the activation item, the second in CashItems with sn 7.
    EXPECT_EQ(buy[0]->need(), 9);
    EXPECT_EQ(buy[0]->data()["itemData"]["sn"].toInt32(), 7);
    EXPECT_FALSE(center()->cashShopData->showBuyResult);
    // Gives a request time to go out before the check that none did; opening the buy prompt alone
    // must not send anything.
    settle();
    EXPECT_TRUE(sent().empty());
}

// A shop list without the activation item: the prompt names the item from its table, tells
// what is held and needed, and offers no price and nothing to buy.
TEST_F(TeamDataManager, TheBuyPromptWithoutAShopEntryOffersNothingToBuy)
{
    center()->saveClintData("BagData", Value(record<ItemBagData>(R"({"items": [{"itemid": 24000067, "quantity": 1}]})")));
    auto data = Value::newObject();
    data.set("poolid", 0);
    data.set("itemData", Value::null());
    auto prompt = runtime::make<subTeam::BuyItemPopWindow>(data, 3);
    lumo::ui::common::VQPopUpManager::addPopUp(prompt, true);
    // The text fields do not exist until the prompt has been built on stage, and the checks below
    // dereference them.
    ASSERT_TRUE(waitFor([&] { return prompt->needTf() != nullptr; }));
    EXPECT_EQ(prompt->nameTf()->text(), "守护之泪");
    EXPECT_EQ(prompt->numTf()->text(), "拥有数量：1个");
    EXPECT_EQ(prompt->needTf()->text(), "开启位置需：3个");
    EXPECT_FALSE(prompt->priceTf());
    EXPECT_FALSE(prompt->yuanJia());
    EXPECT_FALSE(prompt->buyBtn()) << "nothing to buy without a price";
    settle();
    EXPECT_TRUE(sent().empty());
}

// The prices stand on the prompt's dark content frame: the list and special prices read in the
// light tone, and a list price alone stays white.
TEST_F(TeamDataManager, TheBuyPromptsPricesReadOnItsDarkFrame)
{
    struct Case {
        const char* entry;
        uint32_t list;
        bool special;
    };
    // A discountPrice of 0 means there is no special price: the list price then stands alone and
    // teJia stays null.
    const Case cases[] = {
        { R"({"itemid": 24000067, "sn": 7, "origPrice": 50, "discountPrice": 40, "data": {"info": {"name": "守护之泪"}}})", 0xEDE4D1, true },
        { R"({"itemid": 24000067, "sn": 7, "origPrice": 50, "discountPrice": 0, "data": {"info": {"name": "守护之泪"}}})", 0xFFFFFE, false },
    };
    for (const auto& c : cases) {
        auto data = Value::newObject();
        data.set("poolid", 0);
        data.set("itemData", runtime::JSON::parse(c.entry));
        auto prompt = runtime::make<subTeam::BuyItemPopWindow>(data, 3);
        lumo::ui::common::VQPopUpManager::addPopUp(prompt, true);
        ASSERT_TRUE(waitFor([&] { return prompt->yuanJia() != nullptr; })) << c.entry;
        EXPECT_EQ(prompt->yuanJia()->txt()->color(), c.list) << c.entry;
        // Must be an ASSERT, since the block below dereferences teJia when a special price is
        // expected.
        ASSERT_EQ(prompt->teJia() != nullptr, c.special) << c.entry;
        if (c.special) {
            EXPECT_EQ(prompt->teJia()->text(), "40");
            EXPECT_EQ(prompt->teJia()->txt()->color(), 0xEDE4D1u);
        }
        // Closes this case's prompt and lets it go before the next one is opened.
        prompt->closeWindow();
        settle();
    }
}

TEST_F(TeamDataManager, ActivationSendsWithEnoughTearsAndAFailedChanceKeepsTheConfirm)
{
    // Slot 1 costs 2 and exactly 2 are held, so an equal amount is enough to send.
    center()->saveClintData("BagData", Value(record<ItemBagData>(R"({"items": [{"itemid": 24000067, "quantity": 2}]})")));
    team().showSubTeamPop(1, 3);
    // Holding a strong reference keeps the confirm readable even if the manager closes it.
    auto confirm = team().exitPopUpPnl2_.lock();
    ASSERT_TRUE(confirm);
    // The answer has to be in place before the click sends the request it belongs to.
    reply(9, 9, R"({"succ": false})");
    confirm->clickOk();
    settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].act, 9);
    EXPECT_EQ(sent()[0].data["formationIndex"].toInt32(), 1);
    // A failed chance refreshes the held amount once and leaves the confirm open for another try;
    // only the success call below closes it.
    EXPECT_EQ(confirm->numUpdateCount(), 1);
    EXPECT_EQ(openPopUps<subTeam::NoticePopWindow2>().size(), 1u);
    team().onActivityFormationSucc(1);
    EXPECT_TRUE(openPopUps<subTeam::NoticePopWindow2>().empty());
}

// The pushed slots replace the stored ones: role 101 now holds slot 1 and earns its atk bonus, and
// role 105 in slot 5 earns def 30. Slot 0 has a table entry too, but its value 1 is a state and
// not a role, so it gives no row.
TEST_F(TeamDataManager, AFormationReplyIsPushedAndListsTheBonusOfOccupiedSlots)
{
    listen("teamRes");
    storeTeam();
    serverPush(9, 11, R"({"open": 1, "formStates": [1, 101, 0, 2, 0, 105, 106]})");
    // Always a frame, so the home page's head strip is redrawn from the pushed line-up.
    frames(1);
    ASSERT_EQ(pushes("teamRes").size(), 1u);
    // The empty value names no line-up, so the rows come from the stored one that the reply has
    // just updated.
    auto rows = team().getSubTeamAddValue(Value());
    ASSERT_EQ(rows->length(), 2) << "slot 6 has no table entry";
    EXPECT_EQ(rows->getItemAt(0)["name"].toString(), "Ada");
    EXPECT_EQ(rows->getItemAt(0)["attrType"].toString(), "atk");
    EXPECT_EQ(rows->getItemAt(1)["roleid"].toInt32(), 105);
    EXPECT_EQ(rows->getItemAt(1)["attrValue"].toInt32(), 30);
}

}
