/*
 * Sends commands from processors over HTTP to local peers and checks the address, the form body,
 * the routing of replies and what follows when an answer is lost. The fixture collects handler
 * calls in log and hook calls in ui, and the tests compare both in order. A test sets the peer's
 * reply first, sends, then turns the loop with waitFor until an expected count is reached. The
 * addresses, hooks, login values and the Eventer are shared by the process, so a test sets or
 * removes what it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/client/BaseClient.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/utils/ByteArray.h"
#include "support/GameServerFixture.h"
#include "support/KeepAlivePeer.h"
#include "support/ScriptedPeer.h"
#include "support/ManualLoop.h"
#include "TestProcessors.h"

using namespace lumo::net::client;
using lumo::game::GlobalVars;
using net_test::Call;
using runtime::JSON;
using runtime::Value;
using testing_support::GameServerFixture;

namespace {

class HttpRoad : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        // The flag picks the road: the socket test below sets it to -1, so it is set anew for each
        // test to send by HTTP again.
        platforms::PlatformConstants::platformFlag = 1001;
        lumo::common::Constants::setConfig_CmdURL(server.baseUrl() + "cmd.php");
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        UiHooks::showLoading = [this](int32_t time, const std::string& text) {
            ui.push_back("show " + std::to_string(time) + " [" + text + "]");
        };
        // The entry holds the number of handler calls so far, so "hide after 0" proves that the
        // indicator went before any message was routed.
        UiHooks::hideLoading = [this] { ui.push_back("hide after " + std::to_string(log.size())); };
        UiHooks::addSystemNotice = [this](const std::string& text) { ui.push_back("notice " + text); };
        client = runtime::make<BaseClient>("127.0.0.1", server.port());
        item = runtime::make<net_test::RecordingProcessor>(7, &log);
        player = runtime::make<net_test::RecordingProcessor>(3, &log);
        client->registerProcessors({ item, player });
    }

    void TearDown() override
    {
        // The three hooks hold the fixture's address: one left set would write into ui after the
        // fixture is gone.
        UiHooks::showLoading = nullptr;
        UiHooks::hideLoading = nullptr;
        UiHooks::addSystemNotice = nullptr;
        lumo::common::Debug::setSink(nullptr);
    }

    // Turns the loop until done holds or the limit of 5000 runs out. Tests wrap the result in
    // ASSERT_TRUE, so one whose request never came stops there and does not index an empty list.
    bool waitFor(const std::function<bool()>& done) { return loop().runUntil(done, 5000); }

    GameServerFixture server;
    std::vector<Call> log;
    std::vector<std::string> ui;
    // The processors hold a pointer to log. Members are destroyed in reverse order, so log,
    // declared earlier, outlives the references held here.
    runtime::Ref<BaseClient> client;
    runtime::Ref<net_test::RecordingProcessor> item;
    runtime::Ref<net_test::RecordingProcessor> player;
};

TEST_F(HttpRoad, PostsQueryKeysInOrderAndTheRequestAsIndentedJson)
{
    // The values hold characters that must arrive escaped: the space as %20, + as %2B, / as %2F, =
    // as %3D and the & of openId as %26. A bare & would start a new key.
    GlobalVars::token = "a b+c/=";
    GlobalVars::verison = "1.0.7";
    GlobalVars::openId = "open&id";
    Value request = JSON::parse(R"({"zeta":1,"alpha":"文字","list":[1,2.5,{"k":true}],"empty":{},"none":null,"big":1e21})");
    double before = static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    item->sendRequest(1, request);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));

    auto sent = server.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/cmd.php");
    EXPECT_EQ(sent.queryKeys(), (std::vector<std::string> { "moduleId", "actId", "token", "version", "ts", "_session" }));
    EXPECT_EQ(sent.rawQuery.substr(0, sent.rawQuery.find("&ts=")), "moduleId=7&actId=1&token=a%20b%2Bc%2F%3D&version=1.0.7");
    EXPECT_EQ(sent.rawQuery.substr(sent.rawQuery.find("&_session=")), "&_session=open%26id");
    EXPECT_EQ(sent.queryValue("token"), "a b+c/=");
    // The timestamp cannot be matched exactly, so it must lie within a minute of the time taken
    // before sending; the digits-only check rules out a fraction or an exponent.
    double ts = std::stod(sent.queryValue("ts"));
    EXPECT_GE(ts, before);
    EXPECT_LT(ts, before + 60000);
    EXPECT_EQ(sent.queryValue("ts").find_first_not_of("0123456789"), std::string::npos);

    ASSERT_EQ(sent.form.size(), 1u);
    EXPECT_EQ(sent.form[0].first, "data");
    // Members keep the request's order (zeta before alpha), nesting indents by two spaces, an
    // empty object stays on one line, text stays unescaped and 1e21 is written as 1e+21.
    EXPECT_EQ(sent.form[0].second, "{\n"
                                   "  \"zeta\": 1,\n"
                                   "  \"alpha\": \"文字\",\n"
                                   "  \"list\": [\n"
                                   "    1,\n"
                                   "    2.5,\n"
                                   "    {\n"
                                   "      \"k\": true\n"
                                   "    }\n"
                                   "  ],\n"
                                   "  \"empty\": {},\n"
                                   "  \"none\": null,\n"
                                   "  \"big\": 1e+21\n"
                                   "}");
    // Only the first entry is checked: the wait ends when the server has the request, and the
    // answer may or may not have been handled by then.
    EXPECT_EQ(ui.front(), "show 10 []");
}

TEST_F(HttpRoad, WithoutLoginValuesTheAddressEndsWithTheTimestamp)
{
    player->sendRequest(6, Value::newObject());
    player->sendRequest(7, Value::null());
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    auto sent = server.requests();
    for (const auto& r : sent) {
        EXPECT_EQ(r.queryKeys(), (std::vector<std::string> { "moduleId", "actId", "ts" }));
        EXPECT_EQ(r.rawQuery.find("moduleId=3&actId="), 0u);
    }
    // The two requests are in flight together and may arrive in either order: if the first carries
    // {} the second is checked for null, otherwise the first is.
    EXPECT_EQ(sent[0].formValue("data") == "{}" ? sent[1].formValue("data") : sent[0].formValue("data"), "null");
}

TEST_F(HttpRoad, ReplyMessagesAreRoutedAfterOneHideIncludingPushes)
{
    // Four messages answer one request, the third for module 16, which has no processor here. It
    // is skipped without stopping the rest, and the push comes last: three calls from the reply
    // and one pushed make the four awaited below.
    server.replyJson(R"([{"mod":7,"act":1,"data":{"n":1}},{"mod":3,"act":2,"data":2},{"mod":16,"act":1,"data":0},
                        {"mod":7,"act":2,"data":3}])");
    server.push(3, 1, R"({"pushed":true})");
    item->sendRequest(1, Value::newObject());
    ASSERT_TRUE(waitFor([&] { return log.size() == 4; }));
    std::vector<Call> expected { { 7, 1, R"({"n":1})" }, { 3, 2, "2" }, { 7, 2, "3" }, { 3, 1, R"({"pushed":true})" } };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(ui, (std::vector<std::string> { "show 10 []", "hide after 0" }));
}

TEST_F(HttpRoad, AReplyThatIsNotJsonShowsTheNetworkNotice)
{
    server.replyText("<html>busy</html>");
    item->sendRequest(1, Value::newObject());
    ASSERT_TRUE(waitFor([&] { return ui.size() == 3; }));
    EXPECT_EQ(ui, (std::vector<std::string> { "show 10 []", "hide after 0", "notice 网络连接失败！" }));
    EXPECT_TRUE(log.empty());
}

TEST_F(HttpRoad, AnHttpErrorIsReportedOnceAndNotSentAgain)
{
    server.replyText("oops", 500);
    item->sendRequest(2, Value::newObject());
    ASSERT_TRUE(waitFor([&] { return ui.size() == 3; }));
    // The extra frames give a second send the time to show up; without them the count of one
    // request would prove little.
    loop().runFrames(5);
    EXPECT_EQ(ui.back(), "notice 网络连接失败！");
    EXPECT_EQ(server.requestsTo("cmd.php").size(), 1u);
    EXPECT_TRUE(server.requestsTo("errlog.php").empty());
}

// The kept connection of a first command dies once the world has read the second: the second
// is lost once, reported as a failed request, and never reaches the world again.
TEST_F(HttpRoad, ACommandWhoseKeptConnectionDiesAfterBeingReadIsNotSentAgain)
{
    testing_support::KeepAlivePeer peer;
    peer.answerWith("[]");
    peer.on(2, testing_support::KeepAlivePeer::Act::DropAfterReading);
    lumo::common::Constants::setConfig_CmdURL(peer.url("/cmd.php"));
    std::vector<std::pair<int, int>> lost;
    auto onLost = runtime::Listener::fn([&](lumo::game::PHPEvent& e) { lost.push_back({ e.data["mod"].toInt32(), e.data["act"].toInt32() }); });
    lumo::game::Eventer::getInstance()->addEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);

    item->sendRequest(1, Value::newObject());
    // Show and hide mean that the first command is answered, so its connection is idle and can be
    // taken by the second.
    ASSERT_TRUE(waitFor([&] { return ui.size() == 2; }));
    auto recharge = runtime::make<net_test::RecordingProcessor>(28, &log);
    client->registerProcessors({ recharge });
    recharge->sendRequest(1, Value::newObject());
    ASSERT_TRUE(waitFor([&] { return !lost.empty(); }));
    loop().runFrames(5);
    // The Eventer is shared by the whole process and onLost writes to a local of this test, so the
    // listener has to go before the test returns.
    lumo::game::Eventer::getInstance()->removeEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);

    auto paths = peer.paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1].find("/cmd.php?moduleId=28&actId=1&"), 0u) << paths[1];
    EXPECT_EQ(lost, (std::vector<std::pair<int, int>> { { 28, 1 } }));
    EXPECT_EQ(ui.back(), "notice 网络连接失败！");
}

// A command the world counts whose answer is lost after the world read it is never sent again:
// the player is told its result is not known yet and the module's state is asked in its place.
TEST_F(HttpRoad, ALostCountedCommandAsksItsModulesStateInsteadOfASecondSend)
{
    struct Case {
        const char* name;
        std::function<void(VQClient&)> send;
        const char* command; // the lost request's address, up to its timestamp
        const char* query; // the state asked after it
    };
    // The trailing & in each address matters: moduleId=34&actId=1& does not match the
    // contribution's own actId=12&. The state asked may belong to another module than the command:
    // the purchase of module 17 asks module 7.
    const Case cases[] = {
        { "cash shop purchase", [](VQClient& c) { c.modCashShop()->requestBuyItem(12, 3); }, "moduleId=17&actId=3&", "moduleId=7&actId=1&" },
        { "recruit", [](VQClient& c) { c.modCashShop()->requestRoleRecruit(2); }, "moduleId=17&actId=1&", "moduleId=17&actId=4&" },
        { "prayer", [](VQClient& c) { c.modXuyuan()->requestXuyuan(); }, "moduleId=25&actId=3&", "moduleId=25&actId=1&" },
        { "guild contribution", [](VQClient& c) { c.modBanghui()->requestContribute(1); }, "moduleId=34&actId=12&", "moduleId=34&actId=1&" },
        { "month card purchase", [](VQClient& c) { c.modCZHuoDong()->requestBuyMonthCardHuodong(25); }, "moduleId=28&actId=22&",
            "moduleId=28&actId=21&" },
        { "VIP gift pack", [](VQClient& c) { c.modLevelPrize()->requestBuyVipLibao(3); }, "moduleId=19&actId=4&", "moduleId=19&actId=3&" },
    };
    auto game = runtime::make<VQClient>("127.0.0.1", server.port());
    std::vector<Value> lost;
    auto onLost = runtime::Listener::fn([&](lumo::game::PHPEvent& e) { lost.push_back(e.data); });
    lumo::game::Eventer::getInstance()->addEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::KeepAlivePeer peer;
        peer.answerWith("[]");
        peer.on(1, testing_support::KeepAlivePeer::Act::DropAfterReading);
        lumo::common::Constants::setConfig_CmdURL(peer.url("/cmd.php"));
        ui.clear();
        lost.clear();
        c.send(*game);
        // One command and two queries make three paths. The lost event is awaited too, since
        // lost[0] is read below, and the ten frames let a wrong fourth request or a late hide
        // arrive before the checks.
        ASSERT_TRUE(waitFor([&] { return peer.paths().size() == 3 && !lost.empty(); }));
        loop().runFrames(10);

        auto paths = peer.paths();
        ASSERT_EQ(paths.size(), 3u);
        EXPECT_EQ(paths[0].find(std::string("/cmd.php?") + c.command), 0u) << paths[0];
        // The purse may have moved too: the player's record is asked with the module's state,
        // the two side by side.
        auto asked = [&](const std::string& query) {
            return std::count_if(paths.begin() + 1, paths.end(), [&](const std::string& p) { return p.starts_with("/cmd.php?" + query); });
        };
        EXPECT_EQ(asked(c.query), 1) << paths[1] << " " << paths[2];
        EXPECT_EQ(asked("moduleId=3&actId=1&"), 1) << paths[1] << " " << paths[2];
        // The command's indicator goes, the queries' come and go with their answers.
        EXPECT_EQ(ui, (std::vector<std::string> { "show 10 []", "hide after 0", "show 10 []", "show 10 []",
                          "notice " + std::string(AbstractProcessor::RESULT_NOT_KNOWN), "hide after 0", "hide after 0" }));
        ASSERT_EQ(lost.size(), 1u);
        // The flag in the event's data separates a command with an unknown result, whose state was
        // asked, from a plain failure, where it is false.
        EXPECT_TRUE(lost[0]["stateAsked"].toBoolean());
    }
    lumo::game::Eventer::getInstance()->removeEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);
    EXPECT_EQ(std::string(AbstractProcessor::RESULT_NOT_KNOWN), "操作结果暂未确认，正在查询最新状态。");
}

// A purchase the world took, answered by a proxy with noise in place of an HTTP answer: the
// world reads it once, the player is told its result is not known yet (never that it failed),
// and the bag and the purse are asked again, so the gold shown is the world's.
TEST_F(HttpRoad, AGarbledAnswerToAPurchaseIsNeverSentAgainAndThePurseIsAskedAgain)
{
    using testing_support::ScriptedPeer;
    auto game = runtime::make<VQClient>("127.0.0.1", server.port());
    // The server id and the player id from this login come back as sid 12 and pid 4242 in the form
    // of the player query checked below.
    lumo::common::Constants::setConfig_ServerID(12);
    game->modAccount()->processAction(handlers::AccountProcessor::ACT_LOGIN, JSON::parse(R"({"result":1001,"player_id":4242})"));
    for (bool everyAnswerGarbled : { false, true }) {
        SCOPED_TRACE(everyAnswerGarbled ? "every answer garbled" : "the purchase's answer garbled");
        // Each purchase the peer reads takes 1000, so 2000 at the end means it was read once; a
        // second send would leave 1000. The variable is declared before the peer whose handler
        // refers to it, so it outlives the peer.
        std::atomic<int> gold = 3000;
        ScriptedPeer peer([&](int, const ScriptedPeer::Request& r) {
            bool purchase = r.target.find("moduleId=17&actId=3&") != std::string::npos;
            if (purchase)
                gold -= 1000;
            if (purchase || everyAnswerGarbled)
                return ScriptedPeer::garbage(3000);
            if (r.target.find("moduleId=3&actId=1&") != std::string::npos)
                return ScriptedPeer::ok(R"([{"mod":3,"act":1,"data":{"yuanbao":)" + std::to_string(gold) + "}}]");
            return ScriptedPeer::ok("[]");
        });
        lumo::common::Constants::setConfig_CmdURL(peer.url("/cmd.php"));
        // An empty object replaces the earlier player data, so the 2000 read at the end can only
        // come from this round's reply.
        GlobalVars::playerData = Value::newObject();
        ui.clear();
        game->modCashShop()->requestBuyItem(12, 1);
        // The purchase's indicator and the two queries' go.
        ASSERT_TRUE(waitFor([&] { return std::count_if(ui.begin(), ui.end(), [](auto& u) { return u.starts_with("hide"); }) == 3; }));
        loop().runFrames(20);

        auto sent = peer.requests();
        std::vector<std::string> asked;
        std::string purseForm;
        for (const auto& r : sent) {
            // Cuts the address at the first & after actId=, which drops the timestamp and what
            // follows it and leaves /cmd.php?moduleId=17&actId=3 for the purchase.
            asked.push_back(r.target.substr(0, r.target.find("&", r.target.find("actId="))));
            if (asked.back() == "/cmd.php?moduleId=3&actId=1")
                purseForm = r.body;
        }
        // The first entry stays in place, since the purchase must come first; only the two queries
        // may arrive in either order.
        std::sort(asked.begin() + 1, asked.end());
        EXPECT_EQ(asked, (std::vector<std::string> { "/cmd.php?moduleId=17&actId=3", "/cmd.php?moduleId=3&actId=1",
                             "/cmd.php?moduleId=7&actId=1" }));
        EXPECT_EQ(gold, 2000);
        auto fields = testing_support::parsePairs(purseForm);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].first, "data");
        EXPECT_EQ(JSON::stringify(JSON::parse(fields[0].second)), R"({"sid":12,"pid":4242})");
        // Once in both rounds: garbled queries add failure notices, not a second message about the
        // purchase.
        EXPECT_EQ(std::count(ui.begin(), ui.end(), "notice " + std::string(AbstractProcessor::RESULT_NOT_KNOWN)), 1);
        // A garbled query answer is a failed query: it shows the usual notice.
        EXPECT_EQ(std::count(ui.begin(), ui.end(), "notice 网络连接失败！"), everyAnswerGarbled ? 2 : 0);
        if (!everyAnswerGarbled) {
            auto purse = GlobalVars::playerData.as<lumo::net::data::player::PlayerData>();
            ASSERT_TRUE(purse);
            EXPECT_EQ(purse->yuanbao, 2000);
        }
    }
}

// A command the queue drops at its time-out is lost as well: its state is asked, once.
TEST_F(HttpRoad, ATimedOutCommandAsksItsModulesState)
{
    auto game = runtime::make<VQClient>("127.0.0.1", server.port());
    server.replyHang();
    game->modXuyuan()->requestChangeRole(10010001);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    // Moving the loop's clock past the queue's time-out drops the hanging command without a real
    // wait. The two state queries then bring the count from 1 to 3.
    loop().advance(300002);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 3; }));
    loop().runFrames(10);
    auto sent = server.requestsTo("cmd.php");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].rawQuery.find("moduleId=25&actId=2&"), 0u) << sent[0].rawQuery;
    // Nineteen characters cover moduleId=25&actId=1 exactly, while the shorter moduleId=3&actId=1
    // also keeps its &. They are sorted because the order of the two is not fixed.
    std::vector<std::string> queries { sent[1].rawQuery.substr(0, 19), sent[2].rawQuery.substr(0, 19) };
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string> { "moduleId=25&actId=1", "moduleId=3&actId=1&" }));
    EXPECT_EQ(std::count(ui.begin(), ui.end(), "notice " + std::string(AbstractProcessor::RESULT_NOT_KNOWN)), 1);
}

// A lost query asks nothing again, and neither does a command that never left: both are failures.
TEST_F(HttpRoad, ALostQueryOrACommandThatNeverLeftIsAFailureAndAsksNothing)
{
    auto game = runtime::make<VQClient>("127.0.0.1", server.port());
    std::vector<Value> lost;
    auto onLost = runtime::Listener::fn([&](lumo::game::PHPEvent& e) { lost.push_back(e.data); });
    lumo::game::Eventer::getInstance()->addEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);
    {
        testing_support::KeepAlivePeer peer;
        peer.answerWith("[]");
        peer.on(1, testing_support::KeepAlivePeer::Act::DropAfterReading);
        lumo::common::Constants::setConfig_CmdURL(peer.url("/cmd.php"));
        game->modXuyuan()->requestQuery();
        ASSERT_TRUE(waitFor([&] { return !lost.empty(); }));
        loop().runFrames(10);
        // One path after ten more frames: the lost query was neither sent again nor followed by
        // another. Answering a lost query with a new one could go on without end while the link is
        // down.
        EXPECT_EQ(peer.paths().size(), 1u);
        EXPECT_EQ(ui.back(), "notice 网络连接失败！");
        EXPECT_FALSE(lost[0]["stateAsked"].toBoolean());
    }
    // Nothing listens here: the command fails before it leaves, and every attempt says so.
    ui.clear();
    lost.clear();
    lumo::common::Constants::setConfig_CmdURL("http://127.0.0.1:1/cmd.php");
    game->modXuyuan()->requestXuyuan();
    ASSERT_TRUE(waitFor([&] { return !lost.empty(); }));
    loop().runFrames(10);
    lumo::game::Eventer::getInstance()->removeEventListener(lumo::game::PHPEvent::REQUEST_FAILED, onLost);
    EXPECT_FALSE(lost[0]["stateAsked"].toBoolean());
    EXPECT_EQ(std::count(ui.begin(), ui.end(), "notice " + std::string(AbstractProcessor::RESULT_NOT_KNOWN)), 0);
    // The command is tried again here, with one notice for each of the four attempts: nothing was
    // delivered, so a repeat cannot be counted twice. A command that was read before its answer
    // got lost is sent once only.
    EXPECT_EQ(std::count(ui.begin(), ui.end(), "notice 网络连接失败！"), 4);
}

TEST_F(HttpRoad, AFailingHandlerDoesNotStopTheRestOfTheReply)
{
    // Act 9 makes the handler of module 3 fail before it records a call. The message after it must
    // still be routed, so the log holds just the call for module 7.
    server.replyJson(R"([{"mod":3,"act":9,"data":null},{"mod":7,"act":1,"data":1}])");
    item->sendRequest(1, Value::newObject());
    ASSERT_TRUE(waitFor([&] { return ui.size() == 4; }));
    EXPECT_EQ(log, (std::vector<Call> { { 7, 1, "1" } }));
    // The reply's own hide, then the failure's hide and notice.
    EXPECT_EQ(ui, (std::vector<std::string> { "show 10 []", "hide after 0", "hide after 1", "notice 网络连接失败！" }));
}

TEST_F(HttpRoad, DebugLinesNeverCarryTheTokenOrPasswords)
{
    std::vector<std::string> lines;
    lumo::common::Debug::setSink([&](std::string_view line, int) { lines.emplace_back(line); });
    // The token travels in the address and the password in the body, so both ways into the debug
    // lines are covered. The name must still be printed, which shows that single values are masked
    // and the request is not left out.
    GlobalVars::token = "s3cr3t-t0ken";
    Value request = Value::newObject();
    request.set("password", "hunter2");
    request.set("name", "pat");
    item->sendRequest(1, request);
    ASSERT_TRUE(waitFor([&] { return ui.size() == 2; }));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("sendRequest_7_1: "), std::string::npos);
    EXPECT_NE(lines.front().find("\"name\": \"pat\""), std::string::npos);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    }
}

// A request that must see another's effect goes out only once that one is answered or given
// up; with nothing in flight it goes at once.
TEST_F(HttpRoad, ARequestQueuedAfterTheLastOneWaitsForItsEnd)
{
    auto actsSent = [&] {
        std::vector<std::string> acts;
        for (const auto& r : server.requestsTo("cmd.php"))
            acts.push_back(r.queryValue("actId"));
        return acts;
    };
    int followed = 0;
    auto follow = [&] {
        item->afterLastRequest(runtime::bind(item.get(), [&] {
            ++followed;
            item->sendRequest(4, Value::newObject());
        }));
    };

    // The hanging answer keeps act 8 in flight, so followed must stay 0 until release lets the
    // reply go.
    server.replyHang();
    item->sendRequest(8, Value::newObject());
    follow();
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    loop().runFrames(10);
    EXPECT_EQ(followed, 0);
    server.release();
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    EXPECT_EQ(actsSent(), (std::vector<std::string> { "8", "4" }));

    // A failed request counts as ended too: after the 500 for act 9 the follower still sends its
    // 4.
    server.replyText("oops", 500);
    item->sendRequest(9, Value::newObject());
    follow();
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 4; }));
    EXPECT_EQ(actsSent(), (std::vector<std::string> { "8", "4", "9", "4" }));
    EXPECT_EQ(followed, 2);

    // Once the last follower is answered, a new one has nothing to wait for.
    ASSERT_TRUE(waitFor([&] { return ui.back().rfind("hide", 0) == 0; }));
    follow();
    // No turn of the loop lies between follow and this check, so the callback ran inside the call.
    EXPECT_EQ(followed, 3);
}

TEST_F(HttpRoad, SocketModeBodyIsTheActionThenTheCompressedPayload)
{
    platforms::PlatformConstants::platformFlag = -1;
    std::vector<std::vector<uint8_t>> bodies;
    auto probe = runtime::make<net_test::RecordingProcessor>(9, &log);
    probe->init([&](int32_t moduleId, runtime::utils::ByteArray& body) {
        EXPECT_EQ(moduleId, 9);
        bodies.push_back(body.bytes());
    }, {});
    probe->sendRequest(5, Value::newObject());
    probe->sendRequest(258, Value::null());

    runtime::utils::ByteArray payload;
    payload.writeObject(Value::newObject());
    payload.compress();
    // The action is written as two bytes, low byte first: 5 gives 05 00 and 258 (0x0102) gives 02
    // 01. A null request adds no payload, so its body is those two bytes alone.
    std::vector<uint8_t> expected { 0x05, 0x00 };
    expected.insert(expected.end(), payload.bytes().begin(), payload.bytes().end());
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], expected);
    EXPECT_EQ(bodies[1], (std::vector<uint8_t> { 0x02, 0x01 }));
    EXPECT_TRUE(ui.empty());
    EXPECT_EQ(server.requestCount(), 0u);

    // After dispose a send is dropped without an error: the list still holds two bodies.
    probe->dispose();
    probe->sendRequest(5, Value::newObject());
    EXPECT_EQ(bodies.size(), 2u);
}

TEST(CommandUrl, WritesTheTimestampInDecimal)
{
    lumo::common::Constants::setConfig_CmdURL("http://h/cmd.php");
    // This time in milliseconds needs more than 32 bits and is passed as a double; it must come
    // out whole, not as 1.418e+12. Nothing follows ts, as the login values are unset here.
    EXPECT_EQ(AbstractProcessor::commandUrl(34, 12, 1418000000123.0), "http://h/cmd.php?moduleId=34&actId=12&ts=1418000000123");
}

}
