/*
 * Follows the settings page from a row to what the row opens: a view in place of the list, a
 * dialog, a web page, another page or the store's user centre. Some tests tap rows on the stage,
 * while others call onTouchItem() with a type, which also reaches types without a row. The
 * addresses of web pages are built from static identifiers and server data, which the tests set
 * first and TearDown() clears. Store tests log out through the SDK and wait for the login page.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "lumo/ui/displays/pop/CDKeyWindow.h"
#include "lumo/ui/displays/pop/InvitationCodeWindow.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "lumo/ui/displays/setting/AboutPage.h"
#include "lumo/ui/displays/setting/HelpPage.h"
#include "runtime/storesdk/StoreSdk.h"
#include "runtime/JSON.h"
#include "toplevel/RequestConfig.h"
#include "SettingFixture.h"

namespace {

using lumo::common::Constants;
using lumo::game::GlobalVars;
using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::URLPopWindow;
using setting_test::PlatformConstants;

class SettingPage : public setting_test::SettingFixture {
protected:
    // The address tests fill these statics; left standing, they would end up in the addresses of
    // later tests.
    void TearDown() override
    {
        RequestConfig::responseData = runtime::Value();
        GlobalVars::openId.clear();
        GlobalVars::serverId.clear();
        GlobalVars::userId.clear();
        SettingFixture::TearDown();
    }
    // Null when no popup of that class is open, so it serves for checks of absence too.
    template <class T>
    runtime::Ref<T> popUp() const
    {
        return VQPopUpManager::getPopUpByClassName<T>();
    }
};

TEST_F(SettingPage, TheWeChatButtonShowsOnTheOwnChannelZeroOnly)
{
    auto settings = openSettings(0);
    ASSERT_TRUE(settings->weixinButton());
    EXPECT_TRUE(settings->weixinButton()->stage());
    // Button and picture are centred together on the stage.
    auto bounds = settings->weixinButton()->getBounds(settings.get());
    EXPECT_GT(bounds.x, 0);
    // Leaves the settings before the channel changes, so that the next openSettings() opens a page
    // made for the new channel.
    ASSERT_TRUE(openPage("01"));
    for (int32_t channel : { 1001, 1503, 500 }) {
        settings = openSettings(channel);
        EXPECT_FALSE(settings->weixinButton()) << channel;
        ASSERT_TRUE(openPage("01"));
    }
}

TEST_F(SettingPage, HelpAndAboutReplaceTheListAndReturnRebuildsItFromTheCurrentSwitches)
{
    switches(false, false, false);
    auto settings = openSettings();
    EXPECT_FALSE(settings->returnButton()->visible());
    auto rowsBefore = rowTypes(*settings);
    EXPECT_EQ(std::count(rowsBefore.begin(), rowsBefore.end(), "invprizeKey"), 0);
    tapOn(*row(*settings, "typeHelp")->background());
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::displays::setting::HelpPage>(settings->content()));
    EXPECT_TRUE(settings->returnButton()->visible());
    // Changed while the help view covers the list, so the new row can only come from a rebuild on
    // return.
    switches(false, true, false);
    tapOn(*settings->returnButton());
    EXPECT_FALSE(settings->returnButton()->visible());
    auto rowsAfter = rowTypes(*settings);
    EXPECT_EQ(std::count(rowsAfter.begin(), rowsAfter.end(), "invprizeKey"), 1);
    // No row lists the about view; the page still shows it when asked.
    settings->onTouchItem("typeAbout");
    auto about = std::dynamic_pointer_cast<lumo::ui::displays::setting::AboutPage>(settings->content());
    ASSERT_TRUE(about);
    EXPECT_EQ(about->contentField()->text(), "1群：" + lumo::ui::displays::setting::AboutPage::supportGroup);
    tapOn(*settings->returnButton());
    EXPECT_FALSE(rowTypes(*settings).empty());
}

TEST_F(SettingPage, RowsOpenTheirDialogsAndPages)
{
    switches(true, true, true);
    auto settings = openSettings(0);
    // Tapped on the stage to cover the way from touch to dialog; the rows after it call the
    // handler directly and need no scrolling.
    tapOn(*row(*settings, "systemNotice")->background());
    EXPECT_TRUE(popUp<lumo::ui::displays::notice::GongGaoPopWindow>());
    closeDialogs();
    settings->onTouchItem("cdKey");
    EXPECT_TRUE(popUp<lumo::ui::displays::pop::CDKeyWindow>());
    closeDialogs();
    settings->onTouchItem("invprizeKey");
    EXPECT_TRUE(popUp<lumo::ui::displays::pop::InvitationCodeWindow>());
    closeDialogs();
    // Switch rows act through their buttons, so their types do nothing here, and neither does an
    // unknown type.
    for (const char* nothing : { "typeBgm", "typeSound", "typePassiveSkill", "typHuoDong", "unknown" })
        settings->onTouchItem(nothing);
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
    EXPECT_TRUE(list(*settings));
    // Comes last because it leaves the settings for another page.
    settings->onTouchItem("changePassword");
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0001" && !Loading::isLoading(); }));
}

TEST_F(SettingPage, TheBuildWithoutAnnouncementWindowShowsTheAnnouncementWebPage)
{
    auto settings = openSettings(PlatformConstants::PLATFORM_RQ);
    settings->onTouchItem("systemNotice");
    auto web = popUp<URLPopWindow>();
    ASSERT_TRUE(web);
    // rfind with position 0 tests for a prefix: it gives 0 only if the address begins with the
    // text. What follows "?v=" is left open.
    EXPECT_EQ(web->url().rfind(lumo::ui::displays::setting::SettingPage::noticePageUrl() + "?v=", 0), 0u) << web->url();
    EXPECT_FALSE(popUp<lumo::ui::displays::notice::GongGaoPopWindow>());
}

TEST_F(SettingPage, FeedbackAndEmailBindingAddressesCarryTheIdentifiersAsData)
{
    // The two local addresses differ in their port, which shows which source each page takes its
    // address from.
    Constants::setConfig_BaseURL("http://127.0.0.1:1/");
    RequestConfig::responseData = runtime::JSON::parse(R"({"snsYDDomain":"http://127.0.0.1:2/"})");
    // The identifiers hold characters with a meaning in an address. Unescaped, "ab&admin=1#x"
    // would add a parameter of its own and cut off the rest at the "#"; escaped, it stays one
    // value, ab%26admin%3D1%23x.
    GlobalVars::openId = "ab&admin=1#x";
    GlobalVars::serverId = "9&server_id=1";
    GlobalVars::userId = "u 1?x=y";
    auto settings = openSettings(0);
    settings->onTouchItem("Feedback");
    auto web = popUp<URLPopWindow>();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), "http://127.0.0.1:1/faqin.php?_session=ab%26admin%3D1%23x&server_id=9%26server_id%3D1");
    closeDialogs();
    settings->onTouchItem("bindingEmail");
    web = popUp<URLPopWindow>();
    ASSERT_TRUE(web);
    // A space becomes %20 here, not a plus sign.
    EXPECT_EQ(web->url(), "http://127.0.0.1:2/account/applyBindEmail.php?username=u%201%3Fx%3Dy");
    closeDialogs();
    // Without the account service's address there is no page to open.
    RequestConfig::responseData = runtime::Value();
    settings->onTouchItem("bindingEmail");
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

TEST_F(SettingPage, ALogoutInTheStoreUserCentreReturnsToTheLoginPageWithNothingLeftOpen)
{
    auto settings = openSettings(PlatformConstants::PLATFORM_PP);
    ASSERT_TRUE(row(*settings, "userCenter"));
    settings->onTouchItem("userCenter");
    auto& sdk = runtime::storesdk::StoreSdk::getInstance();
    auto calls = sdk->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](auto& call) { return call.operation == "showUserCenter"; }));
    // Opens a dialog before the logout, so there is something the logout has to close.
    settings->onTouchItem("cdKey");
    ASSERT_TRUE(popUp<lumo::ui::displays::pop::CDKeyWindow>());
    // Stands for the player logging out inside the store's own view; the SDK reports it to the
    // game.
    sdk->logOff();
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00" && !Loading::isLoading(); }));
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
    // The page cache must be empty as well, so no page of the old account can come back.
    EXPECT_TRUE(lumo::ui::common::UICacheManager2::getInstance().cacheKeys().empty());
}

TEST_F(SettingPage, TheStoreLogoutStillWorksAfterThePlayerLeftTheSettings)
{
    auto settings = openSettings(PlatformConstants::PLATFORM_PP);
    settings->onTouchItem("switchAccount");
    // The settings page is gone when the logout comes, so the reaction must not depend on it.
    ASSERT_TRUE(openPage("01"));
    runtime::storesdk::StoreSdk::getInstance()->logOff();
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "00" && !Loading::isLoading(); }));
}

TEST_F(SettingPage, Golden)
{
    switches(true, true, true);
    auto settings = openSettings(0);
    // A few frames more, so the page is drawn in its settled state before the comparison.
    frames(4);
    expectGolden("settings");
}

}
