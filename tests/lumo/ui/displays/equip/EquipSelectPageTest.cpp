// The selection page "0207": which pieces it lists and in what order, the sort and filter, the
// rows' marks and wearer, the selection dot, the change it sends, and its two tutorial steps.

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/EquipSelectListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::components::listRender::EquipSelectListRender;
using lumo::ui::displays::equip::EquipSelectPage;
using lumo::ui::displays::guide::GuideManager;
using runtime::Value;

namespace {

// The chosen (worn) S weapon, an S weapon the second member wears at refine 3, two A weapons of
// one name at levels 5 and 7 (the first at refine 11), another A, a B and a C weapon, an armour
// and an accessory.
const char* kBag = R"({"equips": [
    {"uid": "worn", "itemid": 22010001, "strength": 30, "teamMember": 0},
    {"uid": "s2", "itemid": 22010002, "strength": 10, "teamMember": 1, "jingLianLevel": 3},
    {"uid": "a1", "itemid": 22010003, "strength": 5, "teamMember": -1, "jingLianLevel": 11},
    {"uid": "a1b", "itemid": 22010003, "strength": 7, "teamMember": -1},
    {"uid": "a2", "itemid": 22010004, "strength": 9, "teamMember": -1},
    {"uid": "b1", "itemid": 22010005, "strength": 2, "teamMember": -1},
    {"uid": "c1", "itemid": 22010007, "strength": 1, "teamMember": -1},
    {"uid": "arm", "itemid": 22020005, "strength": 1, "teamMember": -1},
    {"uid": "ring", "itemid": 22030010, "strength": 1, "teamMember": -1}]})";

// SetUp fills the hub's shared data before any page exists, and each test then adjusts that data,
// calls open() and reads the page through uids() and row(). Slot, team member and tutorial record
// have to be set before open().
class EquipSelectPageTest : public equip_test::EquipDialogTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp returns only from the base, so the fatal state is
        // checked here before hub() is used on a half-built setup.
        EquipDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // Two members are stored because piece "s2" belongs to teamMember 1, and its row has to
        // find a name for that wearer.
        auto team = runtime::make<lumo::net::data::player::TeamRes>();
        team->fromObject(runtime::JSON::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10010001}},
            {"teamMember": 1, "role": {"role_id": 10010002}}]}})"));
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, team);
        auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
        bag->fromObject(runtime::JSON::parse(kBag));
        hub()->data()->saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
        // Slot 0 is the weapon slot and "worn" is the piece sitting in it, so the list under test
        // holds the other weapons and leaves "worn" out.
        hub()->data()->equipData->selectEquipPos = 0;
        selectEquip() = runtime::JSON::parse(R"({"uid": "worn"})");
    }
    // Returns null when the page does not open, so callers assert on the result before they use
    // it.
    runtime::Ref<EquipSelectPage> open()
    {
        if (!openPage("0207"))
            return nullptr;
        frames(3);
        return page<EquipSelectPage>();
    }
    // Reads the list's data provider instead of its drawn rows, so the result does not depend on
    // how far the list is scrolled. A page without a provider gives an empty vector, the same as
    // an empty list.
    static std::vector<std::string> uids(EquipSelectPage& p)
    {
        std::vector<std::string> out;
        auto rows = p.list()->dataProvider();
        for (int32_t i = 0; rows && i < rows->length(); ++i)
            out.push_back(lumo::ui::data::support::fieldOf(rows->getItemAt(i), "uid").toString());
        return out;
    }
    // Finds the drawn row for a uid by its place in the data. The result is null when the uid is
    // not listed or the renderer is of another type.
    runtime::Ref<EquipSelectListRender> row(EquipSelectPage& p, const std::string& uid)
    {
        auto list = uids(p);
        auto at = std::find(list.begin(), list.end(), uid);
        if (at == list.end())
            return nullptr;
        const int32_t index = int32_t(at - list.begin());
        // The row is scrolled into view and given two frames before its renderer is asked for, so
        // that it can be drawn and tapped.
        p.list()->scrollToDisplayIndex(index);
        frames(2);
        return std::dynamic_pointer_cast<EquipSelectListRender>(p.list()->getRenderByIndex(index));
    }
    // The tutorial record as the sign-in would bring it.
    void guideRecord(const std::string& flags)
    {
        // The same config object goes to the saved user data and to the persistence server. Both
        // are filled before onUserData() tells the guide manager, which would otherwise start from
        // an older record.
        auto config = Value::newObject();
        config.set("guideInfo", flags);
        auto userData = Value::newObject();
        userData.set("config", config);
        hub()->data()->saveClintData("UserData", userData);
        lumo::ui::common::DataPersistenceServer::onInit(config);
        GuideManager::getInstance().onUserData();
    }
    // A tap on the circle the tutorial shows.
    void tapTheCircle()
    {
        // Dereferences the guide and its circle without a check, so a test first waits until
        // gameGuide() exists and its atlas has loaded.
        auto& circle = *GuideManager::getInstance().gameGuide()->circle();
        tap(circle.x() + circle.width() / 2, circle.y() + circle.height() / 2);
    }
    void TearDown() override
    {
        // The guide manager is a singleton that outlives the test, so its guide is taken down
        // while the interface still stands. This runs for tests without a tutorial as well.
        GuideManager::getInstance().hideGuide();
        EquipDialogTest::TearDown();
    }
};

}

TEST_F(EquipSelectPageTest, ListsTheSlotsKindButTheChosenPieceAndTheSortReversesAllButNames)
{
    auto p = open();
    ASSERT_TRUE(p && p->list());
    // "worn" is missing as the chosen piece, "arm" and "ring" as other kinds. The rest run from
    // grade S down to C.
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "s2", "a1", "a1b", "a2", "b1", "c1" }));
    tapOn(*p->rankBtn());
    EXPECT_TRUE(p->isOrder());
    // The grades turn round, and so do the two pieces of item 22010003, "a1b" now standing before
    // "a1". That pair still comes before "a2" of the same grade, because the order between names
    // does not turn.
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "c1", "b1", "a1b", "a1", "a2", "s2" }));

    // A re-sent bag shows the filter's own direction again, and the sort button starts over.
    hub()->resendDataToUI(ClientDataType::EQUIP_BAG_DATA);
    frames(2);
    EXPECT_FALSE(p->isOrder());
    EXPECT_EQ(uids(*p).front(), "s2");
}

TEST_F(EquipSelectPageTest, TheAccessorySlotListsAccessoriesOnly)
{
    // Replaces the weapon slot from SetUp and has to come before open(). The chosen piece is still
    // the weapon "worn", so nothing is held back from the accessories.
    hub()->data()->equipData->selectEquipPos = 2;
    auto p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "ring" }));
}

TEST_F(EquipSelectPageTest, TheFilterDialogsClearedBoxesEmptyTheList)
{
    auto p = open();
    ASSERT_TRUE(p);
    tapOn(*p->selectBtn());
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::RankPopWindow>());
    // The filter setting is written directly instead of through the dialog's boxes, and the
    // re-sent bag makes the page build its list again from it.
    hub()->data()->listRankConfig[1].apts = "0000";
    hub()->resendDataToUI(ClientDataType::EQUIP_BAG_DATA);
    frames(2);
    EXPECT_TRUE(uids(*p).empty());
    // One character stands for one grade. The two middle ones let A and B through, the outer two
    // shut out "s2" (S) and "c1" (C).
    hub()->data()->listRankConfig[1].apts = "0110";
    hub()->resendDataToUI(ClientDataType::EQUIP_BAG_DATA);
    frames(2);
    EXPECT_EQ(uids(*p), (std::vector<std::string> { "a1", "a1b", "a2", "b1" }));
}

TEST_F(EquipSelectPageTest, RowsShowTheWearerAndARefineMarkOnlyFromOneToTen)
{
    auto p = open();
    ASSERT_TRUE(p);
    auto worn = row(*p, "s2");
    ASSERT_TRUE(worn && worn->stateTxt());
    // rfind with position 0 finds the prefix only at the very start, so this checks that the text
    // begins with WORN_BY. The size check below then shows that something follows the prefix.
    EXPECT_EQ(worn->stateTxt()->text().rfind(EquipSelectListRender::WORN_BY, 0), 0u);
    EXPECT_GT(worn->stateTxt()->text().size(), std::string(EquipSelectListRender::WORN_BY).size()) << "the wearer's name";
    ASSERT_TRUE(worn->jinglianIcon());
    // The atlas list is set before region() looks up the picture's name. Refine level 3 of "s2"
    // gives "dengjie_3".
    atlases = { lumo::ui::GameUI::atlas_equip_jinglian };
    EXPECT_EQ(region(worn->jinglianIcon().get()), "dengjie_3");
    EXPECT_DOUBLE_EQ(worn->jinglianIcon()->scaleX(), 0.8 * lumo::common::Constants::uiScale());

    auto idle = row(*p, "a1");
    ASSERT_TRUE(idle);
    // "a1" has refine level 11, one past the last mark, and "a1b" has no refine level in its
    // record, which counts as 0.
    EXPECT_FALSE(idle->jinglianIcon()) << "refine level 11 has no mark";
    EXPECT_EQ(idle->stateTxt()->text(), "");
    // y grows downwards, so the smaller value is the higher dot.
    EXPECT_LT(idle->check()->y(), worn->check()->y()) << "the dot rises to the level line without a wearer";
    EXPECT_FALSE(row(*p, "a1b")->jinglianIcon()) << "nor does level 0";
}

TEST_F(EquipSelectPageTest, TheDotTogglesTheOneSelectionAndConfirmSendsItsUid)
{
    connect();
    // The page is opened for member 2, a number that differs from the slot and from the wearers in
    // the bag, so the teamMember in the sent change can only come from here.
    hub()->data()->roleData->selectRolePos = 2;
    auto p = open();
    ASSERT_TRUE(p);
    auto a2 = row(*p, "a2");
    ASSERT_TRUE(a2 && a2->check());
    tapOn(*a2->check());
    EXPECT_TRUE(a2->isSelected());
    tapOn(*a2->check());
    EXPECT_EQ(p->list()->selectedIndex(), -1) << "a second tap deselects";
    // The third tap selects the row again, because the rest of the test needs a selected piece to
    // send.
    tapOn(*a2->check());

    // The icon opens the information in mode 1 and leaves the selection alone.
    tapOn(*a2->cell());
    auto info = waitForPopUp<lumo::ui::displays::equip::EquipInfoPanel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mode(), 1);
    info->closeWindow();
    // The closing panel gets time to leave the screen. A pop-up still standing would lie between
    // the later tap and the confirm button.
    frames(60);
    EXPECT_EQ(popUpCount(), 0u);
    EXPECT_TRUE(a2->isSelected());

    // The sign-in's banner runs over the page's top and would take the tap.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    // The message is waited for separately from the page change, since the page may already be
    // back at "02" before the server has received it.
    ASSERT_TRUE(waitFor([&] { return !sent(9, 4).empty(); }));
    Value change = sent(9, 4).back();
    // The three values come from three places: the member from selectRolePos, the slot from
    // selectEquipPos, and the uid from the ticked row.
    EXPECT_EQ(change["teamMember"].toInt32(), 2);
    EXPECT_EQ(change["equipPos"].toInt32(), 0);
    EXPECT_EQ(change["uid"].toString(), "a2");
    EXPECT_TRUE(selectEquip().isNull()) << "the page lets go of the chosen piece";
}

TEST_F(EquipSelectPageTest, ConfirmWithNothingSelectedSendsNothingAndReturns)
{
    connect();
    auto p = open();
    ASSERT_TRUE(p);
    tapOn(*p->okBtn());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }, 20000));
    // Gives a wrongly sent message a few frames to arrive before its absence is checked.
    frames(5);
    EXPECT_TRUE(sent(9, 4).empty());
}

// Step 15 points at the first row's dot and ticks it; 200 ms later step 16 points at confirm,
// which equips the first member's weapon with the ticked piece, whichever member the page was
// opened for, and goes home.
TEST_F(EquipSelectPageTest, TheTutorialTicksTheFirstRowThenEquipsTheFirstMembersWeapon)
{
    connect();
    // Member 2 is set on purpose, so that teamMember 0 in the change at the end shows that the
    // tutorial overrides the member the page was opened for.
    hub()->data()->roleData->selectRolePos = 2;
    // Fifteen flags are set, numbers 0 to 14, so step 15 is the first one still open. The record
    // has to be in place before the page opens.
    guideRecord("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0");
    auto& guide = GuideManager::getInstance();
    auto p = open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->atlasLoadComplete(); }));
    ASSERT_EQ(guide.gameGuide()->index(), 15);
    auto first = std::dynamic_pointer_cast<EquipSelectListRender>(p->list()->getRenderByIndex(0));
    ASSERT_TRUE(first && first->check());
    auto& circle = *guide.gameGuide()->circle();
    const auto dot = first->check()->localToGlobal({ first->check()->width() / 2, first->check()->height() / 2 });
    // The tolerance is one circle height, enough to tell the first row from places further away
    // without fixing the exact offset. Only the vertical position is compared.
    EXPECT_NEAR(circle.y() + circle.height() / 2, dot.y, circle.height()) << "the circle sits on the first row";

    tapTheCircle();
    EXPECT_EQ(p->list()->selectedIndex(), 0);
    // The guide is fetched anew in every poll and the circle again afterwards, so the test does
    // not rely on the objects of step 15 surviving into step 16.
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->index() == 16 && guide.gameGuide()->atlasLoadComplete(); }));
    auto& okCircle = *guide.gameGuide()->circle();
    const auto ok = p->okBtn()->localToGlobal({ p->okBtn()->width() / 2, p->okBtn()->height() / 2 });
    EXPECT_NEAR(okCircle.y() + okCircle.height() / 2, ok.y, okCircle.height()) << "the circle sits on confirm";

    tapTheCircle();
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "01"; }, 20000));
    ASSERT_TRUE(waitFor([&] { return !sent(9, 4).empty(); }));
    Value change = sent(9, 4).back();
    EXPECT_EQ(change["teamMember"].toInt32(), 0);
    EXPECT_EQ(change["equipPos"].toInt32(), 0);
    // "s2" is the first row under the default sort, and it can be chosen although the second
    // member is wearing it.
    EXPECT_EQ(change["uid"].toString(), "s2");
    EXPECT_FALSE(guide.isNeedGuide(16));
}
