/*
 * Gives tests of the module processors a VQClient wired to a local fixture server. Outgoing calls
 * go through send, which hands back the request the server recorded, and checkRequests compares
 * its ids and form data with table rows. Incoming messages go through deliver, which queues a
 * reply and fires a version request to fetch it; the player recorder then writes one text line per
 * call into log, and checkReplies holds those lines against patterns read by matches. SetUp must
 * run before any of this, because it points the global URLs at the server and creates the client.
 */
#include "ModuleProcessorsFixture.h"

#include "lumo/common/Constants.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "platforms/PlatformConstants.h"

namespace processors_test {

Value obj(std::initializer_list<std::pair<std::string_view, Value>> entries)
{
    Value o = Value::newObject();
    for (const auto& [key, value] : entries)
        o.set(key, value);
    return o;
}

Value arr(std::initializer_list<Value> items) { return Value::newArray(runtime::ValueArray(items)); }

// A record as a plain value, through the names its class declares.
Value dumpRecord(lumo::net::data::ProtoObj& record)
{
    // A std::function lets the lambda call itself for array elements, while a nested record goes
    // back through dumpRecord. Scalars and plain objects are returned as they are, so records
    // inside a plain object are not unpacked.
    std::function<Value(const Value&)> plain = [&](const Value& v) -> Value {
        if (auto nested = v.as<lumo::net::data::ProtoObj>())
            return dumpRecord(*nested);
        if (v.isArray()) {
            Value out = Value::newArray();
            for (const Value& e : v.asArray())
                out.push(plain(e));
            return out;
        }
        return v;
    };
    Value out = Value::newObject();
    for (const auto* f : record.recordTable().allFields())
        out.set(f->name, plain(record.getProperty(f->name)));
    return out;
}

std::string show(int32_t v) { return std::to_string(v); }
std::string show(const std::string& v) { return v; }
std::string show(const Value& v) { return JSON::stringify(v); }
bool matches(const std::string& line, const std::string& expected)
{
    // For "A.b x && y" the split gives "A.b x" and "y"; the step of 4 is the length of the
    // separator. Without a separator the whole text becomes parts[0], so that element exists for
    // every input.
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = expected.find(" && ", from)) != std::string::npos; from = at + 4)
        parts.push_back(expected.substr(from, at - from));
    parts.push_back(expected.substr(from));
    if (line.rfind(parts[0], 0) != 0)
        return false;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (line.find(parts[i]) == std::string::npos)
            return false;
    }
    return true;
}

void RecIPlayerListener::onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) { mLog->push_back("IPlayerListener.onLoadPlayerRes " + show(data)); }
void RecIPlayerListener::onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& data) { mLog->push_back("IPlayerListener.onLoadTeamRes " + show(data)); }
void RecIPlayerListener::onUpdateStat(const runtime::Value& data) { mLog->push_back("IPlayerListener.onUpdateStat " + show(data)); }
void RecIPlayerListener::onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) { mLog->push_back("IPlayerListener.onPlayerRename " + show(data)); }
void RecIPlayerListener::onUserData(const runtime::Value& data) { mLog->push_back("IPlayerListener.onUserData " + show(data)); }
void RecIPlayerListener::onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& data) { mLog->push_back("IPlayerListener.onHistoryData " + show(data)); }
void RecIPlayerListener::onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& data) { mLog->push_back("IPlayerListener.onHistoryItemUpdate " + show(data)); }
void RecIPlayerListener::onEnterGame() { mLog->push_back("IPlayerListener.onEnterGame"); }
void RecIPlayerListener::onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& data) { mLog->push_back("IPlayerListener.onUserChargeResult " + show(data)); }
void RecIPlayerListener::onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& data) { mLog->push_back("IPlayerListener.onFirstChargeResult " + show(data)); }
void RecIPlayerListener::onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& data) { mLog->push_back("IPlayerListener.onFirstChargeYuanbao " + show(data)); }
void RecIPlayerListener::onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& data) { mLog->push_back("IPlayerListener.onTiliRecoverRes " + show(data)); }
void RecIPlayerListener::onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& data) { mLog->push_back("IPlayerListener.onDailyLoginRes " + show(data)); }
void RecIPlayerListener::onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& data) { mLog->push_back("IPlayerListener.onLoginGainRes " + show(data)); }
void RecIPlayerListener::onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& data) { mLog->push_back("IPlayerListener.onFuseRes " + show(data)); }
void RecIPlayerListener::onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) { mLog->push_back("IPlayerListener.onOpenBiguanRes " + show(data)); }
void RecIPlayerListener::onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) { mLog->push_back("IPlayerListener.onRoleChuguanRes " + show(data)); }

void ModuleProcessors::SetUp()
{
    ManualLoopTest::SetUp();
    platforms::PlatformConstants::platformFlag = 1001;
    lumo::common::Constants::setConfig_CmdURL(server.baseUrl() + "cmd.php");
    lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
    client = runtime::make<VQClient>("127.0.0.1", server.port());
    // No other recorder is attached here, so a test for another module has to attach its own
    // through keep before it calls checkReplies.
    client->modPlayer()->listener = keep(std::make_shared<RecIPlayerListener>(&log));
}

void ModuleProcessors::TearDown()
{
    // A test may have stored a lambda that captures its own locals in these global hooks, and
    // those locals are gone by now. Clearing the hooks keeps the next test from calling into them.
    UiHooks::setJumpRound = nullptr;
    UiHooks::findUiOnStage = nullptr;
    UiHooks::addSystemNotice = nullptr;
}

testing_support::GameServerFixture::Request ModuleProcessors::send(const std::function<void(VQClient&)>& request)
{
    // Counting before the call means that a request left from an earlier row cannot satisfy the
    // wait below.
    size_t before = server.requestCount();
    request(*client);
    EXPECT_TRUE(loop().runUntil([&] { return server.requestCount() > before; }, 5000));
    return server.requests().back();
}

void ModuleProcessors::deliver(const std::string& replyList, size_t calls)
{
    server.replyJson(replyList);
    client->modAccount()->requestVersion();
    loop().runUntil([&] { return log.size() >= calls && server.requestCount() > 0; }, 5000);
    // The wait ends as soon as enough lines are there. Three more frames give a surplus call the
    // chance to be logged, so that the exact size check in checkReplies can catch it.
    loop().runFrames(3);
}

void ModuleProcessors::checkRequests(std::span<const RequestCase> cases)
{
    for (const RequestCase& c : cases) {
        auto sent = send(c.send);
        SCOPED_TRACE(std::to_string(c.mod) + "/" + std::to_string(c.act) + " " + c.data);
        EXPECT_EQ(sent.queryValue("moduleId"), std::to_string(c.mod));
        EXPECT_EQ(sent.queryValue("actId"), std::to_string(c.act));
        EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), c.data);
    }
}

void ModuleProcessors::checkReplies(std::span<const ReplyCase> cases)
{
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE("module " + std::to_string(c.mod));
        // deliver waits for a total log size, so lines left from the previous row would end its
        // wait too early.
        log.clear();
        deliver(c.replies, c.calls.size());
        // ASSERT leaves the method when the sizes differ, which keeps the index loop inside both
        // lists and also skips the remaining rows.
        ASSERT_EQ(log.size(), c.calls.size());
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_TRUE(matches(log[i], c.calls[i])) << log[i] << "\n  expected " << c.calls[i];
    }
}

}
