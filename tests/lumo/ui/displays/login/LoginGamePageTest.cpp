/*
 * Plays through the login page at index "0003" as a player would: stored values appear,
 * placeholders come and go, a tap checks the entries, and the buttons lead to other pages. The
 * fixture opens a page by its index and steps frames; the tests then read the result from the
 * fields, the last notice, the current page index or the stored data. A placeholder here is the
 * field's own text, so it is compared through text(), and on the password field the missing mask
 * tells it from an entry.
 */
#include <gtest/gtest.h>

#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/LoginGamePage.h"
#include "lumo/ui/displays/login/RegisterPage.h"
#include "AccountPagesTest.h"

namespace {

using lumo::ui::displays::login::FormFactory;
using lumo::ui::displays::login::LoginGamePage;
using lumo::ui::displays::login::RegisterPage;

class LoginGamePageTest : public entry_test::AccountPagesTest { };

TEST_F(LoginGamePageTest, StoredValuesFillTheFormThePasswordLaterAndMasked)
{
    FormFactory::storeAccount("captain1");
    FormFactory::storePassword("secret77");
    auto form = open<LoginGamePage>("0003");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->nameInput()->text(), "captain1");
    // The mask has to be on before the password text arrives, so it is checked once without a
    // frame having run and again after eight.
    EXPECT_TRUE(masked(*form->passwordInput()));
    frames(8);
    EXPECT_EQ(form->passwordInput()->text(), "secret77");
    EXPECT_TRUE(masked(*form->passwordInput()));
}

TEST_F(LoginGamePageTest, PlaceholdersShowWhenNothingIsStoredAndComeBackOnAnEmptyField)
{
    auto form = open<LoginGamePage>("0003");
    ASSERT_TRUE(form);
    frames(8);
    EXPECT_EQ(form->nameInput()->text(), "点击输入用户名");
    EXPECT_EQ(form->passwordInput()->text(), "点击输入密码");
    EXPECT_FALSE(masked(*form->passwordInput()));

    form->nameInput()->setFocus();
    frames(2);
    EXPECT_EQ(form->nameInput()->text(), "");
    // "enter" moves on to the password field, which leaves the account empty.
    form->nameInput()->dispatchEventWith("enter");
    frames(2);
    EXPECT_EQ(form->nameInput()->text(), "点击输入用户名");
    EXPECT_TRUE(masked(*form->passwordInput()));
    type("pw");
    frames(8);
    EXPECT_EQ(form->passwordInput()->text(), "pw");
    form->passwordInput()->setText("");
    form->nameInput()->setFocus();
    // One frame after the focus has left, the field is still empty. The placeholder and the lifted
    // mask follow within eight more frames, so a check made too early would see neither.
    frames(1);
    EXPECT_EQ(form->passwordInput()->text(), "");
    frames(8);
    EXPECT_EQ(form->passwordInput()->text(), "点击输入密码");
    EXPECT_FALSE(masked(*form->passwordInput()));
}

TEST_F(LoginGamePageTest, EntriesAreCheckedAndKeptOnlyWhenBothAreGiven)
{
    auto form = open<LoginGamePage>("0003");
    ASSERT_TRUE(form);
    frames(8);
    struct Case {
        std::string account, password, notice;
    } cases[] = {
        { "", "abc", "请输入您的用户名" },
        { "点击输入用户名", "abc", "请输入您的用户名" },
        { "cap", "", "请输入您的密码" },
        { "cap", "点击输入密码", "请输入您的密码" },
    };
    // Placeholder text left in a field counts as no entry: "点击输入用户名" with "abc" gets the same
    // notice as an empty account. One form can serve the four cases because a refused tap keeps
    // the page open and stores nothing.
    for (const Case& c : cases) {
        form->nameInput()->setText(c.account);
        form->passwordInput()->setText(c.password);
        tapOn(*form->loginButton());
        EXPECT_EQ(lastNotice(), c.notice) << c.account << " / " << c.password;
        EXPECT_EQ(ui()->nowPageIndex(), "0003");
        EXPECT_EQ(FormFactory::storedAccount(), "");
    }
    // Any text is taken as typed: the login page applies its own rules.
    form->nameInput()->setText("船长 a&b=c");
    // URL-decoding anywhere on the way would turn "p%20w" into "p w", which the exact comparison
    // below would catch.
    form->passwordInput()->setText("p%20w");
    tapOn(*form->loginButton());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00"; }));
    EXPECT_EQ(FormFactory::storedAccount(), "船长 a&b=c");
    EXPECT_EQ(securePassword(), "p%20w");
    EXPECT_NE(storedFile().find("船长 a&b=c"), std::string::npos);
    EXPECT_EQ(storedFile().find("p%20w"), std::string::npos);
}

TEST_F(LoginGamePageTest, ButtonsLeadToTheirPagesAndTheRegistrationPageLeadsBack)
{
    struct Case {
        // A pointer to the getter, not to a button, since each round opens a new form and must ask
        // that form for its own button.
        const LoginGamePage::Handle<lumo::ui::components::VQButton>& (LoginGamePage::*button)() const;
        const char* code;
    } cases[] = {
        { &LoginGamePage::cancelButton, "00" },
        { &LoginGamePage::createButton, "0002" },
        { &LoginGamePage::modifyButton, "0001" },
    };
    // The page is opened again in each round because the tap before has left it.
    for (const Case& c : cases) {
        auto form = open<LoginGamePage>("0003");
        ASSERT_TRUE(form);
        tapOn(*((*form).*c.button)());
        EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == c.code; })) << c.code;
    }
    auto registration = open<RegisterPage>("0002");
    ASSERT_TRUE(registration);
    tapOn(*registration->topButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0003"; }));
    EXPECT_EQ(FormFactory::storedAccount(), "");
}

}

namespace {

TEST_F(LoginGamePageTest, Golden)
{
    auto form = open<LoginGamePage>("0003");
    ASSERT_TRUE(form);
    frames(8);
    expectGolden("0003");
}

}
