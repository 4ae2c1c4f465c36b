// A coin charge tapped on the payment page against the fixture world's charge script when the
// answer is lost, late or never comes: the world is asked once, the notices say only what is
// known, no second charge goes while the first is unsettled, and the balance ends right.

#include "lumo/common/LocalParams.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/chongzhi/ChongZhiPage.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"

namespace {

using lumo::ui::displays::chongzhi::ChongZhiPage;
using lumo::ui::displays::pop::NoticePopWindow;

const char* const kNotKnown = "充值结果暂未确认，请稍后查看元宝是否到账，切勿重复充值！";
const char* const kCredited = "成功充值60元宝";

class ChargeInFlight : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // The world's payments.json: the veteran holds 50 coins under this key.
        lumo::common::PaymentConfig::setChargeKey("00000000000000000000000000000000");
        lumo::common::LocalParams::getInstance().writeString("account", "veteran", false);
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->ruoqibi = 50;
        hub()->data()->player = player;
    }
    lumo::ui::data::VipDataManager& vip() { return *hub()->data()->vipData; }
    // Opens the payment page of the 6-yuan offer and taps its confirm button.
    void tapPay()
    {
        auto page = runtime::make<ChongZhiPage>(6, 0);
        ASSERT_TRUE(showPopUp(page));
        ASSERT_TRUE(page->_okBtn);
        tapOn(*page->_okBtn);
    }
    std::string shownNotice()
    {
        auto notice = waitForPopUp<NoticePopWindow>();
        std::string text = notice ? notice->desc() : "<none>";
        toolkit::core::PopUpManager::removeAllPopup();
        return text;
    }
    size_t charges() const { return server.requestsTo("charge.php").size(); }
    bool balanceAsked(size_t before) { return waitFor([&] { return server.requestsTo("get_money.php").size() > before; }); }

    runtime::Ref<lumo::net::data::player::PlayerData> player;
};

}

// The world credits the charge, then the connection goes without an answer.
TEST_F(ChargeInFlight, ALostAnswerSaysNotKnownAndTheBalanceTellsWhatHappened)
{
    server.fault("charge.php:drop:1");
    tapPay();
    EXPECT_EQ(shownNotice(), kNotKnown);
    ASSERT_TRUE(waitFor([&] { return player->ruoqibi == 44; })) << "the balance is asked again";
    EXPECT_EQ(charges(), 1u);
    EXPECT_FALSE(vip().chargeInFlight());
}

// An answer later than the indicator's time-out: the time-out says the result is not known
// (never "try again"), a second tap sends nothing, and the late answer is the result.
TEST_F(ChargeInFlight, ALateAnswerIsWaitedForAndASecondTapMeanwhilePaysNothing)
{
    server.fault("charge.php:delay=600000:1");
    tapPay();
    ASSERT_TRUE(waitForRequests("charge.php", 1));
    EXPECT_TRUE(Loading::isLoading());
    loop().advance(17 * 1000);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices(), std::vector<std::string> { kNotKnown });
    EXPECT_TRUE(vip().chargeInFlight());

    tapPay();
    EXPECT_EQ(shownNotice(), kNotKnown);
    loop().advance(20 * 1000);
    EXPECT_EQ(charges(), 1u);

    size_t asked = server.requestsTo("get_money.php").size();
    server.release();
    EXPECT_EQ(shownNotice(), kCredited);
    ASSERT_TRUE(balanceAsked(asked));
    ASSERT_TRUE(waitFor([&] { return player->ruoqibi == 44; }));
    EXPECT_FALSE(vip().chargeInFlight());

    // Settled, the next charge goes.
    tapPay();
    EXPECT_EQ(shownNotice(), kCredited);
    EXPECT_EQ(charges(), 2u);
    ASSERT_TRUE(waitFor([&] { return player->ruoqibi == 38; }));
}

// A script that never answers: the charge is waited for, then given up as not known, and the
// balance says it went through.
TEST_F(ChargeInFlight, AChargeNeverAnsweredIsGivenUpAsNotKnownAfterItsWait)
{
    server.fault("charge.php:hang:1");
    tapPay();
    ASSERT_TRUE(waitForRequests("charge.php", 1));
    loop().advance(17 * 1000);
    EXPECT_EQ(notices(), std::vector<std::string> { kNotKnown });
    loop().advance(lumo::ui::data::VipDataManager::CHARGE_WAIT_MS - 17 * 1000 - 100);
    EXPECT_TRUE(vip().chargeInFlight());
    EXPECT_FALSE(popUp<NoticePopWindow>());
    size_t asked = server.requestsTo("get_money.php").size();
    loop().advance(100);
    EXPECT_FALSE(vip().chargeInFlight());
    EXPECT_EQ(shownNotice(), kNotKnown);
    ASSERT_TRUE(balanceAsked(asked));
    ASSERT_TRUE(waitFor([&] { return player->ruoqibi == 44; }));
    EXPECT_EQ(charges(), 1u);
}
