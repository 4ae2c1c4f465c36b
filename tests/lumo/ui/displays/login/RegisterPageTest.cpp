/*
 * Covers the registration page "0002" from typing to the finished account: how the fields filter
 * and mask input, the order of the checks on submit, and what happens when the service refuses or
 * accepts the name. Accepted entries go to the local server as reg.php, are then stored on the
 * client and reappear in the login page's form. As on the password page, "必填" is real field text
 * that the checks treat as empty. The mobile number is optional and has no such mark.
 */
#include <gtest/gtest.h>

#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/RegisterPage.h"
#include "AccountPagesTest.h"

namespace {

using lumo::ui::common::Loading;
using lumo::ui::displays::login::RegisterPage;

class RegisterPageTest : public entry_test::AccountPagesTest { };

TEST_F(RegisterPageTest, PlaceholdersOnTheFirstThreeFieldsPasswordsMaskedWhileTyped)
{
    auto form = open<RegisterPage>("0002");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->mailInput()->text(), "必填");
    EXPECT_EQ(form->oldPWInput()->text(), "必填");
    EXPECT_EQ(form->newPWInput()->text(), "必填");
    EXPECT_EQ(form->phoneInput()->text(), "");

    typeInto(*form->mailInput(), "capt");
    EXPECT_EQ(form->mailInput()->text(), "capt");
    form->mailInput()->setText("");
    // "enter" walks account → password → confirmation → mobile number.
    form->mailInput()->dispatchEventWith("enter");
    frames(2);
    EXPECT_EQ(form->mailInput()->text(), "必填");
    // Receiving the focus clears the placeholder and turns the mask on, so what is typed next is
    // neither appended to "必填" nor readable.
    EXPECT_EQ(form->oldPWInput()->text(), "");
    EXPECT_TRUE(masked(*form->oldPWInput()));
    type("pa$s1");
    // The password field drops the "$" as it is typed.
    EXPECT_EQ(form->oldPWInput()->text(), "pas1");
    form->oldPWInput()->setText("");
    form->oldPWInput()->dispatchEventWith("enter");
    // The placeholder returns with a delay: one frame after the focus has left, the field is still
    // empty, and eight frames later it shows "必填" without a mask.
    frames(1);
    EXPECT_EQ(form->oldPWInput()->text(), "");
    frames(8);
    EXPECT_EQ(form->oldPWInput()->text(), "必填");
    EXPECT_FALSE(masked(*form->oldPWInput()));

    form->newPWInput()->dispatchEventWith("enter");
    frames(2);
    type("13a8-00");
    // Only the digits of "13a8-00" are kept. Five digits are too few for a mobile number, yet
    // leaving the field does not clear them; the length matters only on submit.
    EXPECT_EQ(form->phoneInput()->text(), "13800");
    form->mailInput()->setFocus();
    frames(10);
    EXPECT_EQ(form->phoneInput()->text(), "13800");
}

// The form's rules in order: the first that fails shows its notice and nothing is sent.
TEST_F(RegisterPageTest, TheFormIsCheckedInOrderAndAFailureSendsNothing)
{
    auto form = open<RegisterPage>("0002");
    ASSERT_TRUE(form);
    struct Case {
        const char *account, *password, *again, *mobile, *notice;
    } cases[] = {
        { "必填", "必填", "必填", "", "请输入您的账号" },
        { "", "abc123", "abc123", "", "请输入您的账号" },
        { "capt01", "必填", "必填", "", "请输入您的密码" },
        { "capt01", "abc12", "abc12", "", "密码长度不能小于6位" },
        { "capt01", "abcdefgh12345678x", "abcdefgh12345678x", "", "密码长度不能超过16位" },
        { "capt01", "abc123", "必填", "", "请确认您的密码" },
        { "capt01", "abc123", "abc124", "", "两次输入的密码不匹配" },
        { "capt01", "abc123", "abc123", "12345", "您输入的手机号码有误" },
        { "capt01", "abc123", "abc123", "23800138000", "您输入的手机号码有误" },
    };
    // Passwords may have 6 to 16 characters: "abc12" has 5 and "abcdefgh12345678x" has 17.
    // "23800138000" has the full eleven digits and is still refused, so the mobile check looks at
    // more than the length.
    for (const Case& c : cases) {
        form->mailInput()->setText(c.account);
        form->oldPWInput()->setText(c.password);
        form->newPWInput()->setText(c.again);
        form->phoneInput()->setText(c.mobile);
        tapOn(*form->submitButton());
        frames(2);
        EXPECT_EQ(lastNotice(), c.notice) << c.account << " " << c.password << " " << c.again << " " << c.mobile;
        // The loading screen would be up if the form had gone out, so this backs up the empty
        // request list checked at the end.
        EXPECT_FALSE(Loading::isLoading()) << c.notice;
    }
    EXPECT_EQ(ui()->nowPageIndex(), "0002");
    // The last case's account is still in its field, so a failed check does not clear the form.
    EXPECT_EQ(form->mailInput()->text(), "capt01");
    EXPECT_TRUE(server.requestsTo("reg.php").empty());
}

// A new account goes to the world as typed; the world keeps it, the client stores it (the
// password in the secure store only) and the login page opens filled in. A taken one shows
// the service's text and keeps the form.
TEST_F(RegisterPageTest, ANewAccountIsRegisteredAndTheLoginPageOpensWithIt)
{
    auto form = open<RegisterPage>("0002");
    ASSERT_TRUE(form);
    // The server already knows "tester", so this first attempt is refused. The mobile number is
    // left empty and the form is sent nevertheless.
    form->mailInput()->setText("tester");
    form->oldPWInput()->setText("abcd1234");
    form->newPWInput()->setText("abcd1234");
    tapOn(*form->submitButton());
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "账号已经存在" && !Loading::isLoading(); })) << lastNotice();
    EXPECT_EQ(ui()->nowPageIndex(), "0002");
    EXPECT_EQ(form->mailInput()->text(), "tester");

    // Only the account and the mobile number are set again. The second attempt succeeds with the
    // passwords typed before, which shows that the refusal left them in place.
    form->mailInput()->setText("新船长 01");
    form->phoneInput()->setText("13800138000");
    tapOn(*form->submitButton());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00" && !Loading::isLoading(); }));
    // Two requests have been made by now; the accepted one is the last.
    auto sent = server.requestsTo("reg.php").back();
    EXPECT_EQ(sent.formValue("account_name"), "新船长 01");
    EXPECT_EQ(sent.formValue("account_pass"), "abcd1234");
    EXPECT_EQ(sent.formValue("mobile"), "13800138000");
    EXPECT_EQ(sent.formValue("fullname"), "");
    EXPECT_EQ(server.world().openIdOf("新船长 01"), "own-新船长 01");
    EXPECT_EQ(lumo::ui::displays::login::FormFactory::storedAccount(), "新船长 01");
    EXPECT_EQ(securePassword(), "abcd1234");
    EXPECT_EQ(storedFile().find("abcd1234"), std::string::npos);
    for (auto& line : server.server().logLines())
        EXPECT_EQ(line.find("abcd1234"), std::string::npos) << line;
    // Registering logs nobody in: the login page's form holds the new account for the tap.
    EXPECT_TRUE(server.requestsTo("auth.php").empty());
    auto login = page<lumo::ui::displays::login::LoginPage2>();
    ASSERT_TRUE(login && login->nameInput());
    // The login page fills in stored values a little after it opens, so the test waits for the
    // password before it compares the account.
    ASSERT_TRUE(waitFor([&] { return login->passwordInput()->text() == "abcd1234"; }));
    EXPECT_EQ(login->nameInput()->text(), "新船长 01");
}
}

namespace {

TEST_F(RegisterPageTest, Golden)
{
    ASSERT_TRUE(open<RegisterPage>("0002"));
    expectGolden("0002");
}

}
