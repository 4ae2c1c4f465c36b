#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "runtime/JSON.h"

using lumo::net::data::ProtoObj;
using runtime::Value;

namespace {

Value object(std::initializer_list<std::pair<const char*, Value>> entries)
{
    Value o = Value::newObject();
    for (const auto& [key, value] : entries)
        o.set(key, value);
    return o;
}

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
        for (int m = 0; m < 5; ++m) {
            team1.push(member(m));
            team2.push(member(10 + m));
        }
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
    static const std::string text = runtime::JSON::stringify(Value::newArray({
        object({ { "mod", 11 }, { "act", 0 }, { "data", fightReport() } }),
        object({ { "mod", 7 }, { "act", 1 }, { "data", itemBag() } }),
        object({ { "mod", 15 }, { "act", 1 }, { "data", mails() } }),
    }));
    return text;
}

template <class T>
lumo::net::data::Ref<ProtoObj> fill(const Value& data)
{
    auto record = lumo::net::data::make<T>();
    record->fromObject(data);
    return record;
}

size_t decode(const std::string& text)
{
    Value reply = runtime::JSON::parse(text);
    size_t made = 0;
    for (const Value& message : reply.asArray()) {
        int mod = message["mod"].toInt32();
        lumo::net::data::Ref<ProtoObj> record = mod == 11 ? fill<lumo::net::data::fight::FightReport>(message["data"])
            : mod == 7                   ? fill<lumo::net::data::player::ItemBagData>(message["data"])
                                         : fill<lumo::net::data::mail::MailList>(message["data"]);
        made += record != nullptr;
    }
    return made;
}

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
    Value reply = runtime::JSON::parse(replyText());
    size_t count = 0;
    count += countRecords(*fill<lumo::net::data::fight::FightReport>(reply[size_t(0)]["data"]));
    count += countRecords(*fill<lumo::net::data::player::ItemBagData>(reply[1]["data"]));
    count += countRecords(*fill<lumo::net::data::mail::MailList>(reply[2]["data"]));
    return count;
}

void ParseReply(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::JSON::parse(replyText()));
}

void DecodeReplyToRecords(benchmark::State& state)
{
    size_t records = recordsPerReply();
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(replyText()));
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(records * state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(ParseReply);
BENCHMARK(DecodeReplyToRecords);

double secondsPer(int runs, const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const int runs = 200;
    double parse = secondsPer(runs, [] { benchmark::DoNotOptimize(runtime::JSON::parse(replyText())); });
    double decodeTime = secondsPer(runs, [] { benchmark::DoNotOptimize(decode(replyText())); });
    size_t records = recordsPerReply();
    std::printf("reply: %zu bytes, %zu records\n", replyText().size(), records);
    std::printf("records per second: %.0f\n", static_cast<double>(records) / decodeTime);
    std::printf("decode to records / parse alone: %.2f\n", decodeTime / parse);
    return 0;
}
