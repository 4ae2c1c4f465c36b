// The buy and use quantity dialogs: counts moved only by their buttons, and what ok sends.

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/UseItemPop.h"
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "runtime/JSON.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::BuyItemPop;
using lumo::ui::displays::pop::QuantityPop;
using lumo::ui::displays::pop::UseItemPop;
using Step = QuantityPop::Step;

namespace {

// The player is fresh for each test, with 120 gold and a live connection, so a purchase sends a
// real request to the test server. Tests that need less gold lower player->yuanbao before they
// build the dialog.
class DialogsQuantity : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanbao = 120;
        player->yuanbao_charge = 60;
        // The player is in the data centre before connect() and before any dialog is built,
        // because the buy dialog's limit depends on this player's gold.
        hub()->data()->player = player;
        connect();
    }
    // The shop's record of an item, as the store hands it over.
    static runtime::Value shopEntry(int32_t itemId, const char* table, double origPrice, double discountPrice)
    {
        // Prices sit one level down, under "itemData", beside the table record of the same id. A
        // test that alters the entry has to go through that key, as the missing price test does.
        auto itemData = runtime::Value::newObject();
        itemData.set("itemid", itemId);
        itemData.set("origPrice", origPrice);
        itemData.set("discountPrice", discountPrice);
        itemData.set("data", lumo::common::dat::DatTool::getDatObj(table, runtime::Value(itemId)));
        auto data = runtime::Value::newObject();
        data.set("itemData", itemData);
        return data;
    }
    // Returns the window that waitForPopUp finds by type, not the argument. The result can be null
    // when none appears, so callers assert it before use.
    template <class T>
    runtime::Ref<T> show(runtime::Ref<T> window)
    {
        VQPopUpManager::addPopUp(window, true);
        return waitForPopUp<T>();
    }
    void press(QuantityPop& window, Step step) { tapOn(*window.quantityButton(step)); }
    // Reads the "data" field of the latest command request as JSON. Before the first request it
    // gives an empty Value, so a waitFor predicate can poll it from the start.
    runtime::Value lastCommandData() const
    {
        auto sent = server.requestsTo("cmd.php");
        return sent.empty() ? runtime::Value() : runtime::JSON::parse(sent.back().formValue("data"));
    }
    runtime::Ref<lumo::net::data::player::PlayerData> player;
};

}

TEST_F(DialogsQuantity, TheBuyCountStaysWithinWhatTheGoldPaysFor)
{
    // Gold for exactly 12 units of 10.
    auto window = show(runtime::make<BuyItemPop>(shopEntry(25010004, "TeShu", 10, 8)));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "购买道具");
    EXPECT_EQ(window->descField()->text(), "您购买\"修炼丹\"的数量");
    EXPECT_EQ(window->numberField()->text(), "1");
    // The first total is at the discount; every press prices at the list price.
    EXPECT_EQ(window->totalLabel()->text(), "8");
    // The price row stands on the dark content frame: caption and total in the light tone.
    EXPECT_EQ(window->priceCaption()->color(), 0xEDE4D1u);
    EXPECT_EQ(window->totalLabel()->txt()->color(), 0xEDE4D1u);
    expectGoldenOf(*window, "BuyItemPop");
    // The rows are one running sequence, each starting from the count the row before left. AddMax
    // and CutMax move by ten and the result is held to 1..12: 2 - 10 gives 1, 1 + 10 gives 11, 12
    // + 10 stays 12, 12 - 10 gives 2. Reordering or dropping a row changes the counts expected
    // after it.
    struct Case {
        Step step;
        int32_t count;
    };
    // From 11, +1 lands exactly on the 12 the gold pays for, and the next +1 stays there.
    const Case presses[] = { { Step::Add, 2 }, { Step::CutMax, 1 }, { Step::Cut, 1 }, { Step::AddMax, 11 }, { Step::Add, 12 },
        { Step::Add, 12 }, { Step::AddMax, 12 }, { Step::CutMax, 2 }, { Step::Add, 3 }, { Step::Add, 4 }, { Step::Add, 5 }, { Step::CutMax, 1 },
        { Step::Add, 2 } };
    for (auto& c : presses) {
        press(*window, c.step);
        EXPECT_EQ(window->count(), c.count);
        EXPECT_EQ(window->numberField()->text(), std::to_string(c.count));
    }
    // The last press left 2 units, so the total is 2 x 10 = 20. At the discount it would have been
    // 16.
    EXPECT_EQ(window->totalLabel()->text(), "20");
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    // The dialog closes at once but the request arrives later, so the command is waited for. Its
    // count must be the 2 on display, not the opening 1.
    ASSERT_TRUE(waitFor([&] { return lastCommandData()["sn"].toInt32() == 11; }));
    EXPECT_EQ(lastCommandData()["count"].toInt32(), 2);
}

TEST_F(DialogsQuantity, WithoutGoldForOneUnitNothingIsBought)
{
    // Gold of 5 against a price of 10 pays for no unit, so the upper limit is 0, below the count
    // of 1 the dialog opens with.
    player->yuanbao = 5;
    auto window = show(runtime::make<BuyItemPop>(shopEntry(25010004, "TeShu", 10, 0)));
    ASSERT_TRUE(window);
    // The two steps differ at this limit: Add leaves the count at 1, while AddMax brings it down
    // to the limit of 0.
    press(*window, Step::Add);
    EXPECT_EQ(window->count(), 1);
    press(*window, Step::AddMax);
    EXPECT_EQ(window->count(), 0);
    // Counted just before the tap, so requests sent earlier do not disturb the comparison after
    // it.
    size_t sent = server.requestsTo("cmd.php").size();
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::YuanBaoNoticeWindow>());
    // A few frames give an unwanted request the chance to turn up before the count is compared.
    frames(5);
    EXPECT_EQ(server.requestsTo("cmd.php").size(), sent);
}

TEST_F(DialogsQuantity, AMissingPriceMovesNothing)
{
    auto entry = shopEntry(25010004, "TeShu", 0, 0);
    // A price of 0 is not the case meant here: the key itself has to be absent, so that the
    // arithmetic runs on a missing value and the total reads "NaN". The entry is changed before
    // the dialog is built from it.
    entry["itemData"].asObject().remove("origPrice");
    auto window = show(runtime::make<BuyItemPop>(entry));
    ASSERT_TRUE(window);
    press(*window, Step::Add);
    press(*window, Step::AddMax);
    EXPECT_EQ(window->count(), 0);
    EXPECT_EQ(window->totalLabel()->text(), "NaN");
}

TEST_F(DialogsQuantity, AVipGiftPackIsBoughtByItsLevelWithoutQuantityButtons)
{
    // The second argument, "libao", selects the gift pack form of the dialog. The description
    // keeps the same wording, but no step has a button, so quantityButton() returns null for every
    // row of the table.
    auto window = show(runtime::make<BuyItemPop>(shopEntry(23010002, "LiBao", 30, 0), "libao"));
    ASSERT_TRUE(window);
    for (auto& row : QuantityPop::quantityButtons())
        EXPECT_EQ(window->quantityButton(row.step), nullptr);
    EXPECT_EQ(window->descField()->text(), "您购买\"银币礼包\"的数量");
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    // Waits for the "level" key itself, because the latest command may still be an earlier one
    // without it. This pack is sent as level 2.
    ASSERT_TRUE(waitFor([&] { return lastCommandData().has("level"); }));
    EXPECT_EQ(lastCommandData()["level"].toInt32(), 2);

    // A pack no VIP level sells is not bought here; the dialog stays.
    auto other = show(runtime::make<BuyItemPop>(shopEntry(23010001, "LiBao", 30, 0), "libao"));
    ASSERT_TRUE(other);
    // Refusal is checked from both sides: the dialog is still open after five frames, and the
    // number of commands has not moved.
    size_t sent = server.requestsTo("cmd.php").size();
    tapOn(*other->okButton());
    frames(5);
    EXPECT_TRUE(VQPopUpManager::isPopUp(other.get()));
    EXPECT_EQ(server.requestsTo("cmd.php").size(), sent);
}

TEST_F(DialogsQuantity, TheUseCountStaysWithinTheMaximumAndOkHandsItBack)
{
    // Starts at -1, which is no valid count, so the 3 read later can only come from the callback.
    // The lambda writes to this local by reference and has to run while the test is still in
    // scope.
    int32_t used = -1;
    auto record = runtime::JSON::parse(R"({"title": "使用经验丹", "max": 3})");
    auto window = show(runtime::make<UseItemPop>(record, [&](int32_t count) { used = count; }));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "使用经验丹");
    EXPECT_EQ(window->descField()->text(), "");
    expectGoldenOf(*window, "UseItemPop");
    press(*window, Step::Add);
    press(*window, Step::Add);
    EXPECT_EQ(window->count(), 3);
    press(*window, Step::Add);
    EXPECT_EQ(window->count(), 3);
    // One step of ten down and one up ends at the maximum of 3 again, since ten more than any
    // count in range passes it.
    press(*window, Step::CutMax);
    press(*window, Step::AddMax);
    EXPECT_EQ(window->count(), 3);
    tapOn(*window->okButton());
    // Read straight after the tap with no wait: ok calls the callback within the tap itself.
    EXPECT_EQ(used, 3);
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));

    // "desc" is optional. The record above left it out and showed an empty field, while this one
    // shows its text. Leaving through the exit button closes the dialog as well.
    auto described = show(runtime::make<UseItemPop>(runtime::JSON::parse(R"({"title": "t", "desc": "说明", "max": 9})"),
        [](int32_t) {}));
    ASSERT_TRUE(described);
    EXPECT_EQ(described->descField()->text(), "说明");
    tapOn(*described->exitButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(described.get()));
}
