/*
 * Checks the addresses, screen ratios, resource lookup, log files and app configuration that the
 * common constants provide. The tests set static fields or write files into the fixture's
 * temporary directories first and call the getters afterwards, because most answers depend on the
 * state at the time of the call. The platform flag chooses between two sets of addresses, and
 * resource files are looked for in storage before the application directory.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQAppConfig_Game.h"
#include "platforms/PlatformConstants.h"
#include "toplevel/RequestConfig.h"
#include "lumo/common/VQUtil.h"
#include "runtime/net/navigateToURL.h"

using lumo::common::Constants;
using lumo::common::VQAppConfig_Game;
using platforms::PlatformConstants;

namespace {

class ConstantsTest : public common_test::CommonTest {};

TEST_F(ConstantsTest, ScriptAddressesFollowTheChannelFlag)
{
    RequestConfig::channelUrl = "http://chan.example/s/";
    RequestConfig::staticUrl = "http://static.example/";
    Constants::buildSettings().accountServer = "http://acc.example";
    Constants::buildSettings().updateServer = "http://upd.example";
    // One getter with its two expected answers: the address under the channel's server and the one
    // under the game's own servers.
    struct Case {
        std::string (*getter)();
        const char* channel;
        const char* own;
    } cases[] = {
        { Constants::Channel_Url, "http://chan.example/s/server_status2.php", "http://acc.example/qe/server_status_kv.php" },
        { Constants::ChongZhi_Url, "http://chan.example/s/charge.php", "http://acc.example/qe/charge.php" },
        { Constants::AppStoreVerify_Url, "http://chan.example/s/charge_ios.php", "http://acc.example/qe/charge_ios.php" },
        { Constants::Exchange_CDKey_Url, "http://chan.example/s/activate.php", "http://acc.example/qe/activate.php" },
        { Constants::YiBao_ChongZhi_Url, "http://chan.example/s/req.php", "http://acc.example/ebao/req.php" },
        { Constants::Recent_login_Url, "http://chan.example/s/recent_login.php", "http://acc.example/qe/recent_login.php" },
        { Constants::YiBao_Refresh_Url, "http://chan.example/s/get_money.php", "http://acc.example/qe/get_money.php" },
        { Constants::config_authUrl, "http://chan.example/s/auth.php", "http://acc.example/qe/auth.php" },
        { Constants::config_regUrl, "http://chan.example/s/reg.php", "http://acc.example/qe/reg.php" },
        { Constants::config_changePassUrl, "http://chan.example/s/change_pass.php", "http://acc.example/qe/change_pass.php" },
        { Constants::Config_WebServer, "http://static.example/", "http://upd.example/update/qefiles/" },
    };
    // Only -1 selects the own servers; 0 counts as a channel just as 1001 does.
    for (int flag : { 1001, 0, -1 }) {
        PlatformConstants::platformFlag = flag;
        for (const Case& c : cases)
            EXPECT_EQ(c.getter(), flag == -1 ? c.own : c.channel) << "flag " << flag;
    }
    // The flag is still -1 from the last pass when these two are read.
    EXPECT_EQ(Constants::ZhiFuBao_ChongZhi_Url(), "http://acc.example/alipay/alipayto.php");
    EXPECT_EQ(Constants::ZhiFuBao_ChongZhi_Complete_Url(), "http://acc.example/alipay/callback");
}

TEST_F(ConstantsTest, UiScaleFitsTheDesignWithoutCropping)
{
    // The design is 640 by 960. The UI scale is the smaller of the two side ratios, so nothing is
    // cut off, and the maximum is the larger. For 768 by 1024 the ratios are 1.2 and about 1.067,
    // so the UI scale is 1.067 and the maximum 1.2.
    struct Case {
        int w, h;
        double uiScale, max;
    } cases[] = { { 640, 960, 1, 1 }, { 640, 1136, 1, 1136.0 / 960 }, { 768, 1024, 1024.0 / 960, 1.2 }, { 320, 480, 0.5, 0.5 } };
    for (const Case& c : cases) {
        Constants::setStageWidth(c.w);
        Constants::StageHeight = c.h;
        // The ratios are worked out here, so both stage sizes must be set beforehand.
        Constants::refreshRatioScreen();
        EXPECT_DOUBLE_EQ(Constants::uiScale(), c.uiScale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(Constants::RationScreenMax, c.max);
    }
}

TEST_F(ConstantsTest, ScaleDpiIsTakenOnceAndKept)
{
    Constants::RatioDPI = 2;
    EXPECT_DOUBLE_EQ(Constants::scaleDPI(), 0.5);
    // The first call fixed the value at 1 / 2. A later ratio of 4, which would give 0.25, no
    // longer has an effect, so the ratio has to be set before scaleDPI is first used.
    Constants::RatioDPI = 4;
    EXPECT_DOUBLE_EQ(Constants::scaleDPI(), 0.5);
}

TEST_F(ConstantsTest, SafeFilePrefersStorageThenApplication)
{
    // A.dat exists in both places with storage winning, B.dat only in the application, and C.dat
    // in neither, which gives null.
    put("storage/vqResources/dat/A.dat", "storage");
    put("app/vqResources/dat/A.dat", "app");
    put("app/vqResources/dat/B.dat", "app");
    auto a = Constants::getSafeFile("dat/A.dat");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nativePath(), storagePath("vqResources/dat/A.dat"));
    auto b = Constants::getSafeFile("dat/B.dat");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->nativePath(), dir / "app/vqResources/dat/B.dat");
    EXPECT_FALSE(Constants::getSafeFile("dat/C.dat"));
}

TEST_F(ConstantsTest, SafeFileRefusesPathsThatLeaveTheResources)
{
    // These files really exist where some of the refused paths lead: ok/../../secret.txt climbs
    // from vqResources/ok to the storage root. A null result therefore comes from the refusal and
    // not from a missing file.
    put("storage/secret.txt", "x");
    put("app/vqResources/ok/x.txt", "x");
    // The explicit length of 10 keeps the zero byte and the y after it in the string; built from a
    // plain literal it would end at ok/x.txt, which is a valid path.
    for (std::string bad : { std::string("../secret.txt"), std::string("/etc/passwd"), std::string("dat/..\\x"),
             std::string("ok/../../secret.txt"), std::string("ok/x.txt\0y", 10), std::string("") }) {
        // Cleared on each pass, so the message found must come from this path and not from an
        // earlier one.
        traced.clear();
        EXPECT_FALSE(Constants::getSafeFile(bad)) << bad;
        EXPECT_NE(traced.find("refused resource path"), std::string::npos) << bad;
    }
    EXPECT_TRUE(Constants::getSafeFile("ok/x.txt"));
    // Two dots inside a longer name are allowed; it is the parent step that is refused.
    EXPECT_TRUE(Constants::isSafeRelativePath("a..b/c"));
}

TEST_F(ConstantsTest, LocalLogGoesToTheStorageDirectory)
{
    // This log appends without adding separators, so the two calls join into one text.
    Constants::logLocalFile("one ");
    Constants::logLocalFile("two");
    EXPECT_EQ(testing_support::TempDir::read(storagePath("log.txt")), "one two");
}

TEST_F(ConstantsTest, AppConfigAnswersItsKeysAsText)
{
    put("app/appConfig.json", R"({"cid": 1001, "iosupdateurl": "http://x/ipa"})");
    // The number 1001 in the JSON is returned as text.
    EXPECT_EQ(VQAppConfig_Game::getInstance().cid(), "1001");
    EXPECT_EQ(VQAppConfig_Game::getInstance().iosupdateurl(), "http://x/ipa");
    // The configuration is reached through getInstance; constructing one directly throws.
    EXPECT_THROW(VQAppConfig_Game(), runtime::Error);
}

TEST_F(ConstantsTest, AppConfigThatIsNotJsonActsAsEmpty)
{
    put("app/appConfig.json", "{ cid: ");
    // Broken JSON does not throw: the keys read as absent and a trace line tells that the file was
    // ignored.
    EXPECT_EQ(VQAppConfig_Game::getInstance().cid(), std::nullopt);
    EXPECT_NE(traced.find("appConfig.json ignored"), std::string::npos);
}

TEST_F(ConstantsTest, MissingAppConfigKeyIsNothingNotUndefined)
{
    // An absent key and a null value are told apart: the first gives no value, the second the text
    // "null".
    put("app/appConfig.json", R"({"iosupdateurl": null})");
    EXPECT_EQ(VQAppConfig_Game::getInstance().cid(), std::nullopt);
    EXPECT_EQ(VQAppConfig_Game::getInstance().iosupdateurl(), "null");
}

}

namespace {

TEST_F(ConstantsTest, WeiXinPageFollowsTheChannelFlag)
{
    std::vector<std::string> opened;
    runtime::net::setNavigateHandler([&](const std::string& url) { opened.push_back(url); });
    Constants::buildSettings().weiXinFollowUrl = "http://wx.example/follow";
    Constants::buildSettings().weiXinHomeUrl = "http://wx.example/";
    // Flag -1 opens the follow page and 1001 the home page, in the order the list below expects.
    PlatformConstants::platformFlag = -1;
    Constants::openWeiXin();
    PlatformConstants::platformFlag = 1001;
    Constants::openWeiXin();
    // The handler refers to the local list, so it is removed before the test ends.
    runtime::net::setNavigateHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string> { "http://wx.example/follow", "http://wx.example/" }));
}

TEST_F(ConstantsTest, UtilityLogReplacesItsFileInTheStorageDirectory)
{
    // Unlike logLocalFile, this log overwrites its file, so only the last message remains.
    lumo::common::VQUtil::log("first");
    lumo::common::VQUtil::log("second");
    EXPECT_EQ(testing_support::TempDir::read(storagePath("qelog.txt")), "second");
    EXPECT_DOUBLE_EQ(lumo::common::VQUtil::ccp(3, 4).y, 4);
}

}
