/*
 * Checks the page "0001" on which a player changes the password: the order in which entries are
 * refused, what each field accepts, when the new password is stored, and where the page leads
 * next. Entries are filled in and submitted by a tap, and the tests then look at the notice, the
 * requests at the local server and the secure store. The required mark "必填" is the field's own
 * text, shown red and unmasked, so a field holding it counts as empty. Both a successful change
 * and the return button end at page "0108".
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/ModifyPasswardPage.h"
#include "AccountPagesTest.h"

namespace {

using lumo::ui::displays::login::FormFactory;
using lumo::ui::displays::login::ModifyPasswardPage;

class ModifyPasswardPageTest : public entry_test::AccountPagesTest {
protected:
    // Uses EXPECT because a fatal ASSERT is allowed only in functions returning void. The callers
    // therefore test the reference again before they use it.
    runtime::Ref<ModifyPasswardPage> openForm()
    {
        auto form = open<ModifyPasswardPage>("0001");
        EXPECT_TRUE(form);
        return form;
    }
    void fill(ModifyPasswardPage& form, const std::string& old, const std::string& fresh, const std::string& again)
    {
        form.oldPWInput()->setText(old);
        form.newPWInput()->setText(fresh);
        form.checkPWInput()->setText(again);
    }
};

TEST_F(ModifyPasswardPageTest, EntriesAreCheckedInOrderAndNothingIsSentOnAFailure)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    for (auto* input : { &form->oldPWInput(), &form->newPWInput(), &form->checkPWInput() }) {
        EXPECT_EQ((*input)->text(), "必填");
        EXPECT_FALSE(masked(**input));
        EXPECT_EQ(colour(**input), 0xFF0000u);
    }
    struct Case {
        std::string old, fresh, again, notice;
    } cases[] = {
        { "必填", "必填", "必填", "请输入您的旧密码" },
        { "", "abc", "abc", "请输入您的旧密码" },
        { "old1", "必填", "abc", "请输入您的新密码" },
        { "old1", "abc", "", "请确认您的密码" },
        { "old1", "abc", "abd", "两次输入的密码不匹配" },
    };
    // The fields are judged from top to bottom, so three untouched fields give only the notice
    // about the old password. The two new entries are compared last: "abc" and "abd" reach that
    // step because no field is empty.
    for (const Case& c : cases) {
        fill(*form, c.old, c.fresh, c.again);
        tapOn(*form->submitButton());
        EXPECT_EQ(lastNotice(), c.notice) << c.old << "/" << c.fresh << "/" << c.again;
        // A refused tap leaves the entries alone, so the player can correct one of them without
        // typing the rest again.
        EXPECT_EQ(form->newPWInput()->text(), c.fresh);
    }
    // A request sent by mistake would need some time to arrive; without these frames the list
    // could be empty merely because it was read too soon.
    frames(10);
    EXPECT_TRUE(server.requestsTo("change_pass.php").empty());
}

// The new password reaches the secure store only once the account service took it; a refused
// change keeps the old one, the page and its fields.
TEST_F(ModifyPasswardPageTest, TheNewPasswordIsStoredOnlyWhenTheChangeSucceeded)
{
    // Both values are stored before the page opens: the account is displayed on it, and the
    // password gives the refused change something to leave untouched.
    FormFactory::storeAccount("tester");
    FormFactory::storePassword("tester-pass");
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->accountText()->text(), "tester");

    fill(*form, "wrong-old", "fresh99", "fresh99");
    tapOn(*form->submitButton());
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "密码错误"; }));
    EXPECT_EQ(securePassword(), "tester-pass");
    EXPECT_EQ(ui()->nowPageIndex(), "0001");
    EXPECT_EQ(form->oldPWInput()->text(), "wrong-old");

    fill(*form, "tester-pass", "fresh99", "fresh99");
    tapOn(*form->submitButton());
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0108"; }));
    // The refused attempt was sent too, so the successful request is the last in the list and not
    // the first.
    auto sent = server.requestsTo("change_pass.php").back();
    EXPECT_EQ(sent.formValue("account_name"), "tester");
    EXPECT_EQ(sent.formValue("old_pass"), "tester-pass");
    EXPECT_EQ(sent.formValue("new_pass"), "fresh99");
    EXPECT_EQ(securePassword(), "fresh99");
    EXPECT_EQ(storedFile().find("fresh99"), std::string::npos);
    // The server's log must not contain the new password either, although the request carried it
    // as new_pass.
    for (auto& line : server.server().logLines())
        EXPECT_EQ(line.find("fresh99"), std::string::npos) << line;
}

TEST_F(ModifyPasswardPageTest, NewFieldsTakeLettersAndDigitsTheOldOneWhatLoginTakesAndEmptyShowsThePlaceholderRed)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    auto& old = *form->oldPWInput();
    // The fixture accounts sign in with passwords such as "veteran-pass".
    typeInto(old, "veteran-pass");
    EXPECT_EQ(old.text(), "veteran-pass");
    EXPECT_TRUE(masked(old));
    EXPECT_EQ(colour(old), 0x000000u);
    // Emptied before the focus moves on, because the placeholder comes back on leaving an empty
    // field; the colour then goes from black to red and the mask is lifted.
    old.setText("");
    // "enter" walks old → new → again; on the last field the keyboard closes.
    old.dispatchEventWith("enter");
    frames(8);
    EXPECT_EQ(old.text(), "必填");
    EXPECT_FALSE(masked(old));
    EXPECT_EQ(colour(old), 0xFF0000u);
    form->newPWInput()->dispatchEventWith("enter");
    frames(2);
    EXPECT_TRUE(runtime::text::TextInput::active());
    form->checkPWInput()->dispatchEventWith("enter");
    frames(2);
    EXPECT_FALSE(runtime::text::TextInput::active());
    // "enter" on the last field closes the keyboard without submitting the form.
    EXPECT_TRUE(server.requestsTo("change_pass.php").empty());
    for (auto* fresh : { form->newPWInput().get(), form->checkPWInput().get() }) {
        // The new fields drop "!", "-", "[", "]" and "é", leaving "abc1". The hyphen that the old
        // field accepted above is refused here.
        typeInto(*fresh, "ab!c-[1]é");
        EXPECT_EQ(fresh->text(), "abc1");
    }
}

TEST_F(ModifyPasswardPageTest, ReturnLeadsToTheSettingsPage)
{
    // Another page is opened first, so a return button that simply went back one page would land
    // on "0003" and fail the test.
    EXPECT_TRUE(openPage("0003"));
    auto form = openForm();
    ASSERT_TRUE(form);
    tapOn(*form->returnButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0108"; }));
}

}

namespace {

TEST_F(ModifyPasswardPageTest, Golden)
{
    // The account is part of the picture, so it is stored before the page opens.
    FormFactory::storeAccount("tester");
    ASSERT_TRUE(openForm());
    expectGolden("0001");
}

}

namespace {

// The title sits in the middle of the title bar and the return button near its left end: the
// player reads the title, not a button laid over it.
TEST_F(ModifyPasswardPageTest, TheReturnButtonLeavesTheTitleInSight)
{
    auto form = openForm();
    ASSERT_TRUE(form && form->returnButton());
    frames(2);
    // The bounds are taken in stage coordinates, because the title's position is worked out from
    // the stage width and the two are compared directly.
    auto button = form->returnButton()->getBounds(engine->stage().get());
    const double titleX = lumo::common::Constants::StageWidth() / 2;
    EXPECT_FALSE(titleX >= button.x && titleX <= button.x + button.width)
        << "the button spans " << button.x << " to " << button.x + button.width << " over the title at " << titleX;
}

}
