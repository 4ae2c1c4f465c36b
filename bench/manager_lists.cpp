// Data manager list benchmark: the real hub and UI shell on the resource pack, headless. The
// stored bags hold 1,000 skills, 1,000 pieces of equipment and 300 crew members; each round
// builds the lists pages ask for again on every redraw (the skill bag and choice lists, the
// equipment bag list of the unworn pieces, the crew outside the line-up and the souls) and,
// for comparison, receives the same bags' replies through the client (JSON text, the reply
// event, the module processors, the records and the listeners that store them).
//
//   bench_manager_lists [--rounds N] [--pack DIR]
//
// The last line printed is
//   manager_lists: rows/s=N ratio=R
// where R is the time of the builds over the time of receiving the replies.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::net::client::ModuleCodes;
using runtime::Value;
using Clock = std::chrono::steady_clock;

constexpr int kSkills = 1000;
constexpr int kEquips = 1000;
constexpr int kRoles = 300;

// Ids the pack's tables hold, so every row finds its record.
constexpr int32_t kSkillIds[] = { 21010001, 21010002, 21010003, 21010004, 21010005, 21010006 };
constexpr int32_t kRoleIds[] = { 10010001, 10010002, 10010003, 10010004, 10010005, 10010006, 10010007, 10010008 };
constexpr int kSouls = 100;
constexpr int32_t kSoulOffset = 1000000;
constexpr int32_t kEquipIds[] = { 22010001, 22010002, 22010003, 22010004, 22010005, 22010006, 22010007, 22010008,
    22030009 };

Value object(std::initializer_list<std::pair<const char*, Value>> members)
{
    Value o = Value::newObject();
    for (const auto& [key, value] : members)
        o.set(key, value);
    return o;
}

// Most items are on nobody; every seventh is on a crew position (0 to 5).
int32_t holder(int i) { return i % 7 == 6 ? i % 6 : -1; }

Value skillBag()
{
    Value skills = Value::newArray();
    for (int i = 0; i < kSkills; ++i) {
        skills.push(object({ { "uid", "s" + std::to_string(100000 + i) },
            { "itemid", kSkillIds[i % std::size(kSkillIds)] }, { "quantity", 1 }, { "level", 1 + i % 10 },
            { "exp", i * 3 }, { "teamMember", holder(i) }, { "memberPos", i % 3 }, { "role", 0 } }));
    }
    return object({ { "skills", skills }, { "tuobens", Value::newArray() }, { "suiPians", Value::newArray() } });
}

Value equipBag()
{
    Value equips = Value::newArray();
    for (int i = 0; i < kEquips; ++i) {
        Value recasts = Value::newArray();
        for (int k = 0; k < 2; ++k)
            recasts.push(object({ { "add", k }, { "attr", "attack" }, { "addValue", 12 + k }, { "attrValue", 30 }, { "open", 1 } }));
        equips.push(object({ { "uid", "e" + std::to_string(200000 + i) },
            { "itemid", kEquipIds[i % std::size(kEquipIds)] }, { "quantity", 1 }, { "strength", i % 20 },
            { "teamMember", holder(i) }, { "memberPos", i % 3 }, { "jingLianLevel", i % 4 },
            { "currJingLianValue", 15 }, { "stones", Value::newArray({ 0, 0, 0 }) }, { "recasts", recasts } }));
    }
    return object({ { "equips", equips } });
}

Value roleBag()
{
    Value roles = Value::newArray();
    for (int i = 0; i < kRoles; ++i) {
        Value attr = object({ { "hp", 1000 + i }, { "atk", 100 + i % 50 }, { "def", 80 + i % 40 }, { "mp", 20 } });
        roles.push(object({ { "role_id", kRoleIds[i % std::size(kRoleIds)] }, { "level", 1 + i % 60 },
            { "skill_level", 1 + i % 5 }, { "exp", i * 11 }, { "potential", i % 9 }, { "shenjia", 300 + i },
            { "cengci", i % 3 }, { "train_attr", attr }, { "total_attr", attr } }));
    }
    Value souls = Value::newArray();
    for (int i = 0; i < kSouls; ++i)
        souls.push(object({ { "id", kRoleIds[i % std::size(kRoleIds)] + kSoulOffset }, { "count", 1 + i % 90 } }));
    return object({ { "roles", roles }, { "souls", souls } });
}

Value message(int mod, int act, Value data)
{
    return object({ { "mod", mod }, { "act", act }, { "data", std::move(data) } });
}

// The replies of the three bag requests, in one answer.
const std::string& replyText()
{
    static const std::string text = [] {
        Value reply = Value::newArray();
        reply.push(message(ModuleCodes::MOD_SKILL, 1, skillBag()));
        reply.push(message(ModuleCodes::MOD_EQUIP, 1, equipBag()));
        reply.push(message(ModuleCodes::MOD_ROLE, 1, roleBag()));
        return runtime::JSON::stringify(reply);
    }();
    return text;
}

const lumo::game::handlers::GameHandle& hub() { return *lumo::game::handlers::GameHandle::getInstance(); }
const runtime::Ref<lumo::game::dataCenter::DataCenter>& center() { return hub().data(); }

void receive()
{
    lumo::game::PHPEvent event(lumo::game::PHPEvent::DATA_BACK, runtime::JSON::parse(replyText()));
    lumo::game::Eventer::getInstance()->dispatchEvent(event);
}

// The lists a redraw builds, by name.
struct Builder {
    const char* name;
    std::function<int32_t(lumo::game::dataCenter::DataCenter&)> build;
};

const std::vector<Builder>& builders()
{
    static const std::vector<Builder> all = {
        { "skill bag", [](auto& data) { return data.skillData->getSkillBagListData(data.getDataByType("SkillBagData"), Value(), 0)->length(); } },
        { "skill choice", [](auto& data) { return data.skillData->getSkillSelectListData(data.getDataByType("SkillBagData"), Value(), 0, true)->length(); } },
        { "equipment bag", [](auto& data) { return data.equipData->getEquipBagDataList(data.getDataByType("EquipBagData"), Value(), 0, -1, 3)->length(); } },
        { "crew outside the line-up", [](auto& data) { return data.roleData->getRoleNotInTeamData(data.getDataByType("RoleBagData"), Value(), 0, true)->length(); } },
        { "souls", [](auto& data) { return data.roleData->getSoulListData(data.getDataByType("RoleBagData"), Value(), 0)->length(); } },
    };
    return all;
}

double secondsOf(const std::function<void()>& work)
{
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    int rounds = 20;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "manager_lists"))
        return 1;
    // The client's processors and listeners, with no connection: replies come as reply events.
    lumo::game::GameClient::inst().init("127.0.0.1", 0);

    // Warm-up: tables read, caches filled, the bags stored.
    receive();
    size_t rows = 0;
    for (const auto& builder : builders()) {
        int32_t length = builder.build(*center());
        if (length <= 0) {
            std::fprintf(stderr, "the %s list came out empty: the bags do not fit the pack's tables\n", builder.name);
            return 1;
        }
        rows += static_cast<size_t>(length);
    }
    auto buildAll = [] {
        for (const auto& builder : builders())
            builder.build(*center());
    };
    // Rounds alternate, and each side counts its median round, so a busy machine weighs on both alike.
    std::vector<double> receives;
    std::vector<double> builds;
    std::vector<std::vector<double>> each(builders().size());
    for (int i = 0; i < rounds; ++i) {
        receives.push_back(secondsOf(receive));
        builds.push_back(secondsOf(buildAll));
        for (size_t b = 0; b < builders().size(); ++b)
            each[b].push_back(secondsOf([b] { builders()[b].build(*center()); }));
    }
    for (size_t b = 0; b < builders().size(); ++b)
        std::printf("  %s: %.3f ms\n", builders()[b].name, median(each[b]) * 1e3);
    double receiving = median(receives);
    double building = median(builds);
    std::printf("reply: %zu bytes; %d skills, %d pieces of equipment, %d crew members, %d souls\n", replyText().size(),
        kSkills, kEquips, kRoles, kSouls);
    std::printf("receive: %.3f ms a round; build: %.3f ms a round, %zu rows (medians of %d rounds)\n", receiving * 1e3,
        building * 1e3, rows, rounds);
    std::printf("manager_lists: rows/s=%.0f ratio=%.3f\n", rows / building, building / receiving);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
