// Decoding a realistic multi-message game reply from JSON text to filled records, through
// the client's own road (parse, reply event, routing by module and action, fromObject),
// against the JSON library's DOM parse of the same text, with the parse into Value and the
// records' own share (the reply already parsed) apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "DecodeRatios.h"
#include "KeepHeap.h"

#include "lumo/game/Eventer.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/BaseClient.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "runtime/JSON.h"

namespace {

using lumo::net::client::AbstractProcessor;
using lumo::net::client::ModuleCodes;
using runtime::Value;

// Counts the records the generated reply holds, so throughput is in records.
int gRecords = 0;

// Each call adds one to gRecords, so an object meant to count as a record has to be made here, and
// one that is not, such as a message's envelope, straight from Value::newObject().
Value obj(std::initializer_list<std::pair<const char*, Value>> members)
{
    Value o = Value::newObject();
    for (const auto& [k, v] : members)
        o.set(k, v);
    ++gRecords;
    return o;
}

// Adds seven to the count: six members and the team itself.
Value team(int id)
{
    Value members = Value::newArray();
    for (int m = 0; m < 6; ++m) {
        members.push(obj({ { "face", 8000 + m }, { "name", "角色" + std::to_string(m) }, { "hp", 12000 + m * 37 },
            { "atk", 900 + m }, { "def", 400 + m }, { "mp", 100 }, { "passiveSkills", Value::newArray({ 21010001, 21010002 }) },
            { "curhp", 11876.5 }, { "curmp", 40 } }));
    }
    return obj({ { "teamid", id }, { "serverId", 3 }, { "playerId", 100233 + id }, { "qishi", 50 }, { "name", "队伍" },
        { "members", members } });
}

// A round counts 39: 16 hits, 8 actions, two teams of 7 and itself. Six rounds make 234, and the 6
// defeated, 6 gains, result, reward and report bring it to 249. The empty extra is not counted.
Value fightReport()
{
    Value rounds = Value::newArray();
    for (int r = 0; r < 6; ++r) {
        Value fight = Value::newArray();
        // fromPos wraps at the team's six members, so actions 6 and 7 come from positions 0 and 1.
        // The target is the other team each time: a = 0 goes from 1 to 2, a = 1 from 2 to 1.
        for (int a = 0; a < 8; ++a) {
            Value hits = Value::newArray();
            for (int h = 0; h < 2; ++h)
                hits.push(obj({ { "pos", h }, { "damage", 1234 + a * 10 + h }, { "effect", h } }));
            fight.push(obj({ { "fromTeam", a % 2 + 1 }, { "fromPos", a % 6 }, { "skill", 21010001 + a }, { "toTeam", 2 - a % 2 },
                { "toList", hits } }));
        }
        rounds.push(obj({ { "isSpecial", false }, { "team1", team(1) }, { "team2", team(2) }, { "fight", fight } }));
    }
    Value defeated = Value::newArray();
    Value gains = Value::newArray();
    for (int m = 0; m < 6; ++m) {
        defeated.push(obj({ { "role", 8000 + m }, { "rounds", m } }));
        gains.push(obj({ { "role", 8000 + m }, { "exp", 250 }, { "level_before", 20 }, { "level_after", 21 } }));
    }
    return obj({ { "rounds", rounds }, { "result", obj({ { "winner", 1 }, { "round", 6 }, { "members", defeated } }) },
        { "reward", obj({ { "weiwang", 5 }, { "exp", 300 }, { "meso", 1200 }, { "itemid", 23010001 }, { "quantity", 2 } }) },
        { "expGains", gains }, { "type", 4 }, { "extra", Value::newObject() }, { "star", 3 } });
}

// Each equip counts five: itself, its extra and three recasts. With the bag, a count of 60 gives
// 301, and the whole reply 249 + 301 = 550.
Value equipBag(int count)
{
    Value equips = Value::newArray();
    for (int i = 0; i < count; ++i) {
        Value recasts = Value::newArray();
        for (int k = 0; k < 3; ++k)
            recasts.push(obj({ { "add", k }, { "attr", "atk" }, { "addValue", 12 + k }, { "attrValue", 300 }, { "open", 1 } }));
        // teamMember runs from -1 to 5 (i = 0 gives -1, i = 6 gives 5). Item ids repeat after 40,
        // so 60 equips use the first 20 twice, while each uid stays unique.
        equips.push(obj({ { "teamMember", i % 7 - 1 }, { "memberPos", i % 6 }, { "role", 8000 + i % 6 },
            { "uid", "e" + std::to_string(900000 + i) }, { "itemid", 22010001 + i % 40 }, { "quantity", 1 }, { "shenjia", 77 },
            { "extra", obj({ { "name", "宝剑" }, { "desc", "一把好剑" }, { "icon", "sword" } }) }, { "skillPos", 0 },
            { "strength", i % 20 }, { "jingLianLevel", 2 }, { "currJingLianValue", 15 },
            { "stones", Value::newArray({ 0, 26010001, 0 }) }, { "recasts", recasts } }));
    }
    return obj({ { "equips", equips } });
}

const std::string& replyText()
{
    // Must run only once, since building the reply is what raises gRecords: a second build would
    // double the count. Until the first call the count is 0.
    static const std::string text = [] {
        Value reply = Value::newArray();
        auto message = [&](int mod, int act, Value data) {
            Value m = Value::newObject();
            m.set("mod", mod);
            m.set("act", act);
            m.set("data", std::move(data));
            reply.push(m);
        };
        message(ModuleCodes::MOD_FIGHT, 0, fightReport());
        message(ModuleCodes::MOD_EQUIP, 1, equipBag(60));
        // Its data is a bare number and Road has no processor for it, so it adds to the parsing
        // and routing but not to the records.
        message(ModuleCodes::MOD_CHENGJIU, 2, Value(3));
        return runtime::JSON::stringify(reply);
    }();
    return text;
}

// A processor that does what a module handler does: a new record per message, filled.
template <class Record>
class FillingProcessor : public AbstractProcessor {
public:
    FillingProcessor(int32_t moduleId, int32_t act) : AbstractProcessor(moduleId), mAct(act) {}
    void onInit() override
    {
        // The handler captures this, so the processor must outlive its registration; Road holds
        // both the client and the processors.
        registerAction(mAct, [this](int32_t, const Value& data) {
            // Made as the client's replies make them, through the record's table.
            runtime::Ref<lumo::net::data::ProtoObj> record = Record::staticRecordTable().create();
            record->fromObject(data);
            // The cast is unchecked and relies on a Record's own table creating a Record.
            // Assigning also drops this processor's hold on the record of the delivery before, so
            // letting go of old records falls within the timing.
            last = std::static_pointer_cast<Record>(std::move(record));
        });
    }
    // Null until the first matching message arrives; filled() reads it to see that the routing
    // worked.
    runtime::Ref<Record> last;

private:
    int32_t mAct;
};

// The client with one filling processor per record message of the reply.
struct Road {
    // The members below are initialised before this body runs, so the client and both processors
    // already exist here.
    Road()
    {
        client->registerProcessors({ fight, equip });
    }
    // The client is not called directly: the reply goes out as an event, and the client has to
    // pick it up from the Eventer. Nothing here waits, so the records must be filled by the time
    // dispatchEvent returns.
    void deliver(const Value& reply)
    {
        lumo::game::PHPEvent event(lumo::game::PHPEvent::DATA_BACK, reply);
        lumo::game::Eventer::getInstance()->dispatchEvent(event);
        benchmark::DoNotOptimize(fight->last);
        benchmark::DoNotOptimize(equip->last);
    }
    // The 6 and 60 repeat the rounds of fightReport() and the argument of equipBag() in
    // replyText(); change them together.
    bool filled() const { return fight->last && fight->last->rounds.size() == 6 && equip->last->equips.size() == 60; }

    runtime::Ref<lumo::net::client::BaseClient> client = runtime::make<lumo::net::client::BaseClient>("127.0.0.1", 0);
    runtime::Ref<FillingProcessor<lumo::net::data::fight::FightReport>> fight
        = runtime::make<FillingProcessor<lumo::net::data::fight::FightReport>>(ModuleCodes::MOD_FIGHT, 0);
    runtime::Ref<FillingProcessor<lumo::net::data::player::EquipBagData>> equip
        = runtime::make<FillingProcessor<lumo::net::data::player::EquipBagData>>(ModuleCodes::MOD_EQUIP, 1);
};

// One road for the whole program: the client registers its processors once.
Road& road()
{
    // Never deleted, so the client and its processors are not torn down among the other statics at
    // exit.
    static Road* the = new Road;
    return *the;
}

void parseOnce() { benchmark::DoNotOptimize(runtime::JSON::parse(replyText())); }

// Only the records' share: the reply is parsed once, outside the timing.
const Value& parsedReply()
{
    static const Value reply = runtime::JSON::parse(replyText());
    return reply;
}
// Delivers the same Value every time, so the handlers must leave it unchanged for each iteration
// to do equal work.
void fillOnce() { road().deliver(parsedReply()); }

void wholeOnce() { road().deliver(runtime::JSON::parse(replyText())); }

void DomParse(benchmark::State& state) { decode_ratios::domParse(state, replyText()); }

void ParseOnly(benchmark::State& state)
{
    for (auto _ : state)
        parseOnce();
}

void recordRate(benchmark::State& state)
{
    // With 550 records, 1,000 iterations in 0.5 s would show as 1,100,000 records/s.
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(gRecords), benchmark::Counter::kIsIterationInvariantRate);
}

void FillRecords(benchmark::State& state)
{
    for (auto _ : state)
        fillOnce();
    // Without this check a reply that reached no processor would pass for a very fast decode. It
    // stands after the loop, so it costs no measured time, and it looks at the last delivery only.
    if (!road().filled())
        state.SkipWithError("records were not filled");
    recordRate(state);
}

void DecodeToRecords(benchmark::State& state)
{
    for (auto _ : state)
        wholeOnce();
    if (!road().filled())
        state.SkipWithError("records were not filled");
    recordRate(state);
}

BENCHMARK(DomParse);
BENCHMARK(ParseOnly);
BENCHMARK(FillRecords);
BENCHMARK(DecodeToRecords);

}

int main(int argc, char** argv)
{
    keepHeap();
    // Called for its side effect: it sets gRecords, which the rates and the summary below read,
    // and keeps the building of the text out of the first benchmark.
    replyText();
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The 3 is written out by hand and has to follow the number of message() calls in replyText().
    std::printf("reply: %zu bytes, %d records in 3 messages\n", replyText().size(), gRecords);
    decode_ratios::printRatios(replyText(), { "parse into Value", parseOnce }, { "fill records (parsed)", fillOnce },
        { "reply into filled records (goal 2.5)", wholeOnce }, static_cast<size_t>(gRecords));
    return 0;
}
