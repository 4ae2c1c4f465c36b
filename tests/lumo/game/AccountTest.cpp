/*
 * Drives GameClient's account calls against the fixture's test server and checks the posted
 * fields, the notices shown and the state kept afterwards. A test sets the reply for a path first,
 * makes the call, then waits for the request and for its effect before it looks. A good login goes
 * on to ask for the server list and a good registration goes on to log in, so some replies are
 * refusals that end the chain early. Requests and notices add up over a test, which is why the
 * loops carry running totals.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "lumo/common/Debug.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "runtime/JSON.h"
#include "runtime/SecureStore.h"
#include "runtime/utils/ByteArray.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"

using hub_test::ServerHubTest;
using lumo::game::GameClient;
using lumo::game::GlobalVars;
using lumo::ui::common::Loading;

namespace {

class Account : public ServerHubTest {
protected:
    // Runs one call and waits until its reply has been handled (the indicator is down).
    void settle(const std::string& path, size_t count = 1)
    {
        // The count is the total of requests to the path since the test began, not the number of
        // new ones, so a caller in a loop passes a growing number.
        ASSERT_TRUE(waitForRequests(path, count));
        // A fallen indicator stands for a handled reply. With none up, this wait ends at once, so
        // a call that may not raise one needs Loading::showLoading beforehand.
        ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        loop().advance(1);
    }
    // With no notice yet this gives an empty string, so a comparison fails plainly instead of
    // reading the back of an empty list.
    std::string lastNotice() const { return notices().empty() ? std::string() : notices().back(); }
};

TEST_F(Account, TheLoginPostsItsValuesAsNumberedFields)
{
    // A refusal ends the flow here, so no server list request follows.
    server.replyText(R"({"err":1,"msg":"x"})", 200, "/auth.php");
    GameClient::inst().requestLogin({ runtime::Value("name"), runtime::Value("pw"), runtime::Value("VQ") });
    // The user id is set by the call itself, before a reply has been waited for.
    EXPECT_EQ(GlobalVars::userId, "name");
    EXPECT_TRUE(Loading::isLoading());
    settle("auth.php");
    auto form = server.requestsTo("auth.php").front().form;
    EXPECT_EQ(form, (std::vector<std::pair<std::string, std::string>> { { "param1", "name" }, { "param2", "pw" }, { "param3", "VQ" } }));
}

TEST_F(Account, ErrIsTestedLooselyAndTheReplyIsAlwaysTheSignature)
{
    struct Case {
        const char* reply;
        bool success;
    };
    // A missing err, "0", false and 0 all count as success, while 1 and "2" refuse. Each good
    // reply has its own openid, so a value left from the case before would be noticed.
    const Case cases[] = {
        { R"({"openid":"o1"})", true },
        { R"({"err":"0","openid":"o2"})", true },
        { R"({"err":false,"openid":"o3"})", true },
        { R"({"err":0,"openid":"o4"})", true },
        { R"({"err":1,"msg":"账号或密码错误"})", false },
        { R"({"err":"2","msg":"封号"})", false },
    };
    // Totals over the cases: after the four good replies lists is 4, and it must stay 4 through
    // the two refusals.
    size_t lists = 0;
    size_t refusals = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, 200, "/auth.php");
        server.replyText("{}", 200, "/server_status2.php");
        GameClient::inst().requestLogin({ runtime::Value("a") });
        if (c.success) {
            // A login asks for the server list at once; the list page takes the indicator down.
            ASSERT_TRUE(waitForRequests("server_status2.php", ++lists)) << c.reply;
            EXPECT_EQ(server.requestsTo("server_status2.php").back().formValue("openid"), GlobalVars::openId);
            EXPECT_EQ(GlobalVars::openId, runtime::JSON::parse(c.reply)["openid"].toString());
        } else {
            // A refusal is awaited by its notice, since no further request follows that could be
            // waited for.
            ASSERT_TRUE(waitFor([&] { return notices().size() == refusals + 1; })) << c.reply;
            ++refusals;
            EXPECT_EQ(lastNotice(), runtime::JSON::parse(c.reply)["msg"].toString());
            EXPECT_FALSE(Loading::isLoading());
        }
        // The signature is the raw reply text, for refusals as well as successes.
        EXPECT_EQ(GameClient::inst().signature(), c.reply);
        EXPECT_EQ(server.requestsTo("server_status2.php").size(), lists) << c.reply;
    }
}

TEST_F(Account, ALoginThatIsNotAnObjectOrNeverArrivesFailsAtOnce)
{
    // Neither body is a JSON object: the first does not parse and the second is an array. Both end
    // in the same connection notice.
    for (const char* body : { "<html>502</html>", "[1]" }) {
        server.replyText(body, 200, "/auth.php");
        GameClient::inst().requestLogin({ runtime::Value("a") });
        settle("auth.php", server.requestsTo("auth.php").size() + 1);
        EXPECT_EQ(lastNotice(), "无法连接登陆服务器~");
    }
    server.replyText("down", 503, "/auth.php");
    GameClient::inst().requestLogin({ runtime::Value("a") });
    // The third login request of the test, after the two bodies above.
    settle("auth.php", 3);
    // One notice for each failed login: two unusable bodies and one 503.
    EXPECT_EQ(notices().size(), 3u);
    EXPECT_TRUE(server.requestsTo("server_status2.php").empty());
}

TEST_F(Account, TheServerListWritesTheDebugFlag)
{
    struct Case {
        const char* reply;
        int32_t debuger;
    };
    // Both 1 and "1" set the flag; 2 and a missing key clear it. The expected values run 1, 0, 1,
    // 0, so each case must change what the one before stored, and the wait cannot be met by a
    // stale value.
    const Case cases[] = { { R"({"debuger":1})", 1 }, { R"({"debuger":2})", 0 }, { R"({"debuger":"1"})", 1 }, { "{}", 0 } };
    size_t count = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, 200, "/server_status2.php");
        GameClient::inst().requestChannelList("open");
        ASSERT_TRUE(waitForRequests("server_status2.php", ++count));
        ASSERT_TRUE(waitFor([&] { return lumo::common::LocalParams::getInstance().readInt("debuger") == c.debuger; })) << c.reply;
    }
    server.replyText("not json", 200, "/server_status2.php");
    GameClient::inst().requestChannelList("open");
    settle("server_status2.php", ++count);
    EXPECT_EQ(lastNotice(), "请求服务器列表失败~");
}

TEST_F(Account, RegistrationCodesAndTheirTexts)
{
    struct Case {
        const char* reply;
        const char* notice;
    };
    // The codes 3 and 11, a page of HTML and an empty body share the general failure text; the
    // other codes have a text of their own.
    const Case cases[] = {
        { "1", "账号已经存在" }, { "2", "db 错误" }, { "3", "注册失败~" }, { "5", "参数错误" }, { "8", "身份证号无效" },
        { "9", "姓名无效" }, { "10", "身份证号已被使用" }, { "11", "注册失败~" }, { "<html>error</html>", "注册失败~" }, { "", "注册失败~" },
    };
    size_t count = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, 200, "/reg.php");
        GameClient::inst().requestCreateAccount("acc", "secret-pw", "", "张三", "110");
        // Raised by hand so that settle has an indicator to see fall once the reply is handled.
        Loading::showLoading(10, "");
        settle("reg.php", ++count);
        EXPECT_EQ(lastNotice(), c.notice) << c.reply;
    }
    // None of the refused registrations went on to a login.
    EXPECT_TRUE(server.requestsTo("auth.php").empty());
    auto form = server.requestsTo("reg.php").front().form;
    // The order of the fields is compared too, and the empty mobile number is still sent as a
    // field.
    EXPECT_EQ(form, (std::vector<std::pair<std::string, std::string>> {
                        { "account_name", "acc" }, { "account_pass", "secret-pw" }, { "channel", Game::CID }, { "mobile", "" },
                        { "fullname", "张三" }, { "cardid", "110" } }));

    server.replyText("x", 500, "/reg.php");
    GameClient::inst().requestCreateAccount("acc", "secret-pw", "", "", "");
    settle("reg.php", ++count);
    EXPECT_EQ(lastNotice(), "注册失败~");
}

TEST_F(Account, ARegisteredAccountLogsInAndItsPasswordStaysInTheSecureStore)
{
    // The success code is recognised despite the blank and the line break around it.
    server.replyText(" 0\n", 200, "/reg.php");
    // The login that follows is refused, which keeps the server list out of this test.
    server.replyText(R"({"err":1,"msg":"-"})", 200, "/auth.php");
    GameClient::inst().requestCreateAccount("acc", "secret-pw", "", "n", "c");
    ASSERT_TRUE(waitForRequests("auth.php", 1));
    // The login reuses the name and password just registered, with Game::CID as its third value.
    EXPECT_EQ(server.requestsTo("auth.php").front().form,
        (std::vector<std::pair<std::string, std::string>> { { "param1", "acc" }, { "param2", "secret-pw" }, { "param3", Game::CID } }));
    EXPECT_EQ(lumo::common::LocalParams::getInstance().readString("account").value_or(""), "acc");
    auto stored = runtime::SecureStore::getItem("password");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->toString(), "secret-pw");
    // The settings file is searched as raw text, so the password would be found under whatever key
    // it had been written.
    std::string file = testing_support::TempDir::read(dir / "localParams.json");
    EXPECT_EQ(file.find("secret-pw"), std::string::npos);
}

TEST_F(Account, PasswordChangeCodesAndFailures)
{
    struct Case {
        const char* reply;
        int status;
        const char* notice;
    };
    // Codes 1 and 6, a body that is no number and a 500 all give the general text; 3, 4 and 10
    // have their own.
    const Case cases[] = {
        { "1", 200, "修改失败~" }, { "3", 200, "密码错误" }, { "4", 200, "账号不存在" }, { "6", 200, "修改失败~" },
        { "10", 200, "身份证号已被使用" }, { "<html>", 200, "修改失败~" }, { "boom", 500, "修改失败~" },
    };
    size_t count = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, c.status, "/change_pass.php");
        Loading::showLoading(10, "");
        GameClient::inst().requestChangePass("acc", "old-pw", "new-pw");
        settle("change_pass.php", ++count);
        EXPECT_EQ(lastNotice(), c.notice) << c.reply;
    }
    EXPECT_EQ(server.requestsTo("change_pass.php").front().form,
        (std::vector<std::pair<std::string, std::string>> { { "account_name", "acc" }, { "old_pass", "old-pw" }, { "new_pass", "new-pw" } }));

    server.replyText("0", 200, "/change_pass.php");
    GameClient::inst().requestChangePass("acc", "old-pw", "new-pw");
    settle("change_pass.php", ++count);
    // Success adds no notice: the count stays at the seven from the table, and the change of page
    // is the visible result.
    EXPECT_EQ(hub_test::HubTest::notices().size(), std::size(cases));
    EXPECT_EQ(lumo::game::handlers::GameHandle::getInstance()->ui()->nowPageIndex(), "0108");
}

TEST_F(Account, PasswordResetStatusesAndFailures)
{
    // The reset request goes to the domain named in this configuration, so it is pointed at the
    // test server before the first call.
    RequestConfig::responseData = runtime::JSON::parse(R"({"snsYDDomain":")" + server.baseUrl() + R"("})");
    struct Case {
        const char* reply;
        const char* notice;
    };
    // Status 0 is a success and still shows a notice. Statuses 7 and -1 share one text, and an
    // unreadable body gives the connection notice.
    const Case cases[] = {
        { R"({"status":0})", "系统已经向你绑定的邮箱发送邮件!" }, { R"({"status":1})", "账户已存在" }, { R"({"status":2})", "数据库错误" },
        { R"({"status":6})", "邮箱已存在!" }, { R"({"status":7})", "该帐号还没有绑定邮箱~" }, { R"({"status":-1})", "该帐号还没有绑定邮箱~" },
        { "<html>", "无法连接登陆服务器~" },
    };
    size_t count = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, 200, "/account/resetPassword.php");
        GameClient::inst().forgetAccount("acc");
        settle("resetPassword.php", ++count);
        EXPECT_EQ(lastNotice(), c.notice) << c.reply;
    }
    EXPECT_EQ(server.requestsTo("resetPassword.php").front().form,
        (std::vector<std::pair<std::string, std::string>> { { "username", "acc" } }));
}

TEST_F(Account, SecretsNeverReachTheTrace)
{
    std::vector<std::string> lines;
    // The sink collects the trace from here on, so it is set before the first call that handles a
    // secret.
    lumo::common::Debug::setSink([&](std::string_view line, int) { lines.emplace_back(line); });
    server.replyText("0", 200, "/reg.php");
    server.replyText(R"({"openid":"o"})", 200, "/auth.php");
    server.replyText("{}", 200, "/server_status2.php");
    GameClient::inst().requestCreateAccount("acc", "secret-pw", "", "", "");
    ASSERT_TRUE(waitForRequests("server_status2.php", 1));
    loop().advance(50);
    connectClient();
    // The token comes by another road than the password, in a command reply after the client has
    // connected.
    server.replyJson(message(2, 2, R"({"result":1002,"err_msg":"x","token":"tok-secret"})"), "/cmd.php");
    ASSERT_TRUE(waitFor([&] { return GlobalVars::token == "tok-secret"; }));
    // Guards against an empty pass: with no trace lines at all the two searches below would find
    // nothing and prove nothing, so at least one line must begin with "login = ".
    bool sawLogin = false;
    for (auto& line : lines) {
        EXPECT_EQ(line.find("secret-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
        sawLogin |= line.rfind("login = ", 0) == 0;
    }
    EXPECT_TRUE(sawLogin);
}

}
