#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "World.h"
#include "WorldClient.h"
#include "support/ManualLoop.h"

using fixture::FixtureServer;
using fixture_test::Answer;
using fixture_test::WorldClient;
using runtime::Value;

namespace {

std::string md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        out.push_back("0123456789abcdef"[digest[i] >> 4]);
        out.push_back("0123456789abcdef"[digest[i] & 15]);
    }
    return out;
}

FixtureServer::Options routeWorldOptions(const std::string& release = {})
{
    FixtureServer::Options options;
    options.worldRoot = testing_support::sourcePath("fixtures/server");
    options.release = release;
    options.unmatched = FixtureServer::Unmatched::NotFound;
    return options;
}

class FixtureServerRoutes : public ::testing::Test {
protected:
    FixtureServer server { routeWorldOptions() };
    WorldClient http { server };
    std::string origin = server.origin();
};

}

TEST_F(FixtureServerRoutes, EveryMirrorAnswersAnyChannelWithAddressesOnThisOrigin)
{
    for (std::string mirror : { "/yunfan/entrance/", "/entrance/", "/yunfan/entrance3/" }) {
        for (std::string channel : { "1001", "0", "pp7" }) {
            Answer answer = http.get(mirror + channel + ".html");
            ASSERT_EQ(answer.status, 200) << mirror << channel;
            Value entrance = answer.json();
            for (const char* key : { "version", "static", "channel", "notice", "testVersion", "snsYDDomain" })
                EXPECT_EQ(entrance[key].toString().rfind(origin + "/", 0), 0u) << key;
        }
    }
    EXPECT_EQ(http.get("/yunfan/entrance/sub/1001.html").status, 404);
}

TEST_F(FixtureServerRoutes, EachReleaseGivesItsVersionFileAndServesItsFiles)
{
    struct Case {
        std::string release;
        std::string flag;
        bool forced;
        bool newPackage;
        size_t files;
    };
    for (const Case& c : std::vector<Case> {
             { "none", "", false, false, 0 },
             { "plain", "", false, false, 1 },
             { "flagged", "r2", false, false, 1 },
             { "zip", "", false, false, 1 },
             { "forced", "", true, false, 1 },
             { "new-package", "", false, true, 0 },
         }) {
        SCOPED_TRACE(c.release);
        FixtureServer released(routeWorldOptions(c.release));
        WorldClient client(released);
        Value entrance = client.get("/entrance/1001.html").json();
        std::string versionPath = entrance["version"].toString().substr(released.origin().size());
        std::string staticPath = entrance["static"].toString().substr(released.origin().size());
        Value file = client.get(versionPath + "?r=0.25").json();
        // The test address answers the same release.
        EXPECT_EQ(client.get(entrance["testVersion"].toString().substr(released.origin().size()) + "?r=1").body,
            client.get(versionPath).body);
        ASSERT_TRUE(file["version"].isArray());
        ASSERT_EQ(file["version"].length(), c.files);
        EXPECT_EQ(file["flag"].isUndefined() ? "" : file["flag"].toString(), c.flag);
        EXPECT_EQ(file["openDownload"].toBoolean(), c.newPackage);
        if (c.newPackage) {
            EXPECT_FALSE(file["versionNumber"].toString().empty());
            EXPECT_EQ(file["downloadUrl"].toString().rfind(released.origin(), 0), 0u);
        }
        for (size_t i = 0; i < c.files; ++i) {
            const Value& entry = file["version"][i];
            EXPECT_EQ(entry["qz"].toBoolean(), c.forced);
            std::string path = entry["path"].toString();
            Answer bytes = client.get(staticPath + (c.flag.empty() ? "" : c.flag + "/") + path);
            ASSERT_EQ(bytes.status, 200) << path;
            EXPECT_EQ(entry["size"].toInt32(), static_cast<int32_t>(bytes.body.size()));
            EXPECT_EQ(entry["md5"].toString(), md5Hex(bytes.body));
            if (path.find(".zip") != std::string::npos) {
                EXPECT_EQ(bytes.body.substr(0, 4), std::string("PK\x03\x04"));
            }
            if (!c.flag.empty()) {
                EXPECT_EQ(client.get(staticPath + path).status, 404) << "served outside its folder";
            }
        }
    }
    EXPECT_THROW(FixtureServer(routeWorldOptions("../zip")), std::runtime_error);
    EXPECT_THROW(FixtureServer(routeWorldOptions("missing")), std::runtime_error);
}

TEST_F(FixtureServerRoutes, ConfigurationFilesAndAnnouncementsHaveTheirShapes)
{
    Value entrance = http.get("/entrance/1001.html").json();
    std::string staticPath = entrance["static"].toString().substr(origin.size());
    std::string channelPath = entrance["channel"].toString().substr(origin.size());
    Value config = http.get(staticPath + "GAMECONFIG.json?rnd=0.5").json();
    EXPECT_TRUE(config["CZ"].isNumber());
    EXPECT_TRUE(config["kuafu"]["allopen"].isString());
    EXPECT_TRUE(config["kuafu"]["serverids"][size_t(0)]["serverid"].isNumber());
    EXPECT_TRUE(config["fuseMembers"].isArray());
    EXPECT_TRUE(http.get(staticPath + "whiteList.json?rnd=0.5").json()["list"].isArray());
    EXPECT_TRUE(http.get(staticPath + "notice.json").json()["notice"][size_t(0)]["content"].isString());
    Value gonggao = http.get(channelPath + "gonggao.php?x=1").json();
    ASSERT_TRUE(gonggao["gonggao"].isArray());
    for (const char* key : { "title", "content", "time", "endtime" })
        EXPECT_TRUE(gonggao["gonggao"][size_t(0)][key].isString()) << key;
    EXPECT_TRUE(gonggao.has("show"));
    EXPECT_TRUE(gonggao.has("showLev"));
    EXPECT_EQ(http.get(staticPath + "../accounts.json").status, 404);
    EXPECT_EQ(http.get(staticPath + "missing.json").status, 404);
}

TEST_F(FixtureServerRoutes, LoginsGiveAnOpenIdOnlyForTheirSecret)
{
    Value own = http.post("/account/auth.php", { { "param1", "tester" }, { "param2", "tester-pass" }, { "param3", "0" } }).json();
    EXPECT_EQ(own["err"].toInt32(), 0);
    EXPECT_EQ(own["openid"].toString(), "own-tester");
    Value wrong = http.post("/account/auth.php", { { "param1", "tester" }, { "param2", "nope" }, { "param3", "0" } }).json();
    EXPECT_NE(wrong["err"].toInt32(), 0);
    EXPECT_FALSE(wrong["msg"].toString().empty());
    EXPECT_FALSE(wrong.has("openid"));

    // The store login: the SDK stand-in's login data, as the store bridge posts it.
    std::string loginData = http.get("/sdk/login").body;
    ASSERT_FALSE(loginData.empty());
    Value store = http.post("/account/auth.php", { { "param1", "" }, { "param2", loginData }, { "param3", "" }, { "param4", "1.4.1" } }).json();
    EXPECT_EQ(store["err"].toInt32(), 0);
    EXPECT_EQ(store["openid"].toString(), "store-player");
    Value forged = http.post("/account/auth.php", { { "param1", "" }, { "param2", "sdk-made-up" }, { "param3", "" }, { "param4", "1.4.1" } }).json();
    EXPECT_NE(forged["err"].toInt32(), 0);
    EXPECT_NE(http.get("/sdk/login").body, loginData);
}

TEST_F(FixtureServerRoutes, TheServerListRemembersTheRecentServer)
{
    Value list = http.post("/account/server_status2.php", { { "openid", "own-tester" } }).json();
    EXPECT_EQ(list["debuger"].toInt32(), 0);
    EXPECT_EQ(list["last_login"].toInt32(), 0);
    EXPECT_EQ(list["logined"].length(), 0u);
    ASSERT_TRUE(list["servers"].isObject());
    std::set<std::string> badges;
    for (const auto& [channel, entry] : list["servers"].asObject().entries()) {
        EXPECT_EQ(entry["channel"].toString(), channel);
        EXPECT_TRUE(entry["server_id"].isNumber());
        EXPECT_TRUE(entry["name"].isString());
        EXPECT_TRUE(entry["ip"].isString());
        EXPECT_EQ(entry["base"].toString(), origin + "/game/");
        for (const char* badge : { "xinfu", "baoman", "tuijian", "weihu" }) {
            if (entry[badge].toBoolean())
                badges.insert(badge);
        }
    }
    EXPECT_EQ(badges.size(), 4u);

    http.post("/account/recent_login.php", { { "openid", "own-tester" }, { "server_id", "2" } });
    http.post("/account/recent_login.php", { { "openid", "own-tester" }, { "server_id", "3" } });
    list = http.post("/account/server_status2.php", { { "openid", "own-tester" } }).json();
    EXPECT_EQ(list["last_login"].toInt32(), 3);
    EXPECT_EQ(runtime::JSON::stringify(list["logined"]), "[3,2]");
    EXPECT_EQ(http.post("/account/server_status2.php", { { "openid", "own-debugger" } }).json()["debuger"].toInt32(), 1);
}

TEST_F(FixtureServerRoutes, AccountScriptsAnswerTheirCodes)
{
    using Fields = std::vector<std::pair<std::string, std::string>>;
    auto reg = [](std::string name, std::string pass) {
        return Fields { { "account_name", name }, { "account_pass", pass }, { "channel", "0" }, { "mobile", "" },
            { "fullname", "" }, { "cardid", "" } };
    };
    struct Case {
        std::string script;
        Fields form;
        std::string code;
    };
    for (const Case& c : std::vector<Case> {
             { "reg.php", reg("newcomer", "pw1"), "0" },
             { "reg.php", reg("newcomer", "pw2"), "1" },
             { "reg.php", reg("", "pw"), "5" },
             { "reg.php", { { "account_name", "x" }, { "account_pass", "y" } }, "5" },
             { "change_pass.php", { { "account_name", "newcomer" }, { "old_pass", "bad" }, { "new_pass", "pw3" } }, "3" },
             { "change_pass.php", { { "account_name", "nobody" }, { "old_pass", "pw1" }, { "new_pass", "pw3" } }, "4" },
             { "change_pass.php", { { "account_name", "newcomer" }, { "old_pass", "pw1" } }, "5" },
             { "change_pass.php", { { "account_name", "newcomer" }, { "old_pass", "pw1" }, { "new_pass", "pw3" } }, "0" },
         }) {
        EXPECT_EQ(http.post("/account/" + c.script, c.form).body, c.code) << c.script << " " << c.form.front().second;
    }
    // The registered account logs in with its changed password.
    Value login = http.post("/account/auth.php", { { "param1", "newcomer" }, { "param2", "pw3" }, { "param3", "0" } }).json();
    EXPECT_EQ(login["err"].toInt32(), 0);

    struct Reset {
        std::string name;
        int status;
    };
    for (const Reset& r : std::vector<Reset> { { "tester", 0 }, { "veteran", 7 }, { "nobody", 4 }, { "", 5 } })
        EXPECT_EQ(http.post("/sns/account/resetPassword.php", { { "username", r.name } }).json()["status"].toInt32(), r.status) << r.name;
}

TEST_F(FixtureServerRoutes, PushRegistrationIsRecordedAndPaymentsAnswerZeroUnlessScripted)
{
    EXPECT_EQ(http.post("/push/push.php", { { "token", "device-1" }, { "apnsid", "11" } }).status, 200);
    EXPECT_EQ(server.world()->pushTokens(), std::vector<std::string> { "device-1" });
    EXPECT_EQ(http.post("/sdk/pay", {}).body, "0");
    server.replyText("-2", 200, "/sdk/pay");
    EXPECT_EQ(http.get("/sdk/pay").body, "-2");
    EXPECT_EQ(http.get("/sdk/pay").body, "0");
}
