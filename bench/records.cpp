// A reply of several messages decoded into records: the JSON library's DOM parse of the text,
// the parse into Value, the fill of the already parsed reply, and the whole road, in one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "DecodeRatios.h"
#include "KeepHeap.h"

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "runtime/JSON.h"

using lumo::net::data::ProtoObj;
using runtime::Value;

namespace {

// Writes the pairs in list order and returns the finished object, so nested calls build the whole
// reply from the inside out.
Value object(std::initializer_list<std::pair<const char*, Value>> entries)
{
    Value o = Value::newObject();
    for (const auto& [key, value] : entries)
        o.set(key, value);
    return o;
}

// Only face, name, hp and the first passive skill vary with i. The fraction in curhp gives the
// parser a number that is not an integer, next to the integers, strings and nested array.
Value member(int i)
{
    return object({ { "face", i }, { "name", "船员" + std::to_string(i) }, { "hp", 1200 + i }, { "atk", 300 }, { "def", 150 },
        { "mp", 80 }, { "passiveSkills", Value::newArray({ Value(21000001 + i), Value(21000002) }) }, { "curhp", 1200.5 } });
}

Value fightReport()
{
    Value rounds = Value::newArray();
    for (int r = 0; r < 3; ++r) {
        Value team1 = Value::newArray(), team2 = Value::newArray(), actions = Value::newArray();
        // The second team's members start at 10, so the sides get faces 0 to 4 and 10 to 14 and no
        // member is repeated within a round.
        for (int m = 0; m < 5; ++m) {
            team1.push(member(m));
            team2.push(member(10 + m));
        }
        // The sides take turns: an even a gives fromTeam 1 and toTeam 2, an odd a the reverse.
        // With 3 rounds of 20 actions and 3 hits each, the report holds 180 hits, which makes them
        // its most numerous objects.
        for (int a = 0; a < 20; ++a) {
            Value hits = Value::newArray();
            for (int h = 0; h < 3; ++h)
                hits.push(object({ { "pos", h }, { "damage", 100 + a * h }, { "effect", h % 4 } }));
            actions.push(object({ { "fromTeam", 1 + a % 2 }, { "fromPos", a % 5 }, { "skill", 21000000 + a }, { "toTeam", 2 - a % 2 }, { "toList", hits } }));
        }
        rounds.push(object({ { "isSpecial", false }, { "team1", object({ { "name", "我方" }, { "qishi", 40 }, { "members", team1 } }) },
            { "team2", object({ { "name", "敌方" }, { "qishi", 38 }, { "members", team2 } }) }, { "fight", actions } }));
    }
    return object({ { "rounds", rounds }, { "result", object({ { "winner", 1 }, { "round", 3 } }) },
        { "reward", object({ { "weiwang", 20 }, { "exp", 300 }, { "meso", 1000 } }) }, { "type", 4 }, { "star", 0 } });
}

Value itemBag()
{
    Value items = Value::newArray();
    // Each item carries an object that itself holds an array of one object, so the bag tests depth
    // as well as length. Quantities run from 0 to 49 and start again, so 0 occurs four times.
    for (int i = 0; i < 200; ++i) {
        items.push(object({ { "teamMember", -1 }, { "memberPos", 0 }, { "uid", "u" + std::to_string(i) }, { "itemid", 25010000 + i },
            { "quantity", i % 50 }, { "extra", object({ { "name", "礼包" }, { "items", Value::newArray({ object({ { "itemid", 1 }, { "quantity", 2 } }) }) } }) } }));
    }
    return object({ { "items", items } });
}

Value mails()
{
    Value list = Value::newArray();
    for (int i = 0; i < 50; ++i)
        list.push(object({ { "type", 1 + i % 5 }, { "serverid", 1 }, { "playerid", 1000 + i }, { "name", "玩家" }, { "content", "你好" }, { "time", i * 60 } }));
    return object({ { "mails", list } });
}

// A reply list of several messages, as one HTTP answer carries them.
const std::string& replyText()
{
    // Built on the first call and kept, so every measurement reads the same bytes. The order
    // matters: recordsPerReply() takes the messages by index, while fillAll() goes by mod.
    static const std::string text = runtime::JSON::stringify(Value::newArray({
        object({ { "mod", 11 }, { "act", 0 }, { "data", fightReport() } }),
        object({ { "mod", 7 }, { "act", 1 }, { "data", itemBag() } }),
        object({ { "mod", 15 }, { "act", 1 }, { "data", mails() } }),
    }));
    return text;
}

// Returns the base type so that the three record classes can share one conditional expression in
// fillAll().
template <class T>
lumo::net::data::Ref<ProtoObj> fill(const Value& data)
{
    auto record = lumo::net::data::makeRecord<T>();
    record->fromObject(data);
    return record;
}

size_t fillAll(const Value& reply)
{
    size_t made = 0;
    for (const Value& message : reply.asArray()) {
        // Every mod other than 11 and 7 is filled as a MailList, so a new kind of message in
        // replyText() needs a branch of its own here.
        int mod = message["mod"].toInt32();
        lumo::net::data::Ref<ProtoObj> record = mod == 11 ? fill<lumo::net::data::fight::FightReport>(message["data"])
            : mod == 7                   ? fill<lumo::net::data::player::ItemBagData>(message["data"])
                                         : fill<lumo::net::data::mail::MailList>(message["data"]);
        made += record != nullptr;
    }
    return made;
}

// Counts the record itself, then follows its fields into nested records and into arrays of
// records, one array level deep. A record with one nested record and an array of three plain ones
// gives 1 + 1 + 3 = 5. Nothing remembers what was visited, so the records must form a tree: a
// shared one would count twice and a cycle would never end.
size_t countRecords(ProtoObj& record)
{
    size_t count = 1;
    for (const auto* f : record.recordTable().allFields()) {
        Value v = record.getProperty(f->name);
        if (auto nested = v.as<ProtoObj>())
            count += countRecords(*nested);
        else if (v.isArray())
            for (const Value& e : v.asArray())
                if (auto item = e.as<ProtoObj>())
                    count += countRecords(*item);
    }
    return count;
}

size_t recordsPerReply()
{
    static const size_t count = [] {
        Value reply = runtime::JSON::parse(replyText());
        // The index is typed because a literal 0 is also a null pointer constant, and this
        // operator takes string keys too.
        return countRecords(*fill<lumo::net::data::fight::FightReport>(reply[size_t(0)]["data"]))
            + countRecords(*fill<lumo::net::data::player::ItemBagData>(reply[1]["data"]))
            + countRecords(*fill<lumo::net::data::mail::MailList>(reply[2]["data"]));
    }();
    return count;
}

// The counter is multiplied by the number of iterations and divided by the measured time: 500
// records over 1,000 iterations in 2 s would show as 250,000 records/s.
void recordRate(benchmark::State& state)
{
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(recordsPerReply()), benchmark::Counter::kIsIterationInvariantRate);
}

void parseOnce() { benchmark::DoNotOptimize(runtime::JSON::parse(replyText())); }

// Only the records' share: the reply is parsed once, outside the timing.
const Value& parsedReply()
{
    static const Value reply = runtime::JSON::parse(replyText());
    return reply;
}
void fillOnce() { benchmark::DoNotOptimize(fillAll(parsedReply())); }

// The parsed Value is a temporary that lives until the fill has returned, so its release is part
// of the measured time, as is that of the records.
void wholeOnce() { benchmark::DoNotOptimize(fillAll(runtime::JSON::parse(replyText()))); }

void DomParse(benchmark::State& state) { decode_ratios::domParse(state, replyText()); }

void ParseReply(benchmark::State& state)
{
    for (auto _ : state)
        parseOnce();
}

void FillRecords(benchmark::State& state)
{
    for (auto _ : state)
        fillOnce();
    // Set after the loop, so working out the count is not timed.
    recordRate(state);
}

void DecodeReplyToRecords(benchmark::State& state)
{
    for (auto _ : state)
        wholeOnce();
    recordRate(state);
}

BENCHMARK(DomParse);
BENCHMARK(ParseReply);
BENCHMARK(FillRecords);
BENCHMARK(DecodeReplyToRecords);

}

int main(int argc, char** argv)
{
    keepHeap();
    // Fills the static text and count before any benchmark runs; otherwise the first one to need
    // them would be timed building them.
    recordsPerReply();
    benchmark::Initialize(&argc, argv);
    run_ratios::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("reply: %zu bytes, %zu records\n", replyText().size(), recordsPerReply());
    // Takes the same functions the benchmarks loop over, so the ratios and the benchmark figures
    // describe the same work.
    decode_ratios::printRatios(replyText(), { "parse into Value", parseOnce }, { "fill records (parsed)", fillOnce },
        { "reply into filled records (goal 2.5)", wholeOnce }, recordsPerReply());
    return 0;
}
