/*
 * Drives the platform bridge against a scripted store SDK and checks what passes between them:
 * login data, payments, log-offs, payment addresses and log lines. A test sets the platform flag
 * and the SDK script, obtains the bridge from PlatformConfig, binds callbacks and then turns the
 * manual loop so that queued SDK events arrive. Results are read from the callbacks, from the
 * SDK's record of calls or from the log file. Bridge, SDK and flag are shared static state, which
 * the fixture restores after each test.
 */
#include <gtest/gtest.h>

#include "lumo/game/GlobalVars.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "platforms/Platform_PP.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using platforms::PlatformBase;
using platforms::PlatformConfig;
using platforms::PlatformConstants;
using runtime::storesdk::StoreSdk;

namespace {

class StoreBridge : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        // The log file lands under the documents folder, so that is pointed into the temporary
        // folder first. The flag must be set before a test first calls platform(), because that
        // call picks the bridge.
        ManualLoopTest::SetUp();
        runtime::filesystem::File::setDocumentsDirectoryPath(dir / "Documents");
        PlatformConstants::platformFlag = PlatformConstants::PLATFORM_PP;
    }
    void TearDown() override
    {
        PlatformConfig::reset();
        StoreSdk::reset();
        // Zero is the value the channel table test at the end expects to find when it runs in the
        // same process.
        PlatformConstants::platformFlag = 0;
    }
    // Gives one text per recorded call, in call order, with the arguments joined by "|". An empty
    // list means the operation was not called; a call without arguments still adds an entry, so
    // size() counts calls.
    std::vector<std::string> callsTo(const std::string& operation) const
    {
        std::vector<std::string> found;
        for (auto& call : StoreSdk::getInstance()->calls()) {
            if (call.operation == operation) {
                std::string joined;
                for (auto& arg : call.args)
                    joined += (joined.empty() ? "" : "|") + arg;
                found.push_back(joined);
            }
        }
        return found;
    }
    // SDK events wait in the loop, so callbacks are checked after a turn of it. Starting up and
    // the login that follows need separate turns, which is why some tests settle twice.
    void settle() { loop().advance(1); }

    testing_support::TempDir dir;
};

TEST_F(StoreBridge, TheFlagChoosesTheBridgeOnceAtFirstAccess)
{
    PlatformConstants::platformFlag = 0;
    auto& base = PlatformConfig::platform();
    EXPECT_EQ(std::dynamic_pointer_cast<platforms::Platform_PP>(base), nullptr);
    PlatformConstants::platformFlag = 1001;
    EXPECT_EQ(PlatformConfig::platform(), base);

    // Dropping the bridge lets the next access read the flag again, and 1001 then yields a
    // Platform_PP.
    PlatformConfig::reset();
    EXPECT_NE(std::dynamic_pointer_cast<platforms::Platform_PP>(PlatformConfig::platform()), nullptr);
}

TEST_F(StoreBridge, TheBaseBridgeIsSilentAndExitsAtOnce)
{
    PlatformConstants::platformFlag = 0;
    auto& bridge = PlatformConfig::platform();
    int called = 0;
    bridge->setLoginCallback([&](const runtime::ValueArray&) { ++called; });
    bridge->platformInit();
    bridge->login();
    bridge->pay(runtime::Value::newObject());
    settle();
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(bridge->initialized());
    EXPECT_FALSE(bridge->needUserCenterMenu());
    bool exited = false;
    bridge->exit([&] { exited = true; });
    // No settle comes before this check: the base bridge must run the exit callback inside exit()
    // itself.
    EXPECT_TRUE(exited);
}

TEST_F(StoreBridge, LoginHandsTheSdkDataToTheLoginForm)
{
    auto& bridge = PlatformConfig::platform();
    runtime::ValueArray values;
    bridge->setLoginCallback([&](const runtime::ValueArray& args) { values = args; });
    // The script is filled in before platformInit, because initialising leads to the login without
    // a call to login().
    StoreSdk::getInstance()->script.loginData = "pp-session-42";
    bridge->platformInit();
    EXPECT_TRUE(bridge->needUserCenterMenu());
    // The menu is offered from the start, but the bridge counts as initialised only after the SDK
    // has answered through the loop.
    EXPECT_FALSE(bridge->initialized());
    settle();
    settle();
    // ASSERT stops here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].toString(), "");
    EXPECT_EQ(values[1].toString(), "pp-session-42");
    EXPECT_EQ(values[2].toString(), "");
    EXPECT_EQ(values[3].toString(), "1.4.1");
    EXPECT_EQ(callsTo("confirmTokenVerification"), std::vector<std::string> { "true" });
    EXPECT_EQ(callsTo("logIn").size(), 1u);
}

TEST_F(StoreBridge, OnlyTheExactCodeZeroPays)
{
    struct Case {
        const char* code;
        bool pays;
    };
    // The code has to be compared as text. A lenient number parse would turn "00", "abc" and "0x"
    // into 0 and report a payment that did not succeed.
    const Case cases[] = { { "0", true }, { "00", false }, { "", false }, { "abc", false }, { "0x", false }, { "1009", false } };
    auto& bridge = PlatformConfig::platform();
    bridge->platformInit();
    settle();
    for (auto& c : cases) {
        int paid = 0;
        // Bound anew in each round because the callback refers to this round's counter; the one
        // from the round before is already out of scope.
        bridge->setPayCallback([&](const runtime::ValueArray&) { ++paid; });
        // Queued before pay(), so that this round's payment is answered with this code.
        StoreSdk::getInstance()->script.payCodes.push_back(c.code);
        auto order = runtime::Value::newObject();
        order.set("CooOrderSerial", "S1");
        order.set("amount", 6);
        bridge->pay(order);
        settle();
        EXPECT_EQ(paid, c.pays ? 1 : 0) << "code \"" << c.code << "\"";
    }
}

TEST_F(StoreBridge, PaymentPassesTheOrderWithItsBillTitle)
{
    lumo::game::GlobalVars::openId = "open-7";
    auto& bridge = PlatformConfig::platform();
    auto order = runtime::Value::newObject();
    order.set("CooOrderSerial", "20261217-1");
    order.set("amount", 1280);
    bridge->pay(order);
    // The amount appears twice, as the first argument and inside the bill title, and the player's
    // openId comes from GlobalVars rather than from the order. There is no settle, so pay() must
    // reach the SDK directly.
    EXPECT_EQ(callsTo("exchangeGoods"), std::vector<std::string> { "1280|20261217-1|充值1280元RMB|open-7|0" });
    // openId is global and the fixture does not restore it, so it is cleared here for the tests
    // that follow.
    lumo::game::GlobalVars::openId.clear();
}

TEST_F(StoreBridge, EachSdkEventAppendsItsLogLine)
{
    auto& bridge = PlatformConfig::platform();
    bridge->platformInit();
    settle();
    settle();
    bridge->userCenter();
    StoreSdk::getInstance()->closeUserCenter();
    StoreSdk::getInstance()->logOff();
    // One turn delivers the events of opening, closing and logging off together.
    settle();
    std::string log = testing_support::TempDir::read(dir / "Documents/callBackPath.txt");
    // Each name must follow four spaces and end its line. Whatever stands before the spaces is
    // left unchecked.
    for (const char* name : { "ppDylibLoadSucceedCallback\n", "ppLoginSuccessCallback\n", "ppCenterDidShowCallback\n",
             "ppCenterDidCloseCallback\n", "ppLogOffCallback\n" })
        EXPECT_NE(log.find(std::string("    ") + name), std::string::npos) << name;
    EXPECT_EQ(log.find("sdk-login-token"), std::string::npos);
}

TEST_F(StoreBridge, APaymentAddressReachesTheSdkOnceHoweverOftenTheBridgeInitialises)
{
    auto& bridge = PlatformConfig::platform();
    bridge->platformInit();
    // The second call must not add a second listener for application invokes, or the address below
    // would reach the SDK twice.
    bridge->platformInit();
    auto& app = runtime::desktop::NativeApplication::nativeApplication();
    // An invoke without arguments carries no address, so nothing may be passed on.
    app->invoke({});
    settle();
    EXPECT_TRUE(callsTo("passPaymentResultAddress").empty());
    app->invoke({ "pp://pay?result=0" });
    settle();
    EXPECT_EQ(callsTo("passPaymentResultAddress"), std::vector<std::string> { "pp://pay?result=0" });
}

TEST_F(StoreBridge, LogOffsCallTheLatestLogoutBindingEachTime)
{
    auto& bridge = PlatformConfig::platform();
    bridge->platformInit();
    // Nothing is bound to logout yet, and the event must pass without a callback to call.
    StoreSdk::getInstance()->logOff();
    settle();
    int first = 0;
    int second = 0;
    bridge->setLogoutCallback([&](const runtime::ValueArray&) { ++first; });
    // Binding replaces the earlier callback instead of adding to it, so only the second counter
    // may move.
    bridge->setLogoutCallback([&](const runtime::ValueArray&) { ++second; });
    StoreSdk::getInstance()->logOff();
    // Two log-offs within one turn must arrive as two calls: they are not merged, and the binding
    // is not used up by the first.
    StoreSdk::getInstance()->logOff();
    settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(StoreBridge, TheSdkKeyIsNeverRecorded)
{
    auto& bridge = PlatformConfig::platform();
    bridge->platformInit();
    for (auto& call : StoreSdk::getInstance()->calls()) {
        if (call.operation == "initialise") {
            // A key added to the recorded arguments would raise this count to two.
            EXPECT_EQ(call.args.size(), 1u);
        }
    }
}

TEST_F(StoreBridge, WithASourceTheSdkAnswersFromTheServer)
{
    testing_support::HttpServer server;
    server.serve("GET", "/sdk/login", "remote-token");
    server.serve("GET", "/sdk/pay", "1009");
    // With a source set, login data and pay codes come over HTTP instead of from the script. It
    // has to be in place before platformInit starts the login.
    StoreSdk::getInstance()->script.source = server.url("/");
    auto& bridge = PlatformConfig::platform();
    runtime::ValueArray values;
    int paid = 0;
    bridge->setLoginCallback([&](const runtime::ValueArray& args) { values = args; });
    bridge->setPayCallback([&](const runtime::ValueArray&) { ++paid; });
    bridge->platformInit();
    // Real requests take an unknown number of turns, so the loop runs until the answer is there or
    // the limit is reached, where the other tests just settle.
    ASSERT_TRUE(loop().runUntil([&] { return !values.empty(); }, 5000));
    EXPECT_EQ(values[1].toString(), "remote-token");
    auto order = runtime::Value::newObject();
    order.set("CooOrderSerial", "S");
    order.set("amount", 1);
    bridge->pay(order);
    // The login was the first request and the payment is the second.
    ASSERT_TRUE(loop().runUntil([&] { return server.requestCount() == 2; }, 5000));
    auto log = dir / "Documents/callBackPath.txt";
    // A request counted by the server has not yet been handled by the bridge. Waiting for the log
    // line proves the pay callback ran, and only then does a count of zero show that code 1009 was
    // refused.
    ASSERT_TRUE(loop().runUntil([&] { return testing_support::TempDir::read(log).find("ppPayCallback") != std::string::npos; }, 5000));
    EXPECT_EQ(paid, 0);
}

TEST(PlatformConstantsTable, HoldsEveryChannelInOrder)
{
    EXPECT_EQ(std::size(PlatformConstants::CHANNELS), 64u);
    EXPECT_EQ(PlatformConstants::CHANNELS[0].id, -1);
    EXPECT_EQ(PlatformConstants::CHANNELS[42].name, "PLATFORM_YD_YYB");
    // Position and id differ, here 42 against 41, since the table starts at -1. An id cannot be
    // used as an index.
    EXPECT_EQ(PlatformConstants::CHANNELS[42].id, 41);
    // Two names share one id, so an id does not always lead back to a single name.
    EXPECT_EQ(PlatformConstants::PLATFORM_YD_TEST, PlatformConstants::PLATFORM_YD_3_DEMO);
    EXPECT_EQ(PlatformConstants::CHANNELS[63].name, "PLATFORM_LengJing_IOS");
    EXPECT_EQ(PlatformConstants::platformFlag, 0);
    EXPECT_EQ(PlatformConstants::logoType, -1);
}

}
