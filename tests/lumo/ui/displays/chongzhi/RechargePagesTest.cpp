// The recharge pages: coin charge, card page, card confirmation and payment centre, with the
// charge scripts and the card gateway on an in-process server.

#include "engine/text/TextField.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/ChongZhiZFBWebView.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "lumo/ui/displays/chongzhi/PayChannels.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "runtime/JSON.h"
#include "runtime/media/StageWebView.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/controls/TextInput.h"

namespace {

using lumo::common::PaymentConfig;
using lumo::ui::common::VQPopUpManager;
namespace chongzhi = lumo::ui::displays::chongzhi;

// The price is exactly the card limit of 500, so the card channels still open with this order. In
// hundredths it becomes the 50000 expected in the web payment.
const char* const kPagesOrder
    = R"({"CooOrderSerial": "S-9", "productPrice": 500, "roleId": 5, "productName": "元宝", "payDescription": "充值"})";

// Fixture for tests that open the real pages. It holds no order at first, so a test that sends a
// card must set chongzhiData itself.
class RechargePages : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        PaymentConfig::setCardGateway(server.origin());
        lumo::common::LocalParams::getInstance().writeString("account", "rover", false);
        // The two balances differ so that a page reading the wrong one is noticed: the coin page
        // shows ruoqibi, 50, and the centre shows yuanbao, 1234.
        hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
        hub()->data()->player->ruoqibi = 50;
        hub()->data()->player->yuanbao = 1234;
    }
    lumo::ui::data::VipDataManager& vip() { return *hub()->data()->vipData; }
    // Opens a page as a modal pop-up and returns the one found on screen, or null if none
    // appeared. An older page of the same type should be removed first, so that the search can't
    // return it instead.
    template <class T, class... A>
    runtime::Ref<T> show(A&&... args)
    {
        auto page = runtime::make<T>(std::forward<A>(args)...);
        VQPopUpManager::addPopUp(page, true);
        return waitForPopUp<T>();
    }
    // Runs one frame so that a notice just raised is listed, then returns the newest. An empty
    // text means that there has been none.
    std::string lastNotice()
    {
        frames(1);
        auto all = notices();
        return all.empty() ? "" : all.back();
    }
};

}

// Checks the rules behind the card pages without opening one: which face is preselected, how a
// typed amount is read and which complaint about the card comes first.
TEST(PayChannels, PreselectionAmountsAndCardInputFollowTheirRules)
{
    struct Pick {
        const char* code;
        int32_t count;
        int32_t face;
    };
    // The smallest face that covers the count is chosen: 25 gives 30, 0 gives the lowest, 10, and
    // 20 gives 20 itself. When none is large enough the largest is used, so 600 gives 500.
    for (auto& p : { Pick { "TELECOM", 25, 30 }, Pick { "SZX", 600, 500 }, Pick { "SZX", 0, 10 }, Pick { "ZHIFUBAO", 3000, 3000 },
             Pick { "UNICOM", 20, 20 } }) {
        auto* channel = chongzhi::payChannel(p.code);
        ASSERT_TRUE(channel) << p.code;
        // preselectedFace returns an index into the list, not the amount, so it has to be looked
        // up in faces.
        EXPECT_EQ(channel->faces[chongzhi::preselectedFace(channel->faces, p.count)], p.face) << p.code << " " << p.count;
    }
    // An unknown code gives null, so callers must check before they use the channel.
    EXPECT_EQ(chongzhi::payChannel(""), nullptr);
    EXPECT_EQ(chongzhi::payChannel("VISA"), nullptr);
    EXPECT_EQ(chongzhi::payChannel("ZONGYOU")->title, std::string("title_zhongyou"));

    struct Typed {
        const char* text;
        bool empty;
        int32_t value;
    };
    // Only an empty text counts as empty. Text with a letter, or a number above 2147483647, is
    // read as 0, which the Alipay page then refuses as a wrong amount instead of a missing one.
    for (auto& t : { Typed { "", true, 0 }, Typed { "0", false, 0 }, Typed { "55", false, 55 },
             Typed { "2147483647", false, 2147483647 }, Typed { "2147483648", false, 0 }, Typed { "99999999999", false, 0 },
             Typed { "12a", false, 0 } }) {
        auto amount = chongzhi::typedAmount(t.text);
        EXPECT_EQ(amount.empty, t.empty) << t.text;
        EXPECT_EQ(amount.value, t.value) << t.text;
    }

    struct Card {
        const char* serial;
        const char* password;
        const char* notice;
    };
    // The checks run in a fixed order: missing serial, missing password, then length. Six
    // characters is the shortest accepted for both, so five in either field gives the length
    // notice.
    for (auto& c : { Card { "", "", "请输入您的充值卡序列号" }, Card { "abcdef", "", "请输入您的密码" },
             Card { "abcde", "123456", "序列号或密码长度错误" }, Card { "abcdef", "12345", "序列号或密码长度错误" },
             Card { "abcdef", "123456", nullptr } }) {
        const char* notice = chongzhi::cardInputNotice(c.serial, c.password);
        // A null notice means the input is accepted. It is turned into an empty text here, because
        // a std::string can't be built from null and comparing pointers would not compare the
        // words.
        EXPECT_EQ(notice ? std::string(notice) : "", c.notice ? std::string(c.notice) : "") << c.serial << "/" << c.password;
    }
}

// Works out grid positions by hand and compares them with the two layout functions, which need no
// page to be open.
TEST(PayChannels, TheCentreGridAndTheFaceGridPlaceTheirCells)
{
    EXPECT_EQ(chongzhi::centreChannels(false).size(), 5u);
    EXPECT_EQ(chongzhi::centreChannels(true).size(), 12u);
    EXPECT_EQ(chongzhi::centreChannels(true)[11].code, std::string("JUNNET"));
    // Four to a row: the fifth opens the second row; gap = floor(600 / 8) = 75.
    auto fifth = chongzhi::ChongZhiCenterPage::iconPosition(4, 20, 600, 100, 1);
    // A cell is centred on its column: start 20, plus one gap of 75, minus half of the 100 wide
    // icon, gives 45.
    EXPECT_DOUBLE_EQ(fifth.x, 20 + 75 - 50);
    EXPECT_DOUBLE_EQ(fifth.y, 160);
    auto fourth = chongzhi::ChongZhiCenterPage::iconPosition(3, 20, 600, 100, 1);
    // Column centres lie two gaps apart, so the fourth is at the seventh gap: 20 + 525 - 50 = 495.
    EXPECT_DOUBLE_EQ(fourth.x, 20 + 75 * 7 - 50);
    // Two columns: the ninth Alipay face stands alone on the fifth row, on the left.
    auto ninth = chongzhi::ChongZhiKaPage::facePosition(8, 10, 0, 200, 56, 1);
    EXPECT_DOUBLE_EQ(ninth.x, 10);
    // Index 8 in two columns is row 4, column 0. Each row takes the 56 of the button plus 20 of
    // space, so y is 4 * 76 = 304.
    EXPECT_DOUBLE_EQ(ninth.y, 4 * 76);
    // The second column starts after one button and the same space: 10 + 200 + 20 = 230.
    EXPECT_DOUBLE_EQ(chongzhi::ChongZhiKaPage::facePosition(1, 10, 0, 200, 56, 1).x, 230);
}

// Confirms one offer and cancels another. The request count stays at one throughout, so neither
// closing the page nor cancelling sends a charge of its own.
TEST_F(RechargePages, TheCoinPageShowsTheOfferAndConfirmSendsOneChargeAndCloses)
{
    auto page = show<chongzhi::ChongZhiPage>(6, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_accountTxt->text(), "rover");
    EXPECT_EQ(page->_balanceTxt->text(), "50");
    EXPECT_EQ(page->_priceTxt->text(), "6");
    // Set before confirming, because okHandler sends the charge at once.
    server.replyText("OK", 200, "/charge.php");
    page->okHandler();
    EXPECT_FALSE(popUp<chongzhi::ChongZhiPage>()) << "closed before the reply";
    auto notice = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(notice);
    // 6 yuan at 10 coins each with a bonus of 0 makes 60.
    EXPECT_EQ(notice->desc(), "成功充值60元宝");
    EXPECT_EQ(server.requestsTo("charge.php").size(), 1u);

    toolkit::core::PopUpManager::removeAllPopup();
    page = show<chongzhi::ChongZhiPage>(30, 30);
    ASSERT_TRUE(page);
    // Goes through a real tap, unlike the confirm above, so the button's wiring is covered too.
    tapOn(*page->_cancelBtn);
    EXPECT_FALSE(popUp<chongzhi::ChongZhiPage>());
    EXPECT_EQ(server.requestsTo("charge.php").size(), 1u);
}

// Walks the page through preselection, a change of face, input that is too short, a missing order
// and finally a good post. The page stays open after each refusal and closes only when the card is
// sent.
TEST_F(RechargePages, TheCardPageChecksItsInputAndSendsTheChosenFaceOnce)
{
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    auto page = show<chongzhi::ChongZhiKaPage>("TELECOM", 25);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->faceButtons().size(), 4u);
    ASSERT_TRUE(page->selectedButton());
    // Asked for 25, the page picks 30, the next face up.
    EXPECT_EQ(page->selectedButton()->count, 30);
    EXPECT_EQ(page->_yuanBaoField->text(), "30");
    EXPECT_FALSE(page->selectedButton()->selected()) << "the selected look follows 50 ms later";
    // Moves the test's clock past the 50 ms delay, so no real time is spent waiting.
    loop().advance(60);
    EXPECT_TRUE(page->selectedButton()->selected());
    // Tapping the chosen face changes nothing; another moves the choice.
    page->selectedHandler(*page->faceButtons()[1]);
    // From here the last face, 100, is the chosen one. The post at the end must carry it, and not
    // the 25 the page was opened with.
    page->selectedHandler(*page->faceButtons()[3]);
    EXPECT_EQ(page->_yuanBaoField->text(), "100");
    EXPECT_FALSE(page->faceButtons()[1]->selected());
    EXPECT_TRUE(page->faceButtons()[3]->selected());

    // Five characters, one short of the minimum, while the password is just long enough.
    page->_nameInput->setText("abcde");
    page->_passwordInput->setText("123456");
    page->chongZhiHandler();
    EXPECT_EQ(lastNotice(), "序列号或密码长度错误");
    page->_nameInput->setText("abc123");
    // No order held: nothing goes out and the page keeps what was typed.
    vip().chongzhiData = runtime::Value::null();
    // The input is valid now, so the notice can only come from the order that is no longer held.
    page->chongZhiHandler();
    EXPECT_EQ(lastNotice(), "很抱歉，查询失败！");
    EXPECT_TRUE(popUp<chongzhi::ChongZhiKaPage>());
    EXPECT_EQ(page->_nameInput->text(), "abc123");

    // With the order back, the text already typed is sent without being entered again.
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    server.replyText(R"({"msg": "ok"})", 200, "/yeepay/cardPayRequest.php");
    page->chongZhiHandler();
    EXPECT_FALSE(popUp<chongzhi::ChongZhiKaPage>());
    ASSERT_TRUE(waitForRequests("cardPayRequest.php", 1));
    auto post = server.requestsTo("cardPayRequest.php").back();
    EXPECT_EQ(post.formValue("cardamount"), "100");
    EXPECT_EQ(post.formValue("cardno"), "abc123");
    EXPECT_EQ(post.formValue("cardtype"), "TELECOM");
    ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
    EXPECT_EQ(server.requestsTo("cardPayRequest.php").size(), 1u);
}

// In this mode an amount field takes the place of the serial and password fields, and paying opens
// the web view instead of posting a card.
TEST_F(RechargePages, TheAlipayModeTakesAFreeAmountAndRefusesOnesThatAreNoSum)
{
    auto page = show<chongzhi::ChongZhiKaPage>("ZHIFUBAO", 45);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->faceButtons().size(), 9u);
    // Nine faces in two columns leave the last one alone, in the column of the first.
    EXPECT_EQ(page->faceButtons()[8]->x(), page->faceButtons()[0]->x());
    ASSERT_TRUE(page->_moneyInput);
    EXPECT_FALSE(page->_nameInput);
    EXPECT_EQ(page->_moneyInput->text(), "50");
    page->_moneyInput->setText("50");
    // The test calls the handler itself after setting the text. 50 matches the chosen face, so the
    // choice stays; 55 matches none, so it is dropped and only the amount shown follows.
    page->textChangedHandler();
    EXPECT_TRUE(page->selectedButton());
    page->_moneyInput->setText("55");
    page->textChangedHandler();
    EXPECT_FALSE(page->selectedButton());
    EXPECT_EQ(page->_yuanBaoField->text(), "55");

    struct Case {
        const char* typed;
        const char* notice;
    };
    // The last value is 2^32 + 50. Cut down to 32 bits it would become 50 and pass as a real face,
    // so the page has to notice the overflow.
    for (auto& c : { Case { "", "请选择您的面额" }, Case { "0", "请输入正确的面额" }, Case { "4294967346", "请输入正确的面额" } }) {
        page->_moneyInput->setText(c.typed);
        page->chongZhiHandler();
        EXPECT_EQ(lastNotice(), c.notice) << c.typed;
        EXPECT_FALSE(lumo::ui::displays::chongzhi::ChongZhiZFBWebView::isShow()) << c.typed;
    }
    page->_moneyInput->setText("55");
    page->chongZhiHandler();
    ASSERT_TRUE(chongzhi::ChongZhiZFBWebView::isShow());
    auto view = chongzhi::ChongZhiZFBWebView::inst()->view();
    ASSERT_TRUE(view);
    EXPECT_NE(view->location().find("&amount=55"), std::string::npos);
    EXPECT_TRUE(popUp<chongzhi::ChongZhiKaPage>()) << "the page stays under the web view";
    // The web view is shared and would stay open into the next test.
    chongzhi::ChongZhiZFBWebView::dispose();
}

// Presses the confirm button's handler twice, the second time after the first reply has come. The
// page stays open while it waits for the recharge result, so it must itself remember that the card
// has gone out.
TEST_F(RechargePages, TheConfirmationMasksThePasswordAndSendsTheCardOncePerPage)
{
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    auto page = show<chongzhi::ChongZhiSurePage>("UNICOM", 50, "ser1al99", "pw123456");
    ASSERT_TRUE(page);
    // The page still holds the real password for the post; only the field shows eight asterisks,
    // one for each character typed.
    EXPECT_EQ(page->_passwordInput->text(), "********");
    EXPECT_EQ(page->_nameInput->text(), "ser1al99");
    EXPECT_EQ(page->_yuanBaoField->text(), "50");
    server.replyText(R"({"msg": "处理中"})", 200, "/yeepay/cardPayRequest.php");
    page->chongZhiHandler();
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
    EXPECT_TRUE(popUp<chongzhi::ChongZhiSurePage>()) << "the page waits for the recharge result";
    page->chongZhiHandler();
    // Time for a second post to reach the server, if the page had sent one.
    frames(5);
    EXPECT_EQ(server.requestsTo("cardPayRequest.php").size(), 1u);
    // An open page has one entry in the return queue. The back key must both close the page and
    // take the entry out, or a later press would go to a page that is gone.
    EXPECT_EQ(lumo::ui::common::ReturnPanelHandler::inst().size(), 1u);
    backKey();
    EXPECT_FALSE(popUp<chongzhi::ChongZhiSurePage>());
    EXPECT_EQ(lumo::ui::common::ReturnPanelHandler::inst().size(), 0u);
}

// Goes through the centre's choices in turn: a card with no order, with one above the limit and
// with one at the limit, and the web payment with four gateway replies. The centre stays open
// until a card is accepted.
TEST_F(RechargePages, TheCentreListsItsChannelsLimitsCardsAndOpensTheGatewaysPageOnly)
{
    // The centre reads its card switch from this global setting. A new one has the switch off,
    // which gives five channels instead of twelve.
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    auto centre = show<chongzhi::ChongZhiCenterPage>(98, 100);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->channelIcons().size(), 5u);
    EXPECT_EQ(centre->accountTxt->text(), "rover");
    EXPECT_EQ(centre->remainingTxt->text(), "1234");
    // Removes the first centre, so that the next show can't return it in place of the one with
    // twelve channels.
    toolkit::core::PopUpManager::removeAllPopup();
    lumo::game::GlobalVars::setting->openOtherCard = true;
    centre = show<chongzhi::ChongZhiCenterPage>(98, 100);
    ASSERT_EQ(centre->channelIcons().size(), 12u);
    // The channels' scroll ends on the stage, above the panel's foot.
    ASSERT_TRUE(centre->scroll);
    EXPECT_LE(centre->scroll->y() + centre->scroll->height(), lumo::common::Constants::StageHeight - 20);

    // Cards: no order, an order above the limit, one at it.
    auto& szx = chongzhi::payChannels()[2];
    centre->choose(szx);
    EXPECT_EQ(lastNotice(), "很抱歉，查询失败！");
    // 501 is the first whole price over the limit; kPagesOrder, used later, sits right on it.
    vip().chongzhiData = runtime::JSON::parse(R"({"CooOrderSerial": "S", "productPrice": 501, "roleId": 5,
        "productName": "a", "payDescription": "b"})");
    centre->choose(szx);
    EXPECT_EQ(lastNotice(), "充值卡充值最多支持500或500以下");
    EXPECT_TRUE(popUp<chongzhi::ChongZhiCenterPage>());

    // The web payment without a held order: the notice, nothing posted, no indicator left.
    auto& web = chongzhi::payChannels()[1];
    vip().chongzhiData = runtime::Value::null();
    centre->choose(web);
    EXPECT_EQ(lastNotice(), "很抱歉，查询失败！");
    // A few frames for a wrong post to arrive before its absence is checked.
    frames(3);
    EXPECT_TRUE(server.requestsTo("toMobilepay.php").empty());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::URLPopWindow>());

    // The web payment: the gateway's page opens; a reply without one, or one elsewhere, does not.
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    struct Case {
        std::string reply;
        bool opens;
    };
    // Only an address on the gateway's own origin is opened. The last reply is well formed but
    // names another host, and is treated like a reply with no address.
    const Case cases[] = {
        { R"({"data": {"url": ")" + server.origin() + R"(/yeepay/page?id=1"}})", true },
        { R"({"data": {}})", false },
        { "not json", false },
        { R"({"data": {"url": "http://127.0.0.2:9/steal"}})", false },
    };
    size_t sent = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, 200, "/yeepay/toMobilepay.php");
        centre->choose(web);
        // The server counts over the whole loop, so each case waits for one request more than the
        // last.
        ASSERT_TRUE(waitForRequests("toMobilepay.php", ++sent));
        ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        frames(2);
        auto dialog = popUp<lumo::ui::displays::pop::URLPopWindow>();
        EXPECT_EQ(bool(dialog), c.opens) << c.reply;
        if (dialog) {
            EXPECT_EQ(dialog->url(), server.origin() + "/yeepay/page?id=1");
            // Takes away only the dialog. The centre must remain, since the next case calls choose
            // on it again.
            toolkit::core::PopUpManager::removePopUp(dialog.get(), true);
        } else {
            EXPECT_EQ(lastNotice(), "很抱歉，查询失败！") << c.reply;
        }
    }
    auto post = server.requestsTo("toMobilepay.php").front();
    // The order's price of 500 in hundredths.
    EXPECT_EQ(post.formValue("amount"), "50000");
    EXPECT_EQ(post.formValue("productcaatalog"), "1");
    EXPECT_EQ(post.formValue("currency"), "156");

    // A card at the limit opens its page and the centre closes.
    centre->choose(szx);
    EXPECT_FALSE(popUp<chongzhi::ChongZhiCenterPage>());
    auto card = waitForPopUp<chongzhi::ChongZhiKaPage>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardType(), "SZX");
    EXPECT_EQ(card->selectedButton()->count, 100) << "98 yuan: the smallest face that covers it";
}

// Every channel's icon and caption words stand inside the channel panel, so inside the stage.
TEST_F(RechargePages, TheCentresChannelsStayInsideTheirPanel)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    lumo::game::GlobalVars::setting->openOtherCard = true;
    auto centre = show<chongzhi::ChongZhiCenterPage>(98, 100);
    ASSERT_TRUE(centre && centre->scroll && centre->bg2_0);
    frames(2);
    auto* stage = engine->stage().get();
    // Measured in stage coordinates, the same space as the bounds of the parts below, so the two
    // can be compared directly.
    runtime::geom::Rectangle panel = centre->bg2_0->getBounds(stage);
    size_t words = 0;
    // Start at the opposite edges of the panel, so that the first part measured replaces both
    // values. They end as the outer edges of the whole grid.
    double left = panel.x + panel.width, right = panel.x;
    // Walks the tree below the scroll with a list of its own instead of recursion. The order of
    // visits doesn't matter, because only the extremes and the word count are kept.
    std::vector<engine::display::DisplayObject*> pending { centre->scroll.get() };
    while (!pending.empty()) {
        auto* at = pending.back();
        pending.pop_back();
        runtime::geom::Rectangle drawn;
        // A text field is measured by its words and not its box, which may be wider than what is
        // drawn.
        if (auto* field = dynamic_cast<engine::text::TextField*>(at)) {
            runtime::geom::Rectangle t = field->textBounds();
            auto m = field->getTransformationMatrix(stage);
            // Applies the scale and offset of the matrix by hand: words at 5 in a field scaled by
            // 0.5 and placed at 100 begin at 102.5. Rotation and skew are not taken into account.
            drawn = { m.tx + t.x * m.a, m.ty + t.y * m.d, t.width * m.a, t.height * m.d };
            ++words;
        } else if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(at)) {
            // A container is not measured itself; its children are queued, and only the parts that
            // draw something are checked.
            for (int32_t i = 0; i < box->numChildren(); ++i)
                pending.push_back(box->getChildAt(i).get());
            continue;
        } else {
            drawn = at->getBounds(stage);
        }
        const std::string what = at->name() + " " + drawn.toString() + " in " + panel.toString();
        left = std::min(left, drawn.x);
        right = std::max(right, drawn.x + drawn.width);
        EXPECT_GE(drawn.x, panel.x) << what;
        EXPECT_LE(drawn.x + drawn.width, panel.x + panel.width) << what;
        EXPECT_LE(drawn.x + drawn.width, lumo::common::Constants::StageWidth()) << what;
    }
    // Also shows that the walk reached the captions. Without it, an empty scroll would pass the
    // checks inside the loop.
    EXPECT_EQ(words, 12u) << "one caption for each channel";
    // The grid stands in the middle of the panel: as much room after its last column as before its first.
    EXPECT_NEAR(panel.x + panel.width - right, left - panel.x, 4)
        << "grid " << left << ".." << right << " in " << panel.toString();
}

// Taps the icon itself, where the test above calls choose directly, so this covers the way from
// the touch to the channel.
TEST_F(RechargePages, ATapOnACardChannelOfTheCentreOpensItsCardPage)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    lumo::game::GlobalVars::setting->openOtherCard = true;
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    auto centre = show<chongzhi::ChongZhiCenterPage>(98, 100);
    ASSERT_TRUE(centre);
    // Fatal, because the third icon is used next and must exist.
    ASSERT_GE(centre->channelIcons().size(), 3u);
    tapOn(*centre->channelIcons()[2]);
    auto card = waitForPopUp<chongzhi::ChongZhiKaPage>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardType(), "SZX");
}

// Compares two pages with stored pictures of the 640 by 960 stage, so a change to their layout or
// texts means new pictures.
TEST_F(RechargePages, TheCentreWithoutOtherCardsAndTheConfirmationAsDrawn)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
    auto centre = show<chongzhi::ChongZhiCenterPage>(98, 100);
    ASSERT_TRUE(centre);
    ASSERT_EQ(centre->channelIcons().size(), 5u);
    expectGoldenIn(runtime::geom::Rectangle(0, 0, 640, 960), "centre_five");
    // The centre has to go first, or it would show behind the confirmation in the second picture.
    toolkit::core::PopUpManager::removeAllPopup();

    auto sure = show<chongzhi::ChongZhiSurePage>("TELECOM", 100, "ser1al99", "pw123456");
    ASSERT_TRUE(sure);
    expectGoldenIn(runtime::geom::Rectangle(0, 0, 640, 960), "sure_page");
}

// A card gateway that never answers: the indicator times out with the network notice like any
// request, and the held order stays for the recharge result or a later query.
TEST_F(RechargePages, ACardGatewayThatNeverAnswersTimesOutAndKeepsTheOrder)
{
    // The two pages differ in one point: the confirmation stays open with its indicator, while the
    // card page closes on sending. Both must leave the order untouched.
    for (bool confirmation : { true, false }) {
        SCOPED_TRACE(confirmation ? "confirmation page" : "card page");
        // Set anew for each round, so the second doesn't depend on what the first left behind.
        vip().chongzhiData = runtime::JSON::parse(kPagesOrder);
        server.replyHang("/yeepay/cardPayRequest.php");
        // Requests add up over both rounds, so the wait below is for one more than there were.
        const size_t before = server.requestsTo("cardPayRequest.php").size();
        if (confirmation) {
            auto page = show<chongzhi::ChongZhiSurePage>("UNICOM", 50, "ser1al99", "pw123456");
            ASSERT_TRUE(page);
            page->chongZhiHandler();
        } else {
            auto page = show<chongzhi::ChongZhiKaPage>("TELECOM", 25);
            ASSERT_TRUE(page);
            page->_nameInput->setText("abc123");
            page->_passwordInput->setText("123456");
            page->chongZhiHandler();
        }
        ASSERT_TRUE(waitForRequests("cardPayRequest.php", before + 1));
        // The card page closes on sending, and its indicator with it.
        EXPECT_EQ(Loading::isLoading(), confirmation);
        // The clock is moved in two steps around the time-out: at 16 seconds the indicator must
        // still be up, and at 18 it must be gone.
        loop().advance(16 * 1000);
        EXPECT_EQ(Loading::isLoading(), confirmation) << "still within the usual wait";
        loop().advance(2 * 1000);
        EXPECT_FALSE(Loading::isLoading());
        // The time-out notice belongs to the indicator. The card page took its indicator down on
        // closing, so no such notice is expected there.
        if (confirmation) {
            EXPECT_EQ(lastNotice(), Loading::TIME_OUT_NOTICE);
        }
        // Compared as text, with the expected order parsed and written the same way, so spacing in
        // the constant makes no difference.
        EXPECT_EQ(runtime::JSON::stringify(vip().chongzhiData), runtime::JSON::stringify(runtime::JSON::parse(kPagesOrder)));
        // Lets the hanging request end before the next round puts a new one on the same path.
        server.release();
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
}
