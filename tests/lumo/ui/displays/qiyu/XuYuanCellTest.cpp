// The prayer cell, its role choice page and its result window.

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/XuYuanCell.h"
#include "lumo/ui/displays/qiyu/XuYuanResultWindow.h"
#include "lumo/ui/displays/qiyu/XuYuanSelectRolePage.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/core/ToolkitControl.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::huodong::XuyuanData;
using lumo::ui::displays::qiyu::XuYuanCell;

namespace {

// Walks the tree depth first, parent before children. The two casts are tested one after the other
// and not as alternatives, so an object that is both a field and a container gives its own text
// and those below it.
void collectTexts(engine::display::DisplayObject& object, std::vector<std::string>& texts)
{
    if (auto* field = dynamic_cast<engine::text::TextField*>(&object))
        texts.push_back(field->text());
    if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i)
            collectTexts(*container->getChildAt(i), texts);
    }
}

// Hidden fields are included, as visibility is not looked at.
std::vector<std::string> textsOn(engine::display::DisplayObject& object)
{
    std::vector<std::string> texts;
    collectTexts(object, texts);
    return texts;
}

// Builds the day's record: prayers used from the free share, prayers used from the VIP share, and
// the chosen member, where 0 means that none is chosen.
runtime::Ref<XuyuanData> prayer(int32_t freeCount, int32_t vipCount, int32_t soulId)
{
    auto data = runtime::make<XuyuanData>();
    data->freeCount = freeCount;
    data->vipCount = vipCount;
    data->soulId = soulId;
    return data;
}

// Fixture that puts a prayer cell straight on the stage, without the hub around it. The player and
// the bag are set through the data centre, where the cell reads them.
class XuYuanCellTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        hub()->data()->player = player;
    }
    void setVip(int32_t vip) { hub()->data()->player->vip = vip; }
    // Replaces the whole stored bag and tells nobody. A cell that is already shown keeps its old
    // badge until updateItemCount() is called or its view is rebuilt.
    void holdItems(int32_t quantity)
    {
        auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
        bag->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 25010004, "quantity": )" + std::to_string(quantity) + "}]}"));
        lumo::ui::data::support::store(ClientDataType::BAG_DATA, runtime::Value(bag));
    }
    // The record is set before the display is created, so the first draw already has it. Without a
    // record the cell draws empty, the state in which it asks the server for one.
    runtime::Ref<XuYuanCell> shown(runtime::Ref<XuyuanData> data = nullptr)
    {
        auto cell = runtime::make<XuYuanCell>();
        if (data)
            cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(data));
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // The notice may stand anywhere among those shown, so others beside it do not matter.
    bool said(const std::string& notice)
    {
        auto all = notices();
        return std::find(all.begin(), all.end(), notice) != all.end();
    }
    // Counts the requests of one module and action. In module 25, action 1 asks for the day's
    // record, 2 sends the chosen member and 3 is the prayer itself.
    size_t sent(int mod, int act) const
    {
        auto all = gameRequests();
        return static_cast<size_t>(std::count(all.begin(), all.end(), std::pair { mod, act }));
    }
};

// The total is the one free prayer plus the extra the table gives for the level: 1 + 2 = 3 at VIP
// 3 and 1 + 11 = 12 at VIP 12. Levels such as 99 and -1 fall back to the free prayer alone.
TEST_F(XuYuanCellTest, TheDailyTotalGrowsWithTheTableOnlyFromVipThree)
{
    struct Case {
        int32_t vip, total;
    };
    // The pack's table: no extra below VIP 3, 2 at VIP 3, then one more a level.
    for (auto c : { Case { 0, 1 }, Case { 2, 1 }, Case { 3, 3 }, Case { 4, 4 }, Case { 12, 12 }, Case { 99, 1 }, Case { -1, 1 } })
        EXPECT_EQ(XuYuanCell::dailyTotal(c.vip), c.total) << c.vip;
    // holdItems writes this same id into the bag, so the badge tests depend on the table keeping
    // it.
    EXPECT_EQ(XuYuanCell::prayerItem(), 25010004);
}

// The text is freeCount plus vipCount over the daily total: 1 and 1 at VIP 3 read "2/3". The icon
// looks at the free prayer only and changes as soon as that is used, even when the day is full, as
// in the second case.
TEST_F(XuYuanCellTest, TheCountAndTheButtonFollowTheRecordAndTheVipLevel)
{
    struct Case {
        int32_t vip, freeCount, vipCount;
        const char* count;
        const char* icon;
    };
    const Case cases[] = {
        { 0, 0, 0, "0/1", "mianFeiXuYuan" },
        { 2, 1, 0, "1/1", "xuyuanxin" },
        { 3, 1, 1, "2/3", "xuyuanxin" },
    };
    for (const auto& c : cases) {
        // The level must be in place before the cell is shown, since the total is worked out when
        // the count is drawn.
        setVip(c.vip);
        auto cell = shown(prayer(c.freeCount, c.vipCount, 10010001));
        ASSERT_TRUE(cell && cell->countField());
        EXPECT_EQ(cell->countField()->text(), c.count) << c.vip;
        EXPECT_EQ(cell->buttonIcon(), c.icon) << c.vip;
        EXPECT_EQ(cell->vipCount(), XuYuanCell::dailyTotal(c.vip));
        // Clears the stage for the next case, so that two cells never lie on top of each other.
        cell->removeFromParent(true);
    }
}

// Goes through the refusals in turn before a prayer that is allowed. One cell is used throughout,
// and each new record replaces what the former one drew.
TEST_F(XuYuanCellTest, APrayerGoesOnlyWithinTheDayAndForAMemberWithATarget)
{
    connect();
    // VIP 3 allows three prayers a day; the first record has used 1 + 2 of them, so the tap is
    // refused for the count although a member is chosen.
    setVip(3);
    auto cell = shown(prayer(1, 2, 10010001));
    ASSERT_TRUE(cell && cell->btn());
    tapOn(*cell->btn());
    EXPECT_TRUE(said(XuYuanCell::USED_UP));
    // No member chosen: no body, no head, and no prayer.
    cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(prayer(1, 1, 0)));
    EXPECT_FALSE(cell->rolePane());
    EXPECT_FALSE(cell->targetHeader());
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "prayer_no_target", "lumo/golden/activities"), "");
    // Two of three prayers are used here, so the count allows another one and the refusal can only
    // come from the missing member.
    tapOn(*cell->btn());
    EXPECT_TRUE(said(XuYuanCell::NO_TARGET));
    // A member without a soul row shows its body but no target, and is refused too.
    cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(prayer(1, 1, 10010003)));
    EXPECT_TRUE(cell->rolePane());
    EXPECT_FALSE(cell->targetHeader());
    // The refusals happen on the client: neither tap has sent a prayer.
    EXPECT_EQ(sent(25, 3), 0u);
    cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(prayer(1, 1, 10010001)));
    ASSERT_TRUE(cell->targetHeader());
    // The target is not the chosen member itself but the one its soul row leads to: 10010001 gives
    // 10010003.
    EXPECT_EQ(cell->targetHeader()->roleId(), 10010003);
    // The prayer is answered with nothing: the button stays off until the next record.
    server.replyJson("[]", "/cmd.php");
    tapOn(*cell->btn());
    ASSERT_TRUE(waitFor([&] { return sent(25, 3) == 1; }));
    // The button goes off with the request, so a second tap cannot send another prayer while the
    // first is open.
    EXPECT_FALSE(cell->btn()->isEnabled());
    // Leaves time for the answer to come in and be handled; checked at once, the button would be
    // off merely because the request is still under way.
    loop().advance(3000);
    frames(5);
    EXPECT_FALSE(cell->btn()->isEnabled()) << "an empty answer enables nothing";
    // The next record enables the button again.
    cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(prayer(1, 2, 10010001)));
    EXPECT_TRUE(cell->btn()->isEnabled());
}

// With no items the badge is hidden and its text is empty, not "0". The sequence 0, 5, 1, 0 covers
// appearing, changing and hiding again.
TEST_F(XuYuanCellTest, TheItemBadgeShowsTheBagCount)
{
    holdItems(0);
    auto cell = shown(prayer(0, 0, 0));
    ASSERT_TRUE(cell && cell->itemCountIcon() && cell->itemCountField());
    EXPECT_FALSE(cell->itemCountIcon()->visible());
    EXPECT_EQ(cell->itemCountField()->text(), "");
    holdItems(5);
    cell->updateItemCount();
    EXPECT_TRUE(cell->itemCountIcon()->visible());
    EXPECT_EQ(cell->itemCountField()->text(), "5");
    holdItems(1);
    cell->updateItemCount();
    EXPECT_TRUE(cell->itemCountIcon()->visible());
    EXPECT_EQ(cell->itemCountField()->text(), "1");
    holdItems(0);
    cell->updateItemCount();
    EXPECT_FALSE(cell->itemCountIcon()->visible()) << "the last one spent hides the badge again";
    EXPECT_EQ(cell->itemCountField()->text(), "");
}

// A bag change that reaches the prayer cell while its view is let go (the hub scrolled past it)
// writes to nothing, not even to a badge something else still holds; the rebuilt view shows
// the bag as it is then, badge and count together.
TEST_F(XuYuanCellTest, ABagChangeWhileTheViewIsLetGoShowsOnTheRebuild)
{
    holdItems(2);
    auto cell = shown(prayer(0, 0, 0));
    ASSERT_TRUE(cell && cell->itemCountField() && cell->itemCountIcon());
    EXPECT_EQ(cell->itemCountField()->text(), "2");
    struct Step {
        int32_t held;
        const char* text;
        bool badge;
    };
    // Each round starts from the view the former one rebuilt: the badge goes from 2 to 7, then
    // disappears at 0, then comes back at 1.
    for (const Step& step : { Step { 7, "7", true }, Step { 0, "", false }, Step { 1, "1", true } }) {
        // These references keep the old field and picture alive after the cell lets its view go,
        // so the test can see whether anything still writes to them.
        runtime::Ref<engine::text::TextField> oldField = cell->itemCountField().ref();
        runtime::Ref<engine::display::Image> oldIcon = cell->itemCountIcon().ref();
        const std::string oldText = oldField->text();
        const bool oldShown = oldIcon->visible();
        // Drops the display and keeps the cell's data. The accessors must turn empty at once, as
        // updateItemCount() relies on them to know that there is nothing to write to.
        cell->removeDisExceptData();
        EXPECT_FALSE(cell->itemCountField()) << step.held;
        EXPECT_FALSE(cell->itemCountIcon()) << step.held;
        holdItems(step.held);
        cell->updateItemCount();
        EXPECT_EQ(oldField->text(), oldText) << "a let-go badge is not written";
        EXPECT_EQ(oldIcon->visible(), oldShown);
        // No updateItemCount() follows: the rebuild has to read the bag itself. In the first round
        // the old field still says "2" while the new one says "7".
        cell->createUIWidthData();
        ASSERT_TRUE(cell->itemCountField() && cell->itemCountIcon()) << step.held;
        EXPECT_EQ(cell->itemCountField()->text(), step.text) << step.held;
        EXPECT_EQ(cell->itemCountIcon()->visible(), step.badge) << step.held;
    }
}

// A cell without a record asks for it on its first draw. A rebuild must draw from the record it
// holds, or each scroll past the cell would cost another request.
TEST_F(XuYuanCellTest, TheFirstDrawAsksOnceAndARebuildReusesTheKeptRecord)
{
    connect();
    auto cell = shown();
    ASSERT_TRUE(cell && cell->countField());
    // Without a record there is no total either, so both numbers are 0, although the player has a
    // free prayer.
    EXPECT_EQ(cell->countField()->text(), "0/0");
    ASSERT_TRUE(waitFor([&] { return sent(25, 1) == 1; }));
    // Without a record the button does nothing.
    tapOn(*cell->btn());
    EXPECT_EQ(sent(25, 3), 0u);
    cell->setData(ClientDataType::XU_YUAN_DATA.name, runtime::Value(prayer(0, 0, 10010001)));
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->btn());
    cell->createUIWidthData();
    ASSERT_TRUE(cell->countField());
    EXPECT_EQ(cell->countField()->text(), "0/1");
    // Gives a second query the chance to go out before the count is taken.
    frames(5);
    EXPECT_EQ(sent(25, 1), 1u);
}

// The cell holds the stored record itself, not a copy, so a member written there by another page
// is already in its data. What is left to do on the way back from the cache is to draw it again.
TEST_F(XuYuanCellTest, AMemberWrittenIntoTheHeldRecordShowsWhenTheHubComesBackFromTheCache)
{
    auto record = prayer(0, 0, 10010001);
    auto cell = shown(record);
    ASSERT_TRUE(cell && cell->targetHeader());
    EXPECT_EQ(cell->targetHeader()->roleId(), 10010003);
    // What the choice page does: the shared record changes, nothing is pushed.
    record->soulId = 10010002;
    // resetCacheView() redraws without a new setData: the target changes from 10010003 to
    // 10010004, following the changed soulId.
    cell->addToCache();
    cell->resetCacheView();
    ASSERT_TRUE(cell->targetHeader());
    EXPECT_EQ(cell->targetHeader()->roleId(), 10010004);
    // A cell without a display draws nothing and keeps the record.
    cell->removeDisExceptData();
    cell->resetCacheView();
    EXPECT_FALSE(cell->targetHeader());
    EXPECT_EQ(cell->data(), record);
}

// The window gets ids and numbers only and looks the names up: soul 10010003 with count 3 gives
// both the sentence and the separate name and number fields.
TEST_F(XuYuanCellTest, TheResultWindowNamesTheSoulsReceived)
{
    auto res = runtime::make<lumo::net::data::huodong::XuyuanRes>();
    res->souleGet = 10010003;
    res->count = 3;
    auto window = runtime::make<lumo::ui::displays::qiyu::XuYuanResultWindow>(runtime::Value(res));
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    ASSERT_TRUE(waitFor([&] { return window->targetHeader() != nullptr; }));
    EXPECT_EQ(window->lineText(), "恭喜船长，您获得3个”萧白“灵魂");
    auto texts = textsOn(*window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "萧白灵魂"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());
    // The soul's story starts under the glyphs of its name, not into them.
    engine::text::TextField *name = nullptr, *story = nullptr;
    // The window has no accessor for these two fields, so they are found by their text: the name
    // by the whole string, the story by its opening.
    for (int32_t i = 0; i < window->numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(window->getChildAt(i))) {
            if (field->text() == "萧白灵魂")
                name = field.get();
            else if (field->text().starts_with("萧白自幼"))
                story = field.get();
        }
    ASSERT_TRUE(name && story);
    // textBounds() is relative to its field, so each field's y is added. Comparing the fields' y
    // alone would miss glyphs that reach beyond the name's own line.
    EXPECT_GE(story->y() + story->textBounds().y, name->y() + name->textBounds().y + name->textBounds().height);
    window->closeWindow();
    EXPECT_FALSE(window->targetHeader());
    EXPECT_EQ(popUpCount(), 0u);
}

// The choice has two effects: a request to the server and a change of the record the prayer cell
// also holds, which is how the cell learns of it.
TEST_F(XuYuanCellTest, TheChoicePageSendsTheSelectedMemberAndWritesTheSharedRecord)
{
    connect();
    auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"roles": [{"role_id": 10010001, "level": 20}, {"role_id": 10010002, "level": 20},
        {"role_id": 10010003, "level": 20}]})"));
    hub()->data()->saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
    auto record = prayer(0, 0, 10010001);
    hub()->data()->saveClintData(ClientDataType::XU_YUAN_DATA, record);
    ASSERT_TRUE(openPage("0402"));
    frames(3);
    auto choice = page<lumo::ui::displays::qiyu::XuYuanSelectRolePage>();
    ASSERT_TRUE(choice && choice->list() && choice->list()->dataProvider());
    // Only members of aptitude 1 are listed.
    auto rows = choice->list()->dataProvider();
    ASSERT_EQ(rows->length(), 2);
    // The order of the rows is not assumed: the wanted member is searched for, and -1 is left if
    // it is not listed.
    int32_t second = -1;
    for (int32_t i = 0; i < rows->length(); ++i) {
        if (lumo::ui::data::support::fieldOf(rows->getItemAt(i), "role_id").toInt32() == 10010002)
            second = i;
    }
    ASSERT_GE(second, 0);
    choice->list()->setSelectedIndex(second);
    tapOn(*choice->okBtn());
    ASSERT_TRUE(waitFor([&] { return sent(25, 2) == 1; }));
    EXPECT_EQ(record->soulId, 10010002);
    // Module and action travel in the query, the member as JSON in the form field "data". The list
    // also holds other requests, hence the filter; the wait above has made sure that one of them
    // matches.
    for (auto& request : server.requestsTo("cmd.php")) {
        if (request.queryValue("moduleId") == "25" && request.queryValue("actId") == "2") {
            EXPECT_EQ(runtime::JSON::parse(request.formValue("data"))["role"].toInt32(), 10010002);
        }
    }
}

}

// A prayer whose answer is lost after the world read it is not sent again: the player is told
// its result is not known yet, and the day's record is asked again for the hub to show.
TEST_F(XuYuanCellTest, ALostPrayerAsksTheRecordAgainAndIsNotSentTwice)
{
    // Two of three prayers are used, so the tap is allowed to send one.
    connect();
    setVip(3);
    auto cell = shown(prayer(1, 1, 10010001));
    ASSERT_TRUE(cell && cell->btn());
    // Taken as a base, so that only queries sent after the lost prayer are counted.
    const size_t queries = sent(25, 1);
    // The lost answer and the reply to the new query must both be arranged before the tap, which
    // starts the whole chain.
    server.fault("25/3:drop:1");
    server.replyAction(25, 1, R"({"freeCount": 1, "vipCount": 2, "soulId": 10010001})");
    tapOn(*cell->btn());
    // Reads the data centre again at each call. The cell started with vipCount 1, so a stored 2
    // can only come from the reply to the new query.
    auto kept = [] { return lumo::ui::data::support::Stored<XuyuanData>(ClientDataType::XU_YUAN_DATA); };
    ASSERT_TRUE(waitFor([&] { return sent(25, 1) == queries + 1 && kept() && kept()->vipCount == 2; }));
    // A few more frames, in which a repeated prayer would have the chance to show up in the count.
    frames(5);
    EXPECT_EQ(sent(25, 3), 1u);
    // The day's record and the player's own (the purse) are asked, side by side.
    auto requests = gameRequests();
    // Guards the step back by two from the end just below.
    ASSERT_GE(requests.size(), 2u);
    std::vector<std::pair<int, int>> last(requests.end() - 2, requests.end());
    // The two queries go out side by side and may be listed in either order, so they are sorted
    // before the comparison.
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<std::pair<int, int>> { { 3, 1 }, { 25, 1 } }));
    // The prayer may have been carried out, so the player must not be told that the connection
    // simply failed, which would invite another try.
    EXPECT_TRUE(said("操作结果暂未确认，正在查询最新状态。"));
    EXPECT_FALSE(said("网络连接失败！"));
}

// The table's prayer item has its record in the pack's special items, so its cell is drawn
// (background, frame and picture, with the count badge on top).
TEST_F(XuYuanCellTest, ThePrayerItemCellShowsTheItemOfTheTable)
{
    auto cell = shown(prayer(0, 0, 0));
    ASSERT_TRUE(cell && cell->itemCell());
    EXPECT_EQ(cell->itemCell()->itemId(), 25010004);
    // The item's own record is found under "spec"; without such a record the cell would have no
    // picture to draw.
    EXPECT_EQ(lumo::common::dat::DatTool::getItemObj(25010004)["spec"]["type"].toString(), "xiulian");
    EXPECT_GE(cell->itemCell()->numChildren(), 3);
}
