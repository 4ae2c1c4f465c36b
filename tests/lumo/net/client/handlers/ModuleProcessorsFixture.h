#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/listeners/IPlayerListener.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

// What the module processor tests share: a client on a fixture server, a log of listener
// calls, and the tables of requests and replies that each module's test file fills.
namespace processors_test {

using namespace lumo::net::client;
using runtime::JSON;
using runtime::Value;

Value obj(std::initializer_list<std::pair<std::string_view, Value>> entries = {});
Value arr(std::initializer_list<Value> items = {});

// A record as a plain value, through the names its class declares.
Value dumpRecord(lumo::net::data::ProtoObj& record);

std::string show(int32_t v);
std::string show(const std::string& v);
std::string show(const Value& v);
template <class T>
std::string show(const runtime::Ref<T>& record)
{
    return record ? record->className() + " " + JSON::stringify(dumpRecord(*record)) : "null";
}
template <class T>
std::string show(const std::vector<runtime::Ref<T>>& list)
{
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + JSON::stringify(dumpRecord(*list[i]));
    return out + "]";
}

// A log line matches "Interface.method first part && contained part && ...".
bool matches(const std::string& line, const std::string& expected);

// The player module's listener is set in every test: its enter-game reply ends each exchange.
class RecIPlayerListener : public listeners::IPlayerListener {
public:
    explicit RecIPlayerListener(std::vector<std::string>* log) : mLog(log) {}
    void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) override;
    void onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& data) override;
    void onUpdateStat(const runtime::Value& data) override;
    void onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override;
    void onUserData(const runtime::Value& data) override;
    void onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& data) override;
    void onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& data) override;
    void onEnterGame() override;
    void onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& data) override;
    void onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& data) override;
    void onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& data) override;
    void onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& data) override;
    void onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& data) override;
    void onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& data) override;
    void onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& data) override;
    void onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) override;
    void onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) override;

private:
    std::vector<std::string>* mLog;
};

struct RequestCase {
    int32_t mod;
    int32_t act;
    std::function<void(VQClient&)> send;
    const char* data; // The form field "data" as compact JSON.
};

struct ReplyCase {
    int32_t mod;
    const char* replies;
    std::vector<std::string> calls;
};

class ModuleProcessors : public testing_support::ManualLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The processors hold their listeners weakly; the fixture owns them.
    template <class L>
    std::shared_ptr<L> keep(std::shared_ptr<L> listener)
    {
        kept.push_back(listener);
        return listener;
    }

    // Sends one request and returns the request as the server saw it.
    testing_support::GameServerFixture::Request send(const std::function<void(VQClient&)>& request);
    // Has the server answer the next request with the messages, and waits for the listeners.
    void deliver(const std::string& replyList, size_t calls);

    void checkRequests(std::span<const RequestCase> cases);
    void checkReplies(std::span<const ReplyCase> cases);

    testing_support::GameServerFixture server;
    std::vector<std::shared_ptr<void>> kept;
    runtime::Ref<VQClient> client;
    std::vector<std::string> log;
};

}
