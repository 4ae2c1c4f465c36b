// The item bag manager on the real hub and client: item updates and what they refresh,
// look-ups before and after the bag arrives, pack and box results, the transfer scrolls.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/bag/BaoXiangInfoWindow.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pk/UseItemWindow.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "support/ManagerTest.h"

using namespace lumo::net::data::player;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;
namespace bag = lumo::ui::displays::bag;

namespace {

// Two rows have the scroll type and the box has another, so the scroll list has a row to leave
// out.
const char* BAG_TABLES = R"({
  "TeShu": {
    "25050001": {"name": "scroll 1", "spec": {"type": "chuancheng"}},
    "25050002": {"name": "scroll 2", "spec": {"type": "chuancheng"}},
    "25090001": {"name": "box", "spec": {"type": "baoxiang"}}
  }
})";

// The fixture shares its name with the manager under test, so inside it the manager's type has to
// be written with its namespace.
class BagDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(BAG_TABLES); }
    lumo::ui::data::BagDataManager& items() { return *center()->bagData; }

    // Stores a bag as the client would hold it and returns that same record, so a test can watch
    // later updates change it in place.
    runtime::Ref<ItemBagData> storeBag(const std::string& itemsJson)
    {
        auto res = record<ItemBagData>(R"({"items": )" + itemsJson + "}");
        center()->saveClintData("BagData", Value(res));
        return res;
    }
    // Writes each entry as id, "x" and quantity followed by a space, in bag order, so a comparison
    // also covers the order. Expected texts need the trailing space.
    static std::string contents(const ItemBagData& bag)
    {
        std::string text;
        for (auto& item : bag.items)
            text += std::to_string(item->itemid) + "x" + std::to_string(item->quantity) + " ";
        return text;
    }
};

TEST_F(BagDataManager, ItemUpdatesReplaceInPlaceRemoveAtZeroAndAlwaysPush)
{
    listen("BagData");
    auto held = storeBag(R"([{"itemid": 1, "quantity": 5}, {"itemid": 2, "quantity": 1}, {"itemid": 3, "quantity": 4}])");
    // The cases build on one another: each starts from the bag the one before it left. Quantity 0
    // removes item 1, but for item 9, which is not held, it changes nothing and is still pushed.
    // Item 7 is new and goes to the end.
    struct Case {
        const char* update;
        const char* after;
    } cases[] = {
        { R"({"itemid": 2, "quantity": 3})", "1x5 2x3 3x4 " },
        { R"({"itemid": 9, "quantity": 0})", "1x5 2x3 3x4 " },
        { R"({"itemid": 1, "quantity": 0})", "2x3 3x4 " },
        { R"({"itemid": 7, "quantity": 2})", "2x3 3x4 7x2 " },
    };
    size_t pushed = 0;
    for (const auto& c : cases) {
        serverPush(7, 3, c.update);
        EXPECT_EQ(contents(*held), c.after) << c.update;
        // Pushes arrive some frames after the update, so each round waits for the count to grow
        // past the last one seen.
        EXPECT_TRUE(waitFor([&] { return pushes("BagData").size() > pushed; })) << c.update;
        pushed = pushes("BagData").size();
    }
    EXPECT_EQ(pushed, 4u);
}

TEST_F(BagDataManager, AnUpdateBeforeTheBagStartsOneWithThatItemOnly)
{
    // Removing an item from a bag that does not exist yet still creates the bag, empty; the next
    // update then has something to add to.
    serverPush(7, 3, R"({"itemid": 25070001, "quantity": 0})");
    auto started = stored("BagData").as<ItemBagData>();
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->items.empty());
    serverPush(7, 3, R"({"itemid": 25070001, "quantity": 2})");
    EXPECT_EQ(items().getItemCount(25070001), 2);
}

TEST_F(BagDataManager, LookUpsBeforeTheBagAskForItOnce)
{
    EXPECT_EQ(items().getItemCount(25070001), 0);
    settle();
    EXPECT_TRUE(sent().empty()) << "a count never asks";
    // Three look-ups in a row, two by id and one for the scrolls, find no bag; the first one's
    // request has to serve them all.
    EXPECT_EQ(items().getItemInBag(25070001), nullptr);
    EXPECT_EQ(items().getItemInBag(25070002), nullptr);
    items().getChuanGongJuans();
    settle();
    EXPECT_EQ(sentActions(), (std::vector<std::pair<int, int>> { { 7, 1 } })) << "one bag request in flight";

    // The answer to that request brings the whole bag, and look-ups then return entries instead of
    // null.
    serverPush(7, 1, R"({"items": [{"itemid": 25070001, "quantity": 3}]})");
    ASSERT_TRUE(items().getItemInBag(25070001));
    EXPECT_EQ(items().getItemInBag(25070001)->quantity, 3);
}

TEST_F(BagDataManager, CountsChangedLocallyNeverGoBelowZero)
{
    storeBag(R"([{"itemid": 5, "quantity": 3}])");
    // 3 - 5 would give -2 and is held at 0. The entry stays in the bag, so adding 4 afterwards
    // counts up from 0 to 4.
    items().updateItemCount(5, -5);
    EXPECT_EQ(items().getItemCount(5), 0);
    items().updateItemCount(5, 4);
    EXPECT_EQ(items().getItemCount(5), 4);
    // A local change touches only items already held, unlike a server update, so item 6 gets no
    // entry and still counts 0.
    items().updateItemCount(6, 4);
    EXPECT_EQ(items().getItemCount(6), 0);
}

TEST_F(BagDataManager, UpdatesReachTheHornRecordAndTheOpenUseWindow)
{
    listen("MessageChatItem");
    // The horn count lives in a record of its own under another key, so an update to that item has
    // to reach it as well as the bag.
    auto horn = record<lumo::net::data::message::MessageChatItem>(R"({"itemid": 24010001, "quantity": 9})");
    center()->saveClintData("MessageChatItem", Value(horn));
    lumo::ui::displays::pk::UseItemWindow::showWindow();
    // The window is held weakly by its class; lock() gives null when none is open, hence the check
    // before use.
    auto window = lumo::ui::displays::pk::UseItemWindow::window.lock();
    ASSERT_TRUE(window);
    serverPush(7, 3, R"({"itemid": 24010001, "quantity": 4})");
    EXPECT_EQ(horn->quantity, 4);
    EXPECT_TRUE(waitFor([&] { return pushes("MessageChatItem").size() == 1u; }));
    EXPECT_EQ(window->count(), 0) << "another item leaves the window's count alone";
    serverPush(7, 3, R"({"itemid": 25040001, "quantity": 2})");
    EXPECT_EQ(window->count(), 2);
}

namespace {

// Stands in for the experience-transfer pop-up: counts the bags it is given.
class TransferPop : public lumo::ui::components::VQPopupWindow {
public:
    // Counts a call only when the key is the bag's and the value really is a bag record, then
    // passes everything on to the base class.
    void setData(const std::string& key, const Value& data) override
    {
        if (key == "BagData" && data.as<ItemBagData>())
            ++bags;
        VQPopupWindow::setData(key, data);
    }
    int bags = 0;
};

}

TEST_F(BagDataManager, TheOpenTransferPopUpOfTheCrewManagerGetsEveryNewBag)
{
    storeBag(R"([{"itemid": 25050002, "quantity": 2}])");
    auto pop = runtime::make<TransferPop>();
    // The manager finds the pop-up through this field, so it need not be shown for the test.
    center()->roleData->chuangongPop = pop;
    serverPush(7, 3, R"({"itemid": 25050002, "quantity": 1})");
    EXPECT_EQ(pop->bags, 1);
    // A whole new bag takes another way in than a single item update, and must reach the pop-up as
    // well.
    items().onOpenBag(Value(record<ItemBagData>(R"({"items": []})")));
    EXPECT_EQ(pop->bags, 2);
    // Only the manager's reference is dropped; the local one keeps the object alive, so its count
    // can still be read.
    center()->roleData->chuangongPop.reset();
    items().onOpenBag(Value(record<ItemBagData>(R"({"items": []})")));
    EXPECT_EQ(pop->bags, 2) << "a closed pop-up is left alone";
}

TEST_F(BagDataManager, PackAndBoxResultsOpenTheirWindowAndCloseItemDetails)
{
    struct Case {
        int mod, act;
        const char* data;
        // Expected numbers of open windows. Single and batch box results share one window class,
        // so their counts are added for the size check and told apart by isTenTimes(). The third
        // case opens neither window, yet the item details still close.
        int libao, box, boxBatch;
    } cases[] = {
        { 7, 4, R"({"itemid": 23010001, "items": [{"itemid": 1, "quantity": 2}]})", 1, 0, 0 },
        { 7, 4, R"({"itemid": 25090001, "items": []})", 0, 1, 0 },
        { 7, 4, R"({"itemid": 24010001, "items": []})", 0, 0, 0 },
        { 7, 6, R"({"itemid": 25090001, "items": []})", 0, 0, 1 },
    };
    for (const auto& c : cases) {
        // Windows left by the previous case would be counted again, so each round starts with
        // none.
        lumo::ui::common::VQPopUpManager::removeAllPopup();
        lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(Value::newObject()), true);
        lumo::ui::common::Loading::showLoading();
        serverPush(c.mod, c.act, c.data);
        EXPECT_EQ(openPopUps<bag::LiBaoInfoWindow>().size(), static_cast<size_t>(c.libao)) << c.data;
        auto boxes = openPopUps<bag::BaoXiangInfoWindow>();
        EXPECT_EQ(boxes.size(), static_cast<size_t>(c.box + c.boxBatch)) << c.data;
        if (c.boxBatch && !boxes.empty()) {
            EXPECT_TRUE(boxes[0]->isTenTimes());
        }
        EXPECT_TRUE(openPopUps<bag::ItemInfoWindow>().empty()) << c.data;
    }
    lumo::ui::common::VQPopUpManager::removeAllPopup();
    serverPush(7, 4, "null");
    EXPECT_FALSE(lumo::ui::common::Loading::isLoading()) << "an absent result only hides the indicator";
}

TEST_F(BagDataManager, AnExperienceCardResultOpensItsWindow)
{
    serverPush(7, 5, R"({"roleId": 101, "expAdd": 50, "oldLevel": 3, "curLevel": 4})");
    auto windows = openPopUps<lumo::ui::displays::kuafu::TeamRoleAddExpResultPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    // The window holds the result as a dynamic value, so the field is read by its property name
    // and compared as JSON text.
    EXPECT_EQ(runtime::JSON::stringify(windows[0]->res().instance()->getProperty("curLevel")), "4");
}

TEST_F(BagDataManager, TransferScrollsAreCopiesWithTheOwnedEntry)
{
    EXPECT_EQ(items().selectJuanZhou, 25050002);
    storeBag(R"([{"itemid": 25050002, "quantity": 6}])");
    auto rows = items().getChuanGongJuans();
    // The rows come from the table, not the bag: both scrolls are listed, and the one not owned
    // has null content.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["itemId"].toInt32(), 25050001);
    EXPECT_TRUE(rows[0]["content"].isNull());
    EXPECT_EQ(rows[1]["content"].as<ItemData>()->quantity, 6);
    EXPECT_EQ(rows[1]["name"].toString(), "scroll 2");
    // The owned entry is attached to a copy. Written into the shared table row, it would stay
    // there and show an outdated quantity to later readers.
    EXPECT_FALSE(lumo::common::dat::DatTool::getDatObj("TeShu", Value(25050002)).has("content"));
}

}
