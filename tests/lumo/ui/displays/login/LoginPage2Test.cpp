/*
 * Tests the login page "00" in its forms: the own-account form with its registration mode, the
 * store login, and the server list that replaces the form. Pages talk to a local game server whose
 * replies a test sets before it taps, and the test then waits for the request or the notice that
 * follows. The channel in platformFlag decides which form gets built, so a test that needs another
 * channel has to build the page again through reopenOn. Placeholders are separate text fields laid
 * over the inputs, so an input's text stays empty while its hint shows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/SecureStore.h"
#include "runtime/JSON.h"
#include "runtime/storesdk/StoreSdk.h"
#include "support/GameServerFixture.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace {

using lumo::ui::displays::login::LoginPage2;
using platforms::PlatformConstants;

class LoginPage2Test : public entry_test::EntryPageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and channelUrl is set after it, so that the requests
        // the tests trigger reach the local server.
        EntryPageTest::SetUp();
        RequestConfig::channelUrl = server.baseUrl();
    }
    void TearDown() override
    {
        EntryPageTest::TearDown();
        // platformFlag is static and outlives the test; a channel left in it would decide which
        // form the next test in this process gets.
        PlatformConstants::platformFlag = 0;
    }
    // The login page built again on a channel.
    runtime::Ref<LoginPage2> reopenOn(int32_t channel)
    {
        // The flag changes and the config is reset before a page is opened, because the page picks
        // its form while it is being built. Opening "0003" in between makes "00" a real page
        // change, so the caller gets a newly built page and not the one already showing.
        PlatformConstants::platformFlag = channel;
        platforms::PlatformConfig::reset();
        EXPECT_TRUE(openPage("0003"));
        EXPECT_TRUE(openPage("00"));
        return page<LoginPage2>();
    }
    runtime::Ref<LoginPage2> ownForm()
    {
        // Takes the page that is already showing instead of opening one, so it fits tests that
        // stay on the fixture's starting channel.
        auto login = page<LoginPage2>();
        frames(8); // the stored values come 100 ms later
        return login;
    }
    void fill(LoginPage2& login, const std::string& account, const std::string& password)
    {
        login.nameInput()->setText(account);
        login.passwordInput()->setText(password);
    }
    testing_support::GameServerFixture server;
};

TEST_F(LoginPage2Test, TheFormIsCheckedInOrderAndOnlyTheFirstFailureShows)
{
    auto login = ownForm();
    ASSERT_TRUE(login->nameInput());
    struct Case {
        std::string account, password, notice;
    } cases[] = {
        { "", "", "请输入您的用户名" },
        { "abcde", "", "用户名的长度不能小于6位" },
        { std::string(31, 'a'), "123456", "用户名的长度不能超过30位" },
        { "abcdef", "", "请输入您的密码" },
        { "abcdef", "12345", "密码的长度不能小于6位" },
        { "abcdef", std::string(21, 'x'), "密码的长度不能超过20位" },
        { "船长船长船", "123456", "用户名的长度不能小于6位" },
    };
    // Lengths count characters, not bytes: "船长船长船" takes 15 bytes in UTF-8 but has five
    // characters, so it is too short. The name is judged before the password, which is why two
    // empty fields give only the notice about the name.
    for (const Case& c : cases) {
        fill(*login, c.account, c.password);
        // Comparing the count before and after shows that exactly one notice was added;
        // lastNotice() alone would miss an extra one shown ahead of it.
        size_t before = notices().size();
        EXPECT_FALSE(login->validateInput()) << c.account;
        ASSERT_EQ(notices().size(), before + 1);
        EXPECT_EQ(lastNotice(), c.notice) << c.account << " / " << c.password;
    }
    // The limits are inclusive: 6 and 30 characters pass for the name, 6 and 20 for the password.
    // The mixed name has seven characters including its space, and the six-character Chinese
    // password passes too.
    for (auto [account, password] : { std::pair<std::string, std::string> { "abcdef", "123456" },
             { std::string(30, 'a'), std::string(20, 'x') }, { "1 个船长船长", "密码密码密码" } }) {
        fill(*login, account, password);
        EXPECT_TRUE(login->validateInput()) << account;
    }
}

TEST_F(LoginPage2Test, LoggingInKeepsTheAccountInTheFileAndThePasswordOnlyInTheSecureStore)
{
    // The server refuses the login, so the page stays open and its fields can still be read. The
    // entries are stored all the same, which shows that storing does not wait for a successful
    // login.
    server.replyText(R"({"err":1,"msg":"密码错误"})", 200, "/auth.php");
    auto login = ownForm();
    fill(*login, "captain1", "secret77");
    tapOn(*login->loginBtn());
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("auth.php").empty(); }));
    auto sent = server.requestsTo("auth.php").front();
    EXPECT_EQ(sent.formValue("param1"), "captain1");
    EXPECT_EQ(sent.formValue("param2"), "secret77");
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "密码错误"; }));
    EXPECT_EQ(page<LoginPage2>(), login);
    EXPECT_EQ(login->nameInput()->text(), "captain1");
    std::ifstream in(dir / "localParams.json");
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without this check, a missing or empty file would let the search for the password below pass
    // without proving anything.
    ASSERT_FALSE(stored.empty());
    EXPECT_NE(stored.find("captain1"), std::string::npos);
    EXPECT_EQ(stored.find("secret77"), std::string::npos);
    auto secret = runtime::SecureStore::getItem("password");
    ASSERT_TRUE(secret);
    EXPECT_EQ(secret->toString(), "secret77");
}

TEST_F(LoginPage2Test, StoredValuesFillTheFormAndPlaceholdersShowForMissingOnes)
{
    // Only the account is stored, so after the delay its hint is gone while the empty password
    // field still shows one. Before the frames run, the name is still empty.
    lumo::common::LocalParams::getInstance().writeString("account", "stored1", true);
    auto login = reopenOn(0);
    EXPECT_TRUE(login->nameInput()->text().empty());
    frames(8);
    EXPECT_EQ(login->nameInput()->text(), "stored1");
    EXPECT_FALSE(login->namePrompt()->visible());
    EXPECT_TRUE(login->passwordInput()->text().empty());
    EXPECT_TRUE(login->passwordPrompt()->visible());
}

TEST_F(LoginPage2Test, RegistrationModeShowsThePersonFieldsAndSendsThem)
{
    server.replyText("1", 200, "/reg.php");
    auto login = ownForm();
    tapOn(*login->registerBtn());
    EXPECT_FALSE(login->loginBtn()->visible());
    EXPECT_FALSE(login->forgetBtn()->visible());
    EXPECT_TRUE(login->submitBtn()->visible());
    EXPECT_TRUE(login->personNameInput()->visible());
    // The comparisons fix the order from top to bottom: account, password, person name, person
    // code.
    EXPECT_LT(login->nameInput()->y(), login->passwordInput()->y());
    EXPECT_LT(login->passwordInput()->y(), login->personNameInput()->y());
    EXPECT_LT(login->personNameInput()->y(), login->personCodeInput()->y());
    fill(*login, "newcap01", "pass01");
    login->personNameInput()->setText("张三");
    login->personCodeInput()->setText("110101");
    tapOn(*login->submitBtn());
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("reg.php").empty(); }));
    auto sent = server.requestsTo("reg.php").front();
    EXPECT_EQ(sent.formValue("account_name"), "newcap01");
    EXPECT_EQ(sent.formValue("fullname"), "张三");
    EXPECT_EQ(sent.formValue("cardid"), "110101");
    // Code 1: the account is taken.
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "账号已经存在" && !Loading::isLoading(); })) << lastNotice();
    EXPECT_TRUE(login->submitBtn()->visible());
    tapOn(*login->returnBtn());
    EXPECT_TRUE(login->loginBtn()->visible());
    EXPECT_FALSE(login->personNameInput()->visible());
}

// A hint hidden while a mode moved its field shows again on the field, not where the field
// stood in the other mode.
TEST_F(LoginPage2Test, AHintShownAfterAModeChangeStandsOnItsField)
{
    auto login = ownForm();
    const double rh = lumo::common::Constants::RationScreenHeight;
    auto onItsField = [&](const char* what, engine::text::TextField& hint, toolkit::controls::TextInput& field) {
        SCOPED_TRACE(what);
        // The hint starts 15 scaled units below the top of its input, so the two must move
        // together when the mode changes.
        EXPECT_DOUBLE_EQ(hint.y(), field.y() + 15 * rh);
        // The bottom edge of the forget button touches the top edge of the name field in both
        // modes.
        EXPECT_DOUBLE_EQ(login->forgetBtn()->y(), login->nameInput()->y() - login->forgetBtn()->height());
        // Inside the field it stands for, box and letters: not past its end, not on the buttons.
        const auto letters = hint.textBounds();
        EXPECT_GE(hint.x(), field.x());
        EXPECT_LE(hint.x() + hint.width(), field.x() + field.width());
        EXPECT_LE(hint.y() + hint.height(), field.y() + field.height());
        EXPECT_LE(hint.x() + letters.right(), field.x() + field.width());
        EXPECT_LE(hint.y() + letters.bottom(), field.y() + field.height());
        EXPECT_LT(hint.y() + letters.bottom(), login->loginBtn()->y()) << "clear of the buttons";
    };
    tapOn(*login->registerBtn());
    login->nameInput()->setText("typed01");
    // Leaving the field with text in it hides the name hint. It then stays hidden while the return
    // button moves the field, which is the situation this test is about.
    login->nameInput()->dispatchEventWith(toolkit::core::ToolkitEventType::FOCUS_OUT);
    ASSERT_FALSE(login->namePrompt()->visible());
    onItsField("register", *login->passwordPrompt(), *login->passwordInput());

    tapOn(*login->returnBtn());
    frames(2); // the stored (empty) account comes back a frame later, and its hint with it
    ASSERT_TRUE(login->namePrompt()->visible());
    onItsField("account", *login->namePrompt(), *login->nameInput());
    onItsField("password", *login->passwordPrompt(), *login->passwordInput());
}

TEST_F(LoginPage2Test, TheForgottenPasswordButtonNeedsAnAccount)
{
    auto login = ownForm();
    login->nameInput()->setText("");
    tapOn(*login->forgetBtn());
    // A request would bring up the loading screen, so its absence shows that the tap ended at the
    // empty account.
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(LoginPage2Test, TheServerListReplacesTheFormInEitherMode)
{
    auto login = ownForm();
    // Registration mode is entered first so that its extra fields exist when the list arrives; the
    // getters must give null afterwards for these as well as for the login fields.
    tapOn(*login->registerBtn());
    login->showChanelView(runtime::JSON::parse(R"({"last_login":1,"logined":[1],"servers":{"1":{"name":"S1","base":"http://x/"}}})"));
    ASSERT_TRUE(login->channelPanel());
    EXPECT_FALSE(login->nameInput());
    EXPECT_FALSE(login->personNameInput());
    EXPECT_FALSE(login->forgetBtn());
    EXPECT_FALSE(login->switchBtn());
    // The expected position works out at x = 15.5 and y = 357, with 0.01 allowed for rounding.
    EXPECT_NEAR(login->channelPanel()->x(), (640 - 609) / 2.0, 0.01);
    EXPECT_NEAR(login->channelPanel()->y(), 960 - 573 - 30, 0.01);
}

// The road by channel: the own form on the own-account channels, the store login elsewhere.
TEST_F(LoginPage2Test, TheRoadFollowsTheChannel)
{
    struct Case {
        int32_t channel;
        bool ownForm;
    } cases[] = { { 0, true }, { 41, true }, { 500, true }, { 1000, true }, { 1503, true }, { 9002, true }, { 1001, false }, { -1, false },
        { 7, false } };
    // The own form belongs to particular channels, not to a range: 1000 and 1503 have it, while
    // 1001 between them does not. A null nameInput marks the store login.
    for (const Case& c : cases) {
        auto login = reopenOn(c.channel);
        ASSERT_TRUE(login) << c.channel;
        EXPECT_EQ(login->nameInput() != nullptr, c.ownForm) << c.channel;
    }
}

TEST_F(LoginPage2Test, AStoreLoginPassesItsValuesAndTapsReopenItAtMostOnceInThreeSeconds)
{
    auto login = reopenOn(7);
    // The bridge never reported its start: nothing but background and logo, taps ignored.
    EXPECT_FALSE(login->isTouchToLoginEnabled);
    EXPECT_FALSE(login->nameInput());
    // Stands in for the bridge reporting its start; from here on a tap can open the store login.
    login->platformInitCompleteCallback();
    EXPECT_TRUE(login->isTouchToLoginEnabled);
    tap(300, 300);
    EXPECT_FALSE(login->isTouchToLoginEnabled);
    // The second tap comes 2900 ms after the first and must not start the wait again. If it did,
    // touch would return only after about 5900 ms, but it is back at 3100.
    loop().advance(2900);
    tap(300, 300);
    EXPECT_FALSE(login->isTouchToLoginEnabled);
    loop().advance(200);
    EXPECT_TRUE(login->isTouchToLoginEnabled);

    runtime::ValueArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back(runtime::Value("v" + std::to_string(i)));
    login->loginCallback(twelve);
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("auth.php").empty(); }));
    auto form = server.requestsTo("auth.php").front().form;
    // Twelve values go in, but the form carries two fields, the second holding "v1"; the other
    // values must not turn into fields of their own.
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[1].second, "v1");
    // After the store login, taps are no longer taken.
    loop().advance(3100);
    EXPECT_FALSE(login->isTouchToLoginEnabled);
}

}

namespace {

TEST_F(LoginPage2Test, GoldenOfTheRegistrationMode)
{
    auto login = ownForm();
    tapOn(*login->registerBtn());
    expectGolden("registration");
}

}

namespace {

// Each placeholder shows its whole text inside its field: a hint cut to its first line loses
// the end of the rule it states.
TEST_F(LoginPage2Test, PlaceholdersShowTheirWholeText)
{
    auto login = ownForm();
    ASSERT_TRUE(login);
    // The getters return references to the page's own handles, so their addresses can be put in a
    // list. Each handle is checked for null before it is used.
    for (const auto* prompt : { &login->namePrompt(), &login->passwordPrompt() }) {
        ASSERT_TRUE(*prompt);
        auto& field = **prompt;
        SCOPED_TRACE(field.text());
        // The bounds are in the hint's own coordinates, so they compare directly with its width
        // and height.
        auto text = field.textBounds();
        EXPECT_LE(text.right(), field.width());
        EXPECT_LE(text.bottom(), field.height());
    }
}

}
