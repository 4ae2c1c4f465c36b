#include <gtest/gtest.h>

#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/RegisterPage.h"
#include "AccountPagesTest.h"

namespace {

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
    EXPECT_EQ(form->oldPWInput()->text(), "");
    EXPECT_TRUE(masked(*form->oldPWInput()));
    type("pa$s1");
    EXPECT_EQ(form->oldPWInput()->text(), "pas1");
    form->oldPWInput()->setText("");
    form->oldPWInput()->dispatchEventWith("enter");
    frames(1);
    EXPECT_EQ(form->oldPWInput()->text(), "");
    frames(8);
    EXPECT_EQ(form->oldPWInput()->text(), "必填");
    EXPECT_FALSE(masked(*form->oldPWInput()));

    form->newPWInput()->dispatchEventWith("enter");
    frames(2);
    type("13a8-00");
    EXPECT_EQ(form->phoneInput()->text(), "13800");
    form->mailInput()->setFocus();
    frames(10);
    EXPECT_EQ(form->phoneInput()->text(), "13800");
}

TEST_F(RegisterPageTest, TheRegisterButtonChangesNothing)
{
    auto form = open<RegisterPage>("0002");
    ASSERT_TRUE(form);
    form->mailInput()->setText("someone");
    size_t before = notices().size();
    tapOn(*form->submitButton());
    frames(10);
    EXPECT_EQ(ui()->nowPageIndex(), "0002");
    EXPECT_EQ(notices().size(), before);
    EXPECT_EQ(form->mailInput()->text(), "someone");
    EXPECT_TRUE(server.requestsTo("reg.php").empty());
}

}

namespace {

TEST_F(RegisterPageTest, Golden)
{
    ASSERT_TRUE(open<RegisterPage>("0002"));
    expectGolden("0002");
}

}
