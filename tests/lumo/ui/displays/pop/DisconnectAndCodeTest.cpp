// The disconnect dialog from the game client's lost connection, and the code input dialogs
// with the gift-code road through the charge script.

#include "engine/text/TextField.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "lumo/ui/displays/pop/CDKeyWindow.h"
#include "lumo/ui/displays/pop/DisconnectPop.h"
#include "lumo/ui/displays/pop/InvitationCodeWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "runtime/JSON.h"
#include "runtime/desktop/NativeApplication.h"
#include "support/PageTestSamplePage.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::CDKeyResult;
using lumo::ui::displays::pop::CDKeyWindow;
using lumo::ui::displays::pop::CodeInputWindow;
using lumo::ui::displays::pop::DisconnectPop;
using lumo::ui::displays::pop::InvitationCodeWindow;
using lumo::ui::displays::pop::NoticePopWindow;

namespace {

// Drives the disconnect dialog and the two code dialogs as a player would, by taps, and judges
// them by the pop-ups left open, the notices, the current page and the requests the fixture's
// server received. A loss is raised directly on the game client; the first four lead back to
// login, while the fifth advises leaving. Codes are put into the input and confirmed with its
// button: a gift code goes to the charge script, an invitation code to the game server, so only
// the latter needs a connection first. Server requests and notices pile up within a test, so the
// cases compare counts or look at the last entry.
class DialogsDisconnect : public dialog_test::DialogTest {
protected:
    runtime::Ref<DisconnectPop> loseConnection()
    {
        lumo::game::GameClient::inst().onConnectionLost(false);
        return waitForPopUp<DisconnectPop>();
    }
};

class DialogsCode : public dialog_test::DialogTest {
protected:
    // The pop-up is looked up by class after being added, so a caller gets it once its atlas is
    // loaded and the indicator is gone. The result can be null, hence the ASSERT_TRUE after each
    // call.
    template <class T>
    runtime::Ref<T> open()
    {
        auto window = runtime::make<T>();
        VQPopUpManager::addPopUp(window, true);
        return waitForPopUp<T>();
    }
    // The text is set straight on the input, as a paste would be, so characters outside the
    // restriction do get in and the dialog itself has to drop them.
    void enter(CodeInputWindow& window, const std::string& code)
    {
        window.input()->setText(code);
        tapOn(*window.okButton());
    }
    std::vector<testing_support::GameServerFixture::Request> giftPosts() const { return server.requestsTo("/activate.php"); }
};

}

// The order matters: a page, battle music and an open question are set up first, so that the loss
// has something to replace. The reconnect is then seen from the server's side.
TEST_F(DialogsDisconnect, TheFirstLossClearsOtherDialogsAndItsButtonGoesBackToLoginAndReconnects)
{
    registerPage<testing_support::SamplePage>("77");
    ASSERT_TRUE(openPage("77"));
    lumo::common::mp3::MP3Player::getInstance().playMp3("battle", true);
    // Counts calls of the question's callback. It must stay 0 to the end: clearing the dialog is
    // not the same as answering it.
    int answered = 0;
    auto question = hub()->addPopNoticeWindow("提示", "?", [&] { ++answered; }, 0);
    auto window = loseConnection();
    ASSERT_TRUE(window);
    // The count is a static member of the class, so this 1, like the 5 in the fifth-loss case,
    // holds only when it starts the test at zero.
    EXPECT_EQ(DisconnectPop::disconnectedTimes, 1);
    EXPECT_FALSE(VQPopUpManager::isPopUp(question.get()));
    EXPECT_EQ(popUpCount(), 1u);
    EXPECT_EQ(lumo::common::mp3::MP3Player::getInstance().mp3Name(), "bg");
    EXPECT_EQ(window->titleField()->text(), "网络连接中断");
    EXPECT_EQ(window->descField()->text(), "网络不给力，连接中断，请重新登录！");
    expectGolden(*window->background(), "DisconnectPop");

    tapOn(*window->okButton());
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(popUpCount(), 0u);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00" && !Loading::isLoading(); }));
    // Auto-connect is on: the client logs in to the same server again.
    EXPECT_TRUE(waitFor([&] { return !server.requestsTo("cmd.php").empty(); }));
    // Module 2 is the login, and it has to be the first command on the new connection.
    EXPECT_EQ(server.requestsTo("cmd.php").front().queryValue("moduleId"), "2");
}

TEST_F(DialogsDisconnect, WithoutAutoConnectTheButtonOnlyReturnsToLogin)
{
    // Set before the loss, so it is already in force when the button is pressed.
    lumo::game::GameClient::inst().isAutoConnected = false;
    auto window = loseConnection();
    ASSERT_TRUE(window);
    tapOn(*window->okButton());
    // There is no event to wait for when nothing should be sent, so a few frames are run to let a
    // wrong login attempt show itself.
    frames(5);
    EXPECT_EQ(ui()->nowPageIndex(), "00");
    EXPECT_TRUE(server.requestsTo("cmd.php").empty());
}

TEST_F(DialogsDisconnect, FromTheFifthLossTheButtonAdvisesLeavingInstead)
{
    registerPage<testing_support::SamplePage>("77");
    ASSERT_TRUE(openPage("77"));
    // These four are closed with closeWindow() rather than their button, so the page stays "77"
    // while the count climbs. Closing each one also keeps the next lookup by class from finding an
    // older dialog.
    for (int i = 1; i <= 4; ++i) {
        auto window = loseConnection();
        ASSERT_TRUE(window);
        window->closeWindow();
    }
    auto fifth = loseConnection();
    ASSERT_TRUE(fifth);
    EXPECT_EQ(DisconnectPop::disconnectedTimes, 5);
    tapOn(*fifth->okButton());
    auto advice = waitForPopUp<NoticePopWindow>();
    ASSERT_TRUE(advice);
    EXPECT_FALSE(VQPopUpManager::isPopUp(fifth.get()));
    EXPECT_EQ(advice->title(), "温馨提示");
    EXPECT_EQ(advice->desc(), "亲，重新连接多次失败，建议离开游戏，然后片刻再继续游戏");
    EXPECT_EQ(advice->type(), 1);
    // Still the page opened at the start: from the fifth loss on, the button does not go back to
    // login "00".
    EXPECT_EQ(ui()->nowPageIndex(), "77");
    tapOn(*advice->okButton());
    EXPECT_TRUE(runtime::desktop::NativeApplication::nativeApplication()->exitRequested());
}

TEST_F(DialogsCode, TheEntryKeepsLettersAndDigitsAndTheLengthIsChecked)
{
    // Held, so the dialog is still up when the post is seen, whatever the machine's speed.
    server.replyHang("/activate.php");
    // Hyphen, space, underscore, tab and the Chinese characters all go; the case of the letters is
    // kept.
    EXPECT_EQ(CodeInputWindow::restricted("ab-C 9_中文\tZ"), "abC9Z");
    auto window = open<CDKeyWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "兑换礼包");
    EXPECT_EQ(window->label()->text(), "请输入兑换码：");
    EXPECT_EQ(window->input()->textEditorProperties()->getProperty("restrict").toString(), "[A-Za-z0-9]");
    expectGolden(*window->background(), "CDKeyWindow");

    struct Case {
        std::string typed;
        const char* notice;
    };
    // The checks run on the filtered text. "-_ 中" filters to nothing and is refused as empty, 65
    // letters are one too many, and 64 letters plus two Chinese characters come down to 64 and
    // pass. A null notice marks the accepted entry.
    const Case refused[] = {
        { "", "输入兑换码不能为空!" },
        { "-_ 中", "输入兑换码不能为空!" },
        { std::string(65, 'a'), "兑换码长度过长!" },
        { std::string(64, 'a') + "中文", nullptr },
    };
    // The first two refusals give the same text, so comparing the last notice alone would not show
    // that the second one was raised. The total has to grow by one each time.
    size_t expectedNotices = 0;
    for (auto& c : refused) {
        enter(*window, c.typed);
        // The accepted entry raises no notice; its post arrives later and is checked after the
        // loop.
        if (!c.notice)
            continue;
        ++expectedNotices;
        ASSERT_EQ(notices().size(), expectedNotices) << c.typed;
        EXPECT_EQ(notices().back(), c.notice);
        EXPECT_TRUE(VQPopUpManager::isPopUp(window.get()));
    }
    // The last case: 64 letters after the pasted characters were dropped.
    ASSERT_TRUE(waitFor([&] { return giftPosts().size() == 1; }));
    EXPECT_EQ(giftPosts().front().formValue("code"), std::string(64, 'a'));
    EXPECT_TRUE(VQPopUpManager::isPopUp(window.get()));
}

TEST_F(DialogsCode, OneGiftCodeIsCheckedAtATimeAndARefusalKeepsTheDialog)
{
    server.replyHang("/activate.php");
    // The player id and the channel are set before the code is entered, because they travel in the
    // post as account and server_id.
    hub()->data()->playerId = 4321;
    lumo::common::Constants::Config_Channel = 7;
    auto window = open<CDKeyWindow>();
    ASSERT_TRUE(window);
    enter(*window, "ABC123");
    ASSERT_TRUE(waitFor([&] { return giftPosts().size() == 1; }));
    auto post = giftPosts().front();
    EXPECT_EQ(post.formValue("account"), "4321");
    EXPECT_EQ(post.formValue("server_id"), "7");
    EXPECT_EQ(post.formValue("code"), "ABC123");
    EXPECT_TRUE(hub()->data()->vipData->cdKeyInFlight());
    enter(*window, "ABC123");
    // The first check is still hanging, so the second press has to be dropped. Ten frames give a
    // second post time to appear if it were not.
    frames(10);
    EXPECT_EQ(giftPosts().size(), 1u);
    // Answers the hanging request, which ends the check and lets the next code through.
    server.release();
    ASSERT_TRUE(waitFor([&] { return !hub()->data()->vipData->cdKeyInFlight(); }));
    // The hung request was answered "[]": a reply the client does not know.
    EXPECT_EQ(notices().back(), "领取物品未知:[]");

    struct Case {
        const char* reply;
        const char* notice;
    };
    // Only 1 to 4 have messages of their own. Any other reply here, a small number like 5 or an
    // item-like 22010001, ends in the unknown notice with the reply appended.
    const Case replies[] = {
        { "1", "兑换码错误" },
        { "2", "兑换码已经被使用过" },
        { "3", "已经领取过此类型的礼包，第二次领取" },
        { "4", "系统错误，请稍后再兑换" },
        { "5", "领取物品未知:5" },
        { "22010001", "领取物品未知:22010001" },
    };
    for (auto& c : replies) {
        server.replyText(c.reply, 200, "/activate.php");
        // The wait needs both conditions. The in-flight flag is also false before the post leaves,
        // so without the raised count the wait could end at once and read the previous notice.
        size_t before = giftPosts().size();
        enter(*window, "ABC123");
        ASSERT_TRUE(waitFor([&] { return giftPosts().size() == before + 1 && !hub()->data()->vipData->cdKeyInFlight(); }));
        EXPECT_EQ(notices().back(), c.notice) << c.reply;
        EXPECT_TRUE(VQPopUpManager::isPopUp(window.get()));
    }
    // With status 500 the body is not shown: the notice is the fixed failure text, without "oops".
    server.replyText("oops", 500, "/activate.php");
    size_t before = giftPosts().size();
    enter(*window, "ABC123");
    ASSERT_TRUE(waitFor([&] { return giftPosts().size() == before + 1 && !hub()->data()->vipData->cdKeyInFlight(); }));
    EXPECT_EQ(notices().back(), "兑换失败");
}

TEST_F(DialogsCode, AGiftPackReplyLeavesOnlyTheResultWhoseButtonOpensTheBag)
{
    // An unrelated notice is left open to prove that a successful exchange clears every other
    // dialog, not just the code window.
    auto other = hub()->addPopNoticeWindow("t", "d", nullptr, 0);
    auto window = open<CDKeyWindow>();
    ASSERT_TRUE(window);
    // The world's gift-code script names a gift pack.
    enter(*window, "GIFT");
    auto result = waitForPopUp<CDKeyResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(popUpCount(), 1u);
    EXPECT_FALSE(VQPopUpManager::isPopUp(other.get()));
    EXPECT_EQ(result->titleField()->text(), "兑换成功");
    EXPECT_EQ(result->descField()->text(), "船长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看");
    expectGolden(*result->background(), "CDKeyResult");
    tapOn(*result->okButton());
    EXPECT_EQ(popUpCount(), 0u);
    // The result's button leads to the page its text names, the bag.
    EXPECT_EQ(ui()->nowPageIndex(), "0105");
}

TEST_F(DialogsCode, TheInvitationCodeGoesToTheRechargeEventModuleAndTheDialogCloses)
{
    // Unlike the gift code, this one is a game command, so the client must be logged in before the
    // dialog sends it.
    connect();
    auto window = open<InvitationCodeWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "邀请码");
    EXPECT_EQ(window->label()->text(), "请输入邀请您的对方邀请码：");
    expectGolden(*window->background(), "InvitationCodeWindow");
    enter(*window, "");
    EXPECT_EQ(notices().back(), "输入邀请码不能为空!");
    enter(*window, std::string(65, '7'));
    EXPECT_EQ(notices().back(), "邀请码长度过长!");
    enter(*window, "Friend42");
    // The dialog closes on sending and does not wait for the reply, unlike the gift-code window,
    // which stays through a refusal.
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    // Exactly one request also proves that the empty and the 65-character entries were refused
    // without sending anything.
    ASSERT_TRUE(waitFor([&] { return gameRequests().size() == 1; }));
    EXPECT_EQ(gameRequests().front(), (std::pair<int, int>(28, 33)));
    auto request = server.requestsTo("cmd.php").back();
    EXPECT_EQ(runtime::JSON::parse(request.formValue("data"))["invid"].toString(), "Friend42");

    auto closing = open<InvitationCodeWindow>();
    ASSERT_TRUE(closing);
    tapOn(*closing->exitButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(closing.get()));
}
