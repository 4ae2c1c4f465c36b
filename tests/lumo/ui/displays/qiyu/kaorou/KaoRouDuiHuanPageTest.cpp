// The feast's exchange: offers by coupons, the result window's texts and ways on.

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "runtime/JSON.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::huodong::TeaQueryResult;
using namespace lumo::ui::displays::qiyu::kaorou;

namespace {

// A feast reply that carries just the coupon counts. It does not say which offer was exchanged, so
// the page has to remember that itself.
runtime::Value coupons(int32_t owned, int32_t today = 3)
{
    auto s = runtime::make<TeaQueryResult>();
    s->teaBagCount = owned;
    s->teaBagCountToday = today;
    return runtime::Value(s);
}

}

class KaoRouDuiHuanPageTest : public dialog_test::DialogTest {
protected:
    // The page takes its first counts from the constructor, so a test can read them without a
    // reply. It is returned once its pictures are loaded.
    runtime::Ref<KaoRouDuiHuanPage> shown(int32_t owned)
    {
        auto page = runtime::make<KaoRouDuiHuanPage>(coupons(owned));
        engine->stage()->addChild(page);
        EXPECT_TRUE(waitFor([&] { return page->atlasLoadComplete(); }));
        frames(1);
        return page;
    }
    // The offers sent so far, in the order the test server lists its requests. Module and action
    // are read from the query, the offer from the "type" field of the JSON in the "data" form
    // value. An empty list means that no exchange was sent.
    std::vector<int32_t> exchangeTypes() const
    {
        std::vector<int32_t> types;
        for (auto& request : server.requestsTo("cmd.php"))
            if (request.queryValue("moduleId") == "33" && request.queryValue("actId") == "4")
                types.push_back(runtime::JSON::parse(request.formValue("data"))["type"].toInt32());
        return types;
    }
};

TEST_F(KaoRouDuiHuanPageTest, AnOfferTheCouponsDoNotPayShowsItsNoticeAndSendsNothing)
{
    struct Case {
        int32_t offer, owned;
        bool pays;
        const char* notice;
    };
    // Both offers are tried one coupon short and at their exact price: 4 and 5 for the small one,
    // 49 and 50 for the large one. The exact price must pay.
    const Case cases[] = { { 0, 4, false, "优惠券不足5个！" }, { 0, 5, true, "" }, { 1, 49, false, "优惠券不足50个！" },
        { 1, 50, true, "" } };
    for (const auto& c : cases) {
        // Notices add up over the cases, so a paying offer is proved silent by an unchanged count,
        // not by an empty list.
        size_t before = notices().size();
        // The check shows the notice itself when the coupons fall short, which is why it stands
        // between the two readings of the notices.
        EXPECT_EQ(KaoRouDuiHuanPage::affordable(c.offer, c.owned), c.pays) << c.offer << " " << c.owned;
        auto after = notices();
        if (c.pays) {
            EXPECT_EQ(after.size(), before);
        } else {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.back(), c.notice);
        }
    }
}

TEST_F(KaoRouDuiHuanPageTest, EachReplyShowsTheServersCountsAndOpensTheResultOfTheLastOffer)
{
    // The exchange goes out as a real request to the test server, so the connection must be up
    // before an offer is tapped.
    connect();
    // 60 coupons cover the large offer's 50, so the tap below is sent and not refused.
    auto page = shown(60);
    EXPECT_EQ(page->ownedText()->text(), "60");
    EXPECT_EQ(page->todayText()->text(), "今日获得优惠券：3");
    page->onLarge();
    ASSERT_TRUE(waitFor([&] { return exchangeTypes().size() == 1; }));
    EXPECT_EQ(exchangeTypes()[0], 1);
    // The page keeps the offer it sent, since the reply names none. The result window's amount
    // depends on it.
    EXPECT_EQ(page->prizeid(), 1);
    // The reply's own counts, whatever the page had.
    page->setData(ClientDataType::KAOROU_DUIHUAN_RES.name, coupons(13, 4));
    // 60 less the price of 50 would be 10. Reading 13 shows that the page takes the reply's count
    // and does not subtract on its own.
    EXPECT_EQ(page->ownedText()->text(), "13");
    EXPECT_EQ(page->todayText()->text(), "今日获得优惠券：4");
    auto window = waitForPopUp<KaoRouDuiHuanResultPopWindow>();
    ASSERT_TRUE(window);
    // Offer 1 stands for 100 pieces; the small offer gives 10.
    EXPECT_EQ(window->titleDesc()->text(), "恭喜船长！此次兑换获得100个秘制朱玉球！");
    // The owned line stays at 0 although 100 were exchanged: this reply alone adds nothing to the
    // count shown there.
    EXPECT_EQ(window->itemCount()->text(), "拥有数量:0");
    // Again: 13 coupons do not pay the large offer; the window stays.
    window->onGoOn();
    EXPECT_EQ(notices().back(), "优惠券不足50个！");
    EXPECT_TRUE(popUp<KaoRouDuiHuanResultPopWindow>());
    // Closed first, so that the check at the end cannot find this window and mistake it for a new
    // one.
    window->closeWindow();
    // A reply that is no feast state opens nothing.
    page->setData(ClientDataType::KAOROU_DUIHUAN_RES.name, runtime::Value::newObject());
    frames(2);
    EXPECT_FALSE(popUp<KaoRouDuiHuanResultPopWindow>());
}

TEST_F(KaoRouDuiHuanPageTest, TheResultsWaysOnSendTheSameOfferOrGoToCultivation)
{
    connect();
    // A small offer's result with 5 coupons left, which is exactly enough for one more small
    // exchange.
    auto small = lumo::ui::data::support::makeRow({ { "prizeId", 0 }, { "itemId", 25070001 }, { "itemCount", 10 }, { "totalQuan", 5 } });
    // The window is made without its page, so the requests below must come from the window itself.
    auto window = runtime::make<KaoRouDuiHuanResultPopWindow>(small);
    ASSERT_TRUE(showPopUp(window));
    EXPECT_EQ(window->titleDesc()->text(), "恭喜船长！此次兑换获得10个秘制朱玉球！");
    EXPECT_EQ(window->nameText()->text(), "秘制朱玉球");
    // The 5 coupons pay, so the same offer, type 0, is sent and the window closes. With too few it
    // would stay open and show the notice.
    window->onGoOn();
    ASSERT_TRUE(waitFor([&] { return exchangeTypes().size() == 1; }));
    EXPECT_EQ(exchangeTypes()[0], 0);
    EXPECT_FALSE(popUp<KaoRouDuiHuanResultPopWindow>());
    // The first window closed itself when it sent the offer, so the other way on needs a new one.
    auto again = runtime::make<KaoRouDuiHuanResultPopWindow>(small);
    ASSERT_TRUE(showPopUp(again));
    again->onFoster();
    EXPECT_FALSE(popUp<KaoRouDuiHuanResultPopWindow>());
}

// The content panel keeps its picture's aspect; the two buttons stand under it, clear of the
// owned line and the closing line, and inside the window.
TEST_F(KaoRouDuiHuanPageTest, TheResultsButtonsStandUnderEveryLineOfItsContent)
{
    auto small = lumo::ui::data::support::makeRow({ { "prizeId", 0 }, { "itemId", 25070001 }, { "itemCount", 10 }, { "totalQuan", 5 } });
    auto window = runtime::make<KaoRouDuiHuanResultPopWindow>(small);
    ASSERT_TRUE(showPopUp(window));
    ASSERT_TRUE(window->itemCount());
    // The lowest edge of the window's direct text children. It is measured from the text's own
    // bounds, not from the field's height, as a field can be taller than what it shows. Walking
    // the children also takes in lines that have no accessor.
    double linesBottom = 0;
    for (int32_t i = 0; i < window->numChildren(); ++i)
        if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(window->getChildAt(i)))
            linesBottom = std::max(linesBottom, text->y() + text->textBounds().y + text->textBounds().height);
    // Guards the loop above: if no text were found, linesBottom would stay 0 and the button checks
    // below would pass without proving anything.
    EXPECT_GT(linesBottom, window->itemCount()->y());
    for (auto* button : { window->fosterButton().get(), window->goOnButton().get() }) {
        ASSERT_TRUE(button);
        EXPECT_GE(button->y(), linesBottom);
        EXPECT_LE(button->y() + button->height(), window->height());
    }
    // The buttons keep equal margins. In a window 600 wide with the left button at 50 and a right
    // button 200 wide, the right one starts at 600 - 50 - 200 = 350 and ends 50 short of the edge.
    EXPECT_DOUBLE_EQ(window->goOnButton()->x(), window->width() - window->fosterButton()->x() - window->goOnButton()->width());
}
