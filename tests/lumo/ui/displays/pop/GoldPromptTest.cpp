// The gold-shortage and month-card prompts.

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/MonthCardPopWindow.h"
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::ChongZhiConfirmWindow;
using lumo::ui::displays::pop::ChongZhiPopWindow;
using lumo::ui::displays::pop::MonthCardPopWindow;
using lumo::ui::displays::pop::YuanBaoNoticeWindow;

namespace {

// Fixture for the prompts that depend on the balance: before each test body the hub's data holds a
// player with 5 yuanbao and a config whose "CZ" is 1.
class DialogsGold : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the lines below write into the data of the hub it
        // shares with this class.
        DialogTest::SetUp();
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanbao = 5;
        player->yuanbao_charge = 60;
        hub()->data()->player = player;
        auto config = runtime::Value::newObject();
        config.set("CZ", 1);
        hub()->data()->gameConfig = config;
    }
};

}

TEST_F(DialogsGold, ShortGoldAfterARechargeRaisesTheNoticeWhosePayOpensTheRechargeWindow)
{
    // Holding exactly the amount asked for counts as enough: 5 against 5 returns true and opens
    // nothing, while 20 against 5 returns false and raises the notice.
    EXPECT_TRUE(hub()->data()->checkYuanBaoEnough(5));
    EXPECT_EQ(popUpCount(), 0u);
    EXPECT_FALSE(hub()->data()->checkYuanBaoEnough(20));
    auto notice = waitForPopUp<YuanBaoNoticeWindow>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(popUp<ChongZhiConfirmWindow>(), nullptr);
    EXPECT_EQ(notice->titleField()->text(), "元宝不足");
    EXPECT_EQ(notice->descField()->text(), "船长，您的元宝不足，通过充值可获得元宝。");
    EXPECT_EQ(notice->closeButton(), nullptr);
    expectGolden(*notice->background(), "YuanBaoNoticeWindow");
    tapOn(*notice->okButton());
    // The local reference keeps the window object alive after it leaves the screen, so its
    // disposed state can still be read.
    EXPECT_FALSE(VQPopUpManager::isPopUp(notice.get()));
    EXPECT_TRUE(notice->isDisposed());
    EXPECT_NE(popUp<ChongZhiPopWindow>(), nullptr);

    // The recharge window opened by the first notice is still up; unless it is cleared here, the
    // count after the cancel below could not come down to 0.
    toolkit::core::PopUpManager::removeAllPopup();
    EXPECT_FALSE(hub()->data()->checkYuanBaoEnough(20));
    auto again = waitForPopUp<YuanBaoNoticeWindow>();
    ASSERT_TRUE(again);
    tapOn(*again->cancelButton());
    EXPECT_EQ(popUpCount(), 0u);
}

TEST_F(DialogsGold, TheMonthCardHintNamesWhatWasRechargedAndWhatIsMissing)
{
    // The hint takes 120 from the record's "consume", and 50 and 380 from the constructor
    // arguments: the card's price and the amount still to recharge.
    auto record = runtime::Value::newObject();
    record.set("consume", 120);
    auto window = runtime::make<MonthCardPopWindow>(record, 50, 380);
    VQPopUpManager::addPopUp(window, true);
    ASSERT_TRUE(waitForPopUp<MonthCardPopWindow>());
    EXPECT_EQ(window->titleField()->text(), "提示");
    EXPECT_EQ(window->descField()->text(), "已充值 120元宝，再充值380元宝\n可购买50元月卡.");
    // The two buttons mirror each other.
    EXPECT_DOUBLE_EQ(window->okButton()->x() + window->okButton()->width(), window->width() - window->cancelButton()->x());
    expectGolden(*window->background(), "MonthCardPopWindow");
    tapOn(*window->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_NE(popUp<ChongZhiPopWindow>(), nullptr);

    auto closing = runtime::make<MonthCardPopWindow>(record, 50, 380);
    VQPopUpManager::addPopUp(closing, true);
    // Waits on this very window, because its buttons are tapped through the reference rather than
    // looked up by type.
    ASSERT_TRUE(waitFor([&] { return closing->atlasLoadComplete() && !Loading::isLoading(); }));
    // The recharge window from the first half has not been removed, so the cancel is measured as
    // one pop-up fewer, not as an empty screen.
    size_t before = popUpCount();
    tapOn(*closing->cancelButton());
    EXPECT_EQ(popUpCount(), before - 1);
}
