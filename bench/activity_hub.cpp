// Activity hub benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, the hub showing 16 cells. Paired rounds of two opens of page "04":
//   A: from the switch to the frame after the request batch's fourth counted reply, the
//      replies handed in as the data hub would (each a rebuild that reuses every cell);
//   B: the same open with the records stored and no reply.
// S is a change of page in the hub to its frame.
//
//   bench_activity_hub [--rounds N] [--pack DIR]
//
// The last line printed is
//   activity_hub: cells=C open_ms=A stored_ms=B swipe_us=S ratio=R

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "runtime/JSON.h"
#include "runtime/utils/Timing.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::qiyu::QiYuPage;
namespace huodong = lumo::net::data::huodong;

template <class T>
runtime::Ref<T> record(const char* json)
{
    auto res = runtime::make<T>();
    res->fromObject(runtime::JSON::parse(json));
    return res;
}

using bench_support::cpuMs;

using bench_support::frames;

const auto& hub() { return GameHandle::getInstance(); }

runtime::Ref<QiYuPage> hubPage() { return hub()->getUiFromStage<QiYuPage>(); }

// The records that give the hub its 16 cells at level 20.
void storeRecords()
{
    auto& data = *hub()->data();
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    data.player = player;
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openInv = true;
    setting->openMonthCard = true;
    lumo::game::GlobalVars::setting = setting;
    auto logins = runtime::Value::newArray();
    logins.push(runtime::Value(record<huodong::ContinuousLoginQueryResult>(R"({"huoDongId":"new","loginDay":2})")));
    logins.push(runtime::Value(record<huodong::ContinuousLoginQueryResult>(R"({"huoDongId":"7","loginDay":3})")));
    data.saveClintData(ClientDataType::CONTINUOUS_LANDING_RESULT, logins);
    data.saveClintData(ClientDataType::CONSUME_REBATE_QUERY, record<huodong::ConsumeHuodongQueryRes>(R"({"remain":3600})"));
    auto draw = record<huodong::ZhaoCaiRes>(R"({"left":3,"cost":50,"endTime":100000})");
    draw->initTime = runtime::utils::getTimer();
    data.saveClintData(ClientDataType::ZHAOCAI_QUERY, draw);
    data.saveClintData(ClientDataType::INVITATION_CODE_QUERY, record<huodong::InvPrizeQueryRes>(R"({"nodes":[],"invid":"ab"})"));
    data.saveClintData(ClientDataType::MONTH_CARD_QUERY, record<huodong::MonthCardHuodongQueryRes>(R"({"remain":0})"));
    data.saveClintData(ClientDataType::LANGHUANFUDI_QUERY, record<huodong::FudiQueryResult>(R"({"left":1})"));
    data.saveClintData(ClientDataType::LEVEL_PRIZE_DATA, runtime::Value(record<huodong::LevelPrizeQueryRes>(R"({"levels":[3]})")));
    data.saveClintData(ClientDataType::ZHIDIAN_DATA, runtime::Value(record<huodong::ZhidianQueryResult>(
        R"({"now":0,"zhidians":[{"id":1,"exp":10,"time":0},{"id":2,"exp":20,"time":60}]})")));
}

// The batch's counted replies, as the data hub hands them on.
void replies()
{
    auto& data = *hub()->data();
    hub()->sendDataToUI(ClientDataType::LEVEL_PRIZE_DATA, data.getDataByType(ClientDataType::LEVEL_PRIZE_DATA));
    hub()->sendDataToUI(ClientDataType::CONSUME_REBATE_QUERY, data.getDataByType(ClientDataType::CONSUME_REBATE_QUERY));
    hub()->sendDataToUI(ClientDataType::MONTH_CARD_QUERY, data.getDataByType(ClientDataType::MONTH_CARD_QUERY));
    hub()->sendDataToUI(ClientDataType::INVITATION_CODE_QUERY, data.getDataByType(ClientDataType::INVITATION_CODE_QUERY));
}

using bench_support::median;

}

int main(int argc, char** argv)
{
    int rounds = 20;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "activity_hub"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    storeRecords();
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> withReplies, stored, swipes;
    int cells = 0;
    for (int round = 0; round < rounds + 2; ++round) {
        if (!bench_support::openPage("01"))
            return 1;
        double start = cpuMs();
        if (!bench_support::openPage("04"))
            return 1;
        replies();
        loop.runFrames(1);
        double a = cpuMs() - start;
        auto page = hubPage();
        if (!page)
            return 1;
        cells = page->cellCount();
        auto s0 = std::chrono::steady_clock::now();
        page->onPageChanged((page->currentPage() + 1) % std::max(1, cells));
        loop.runFrames(1);
        double s = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - s0).count();
        if (!bench_support::openPage("01"))
            return 1;
        start = cpuMs();
        if (!bench_support::openPage("04"))
            return 1;
        loop.runFrames(1);
        double b = cpuMs() - start;
        // The first rounds warm the atlases and the pack's tables.
        if (round >= 2) {
            withReplies.push_back(a);
            stored.push_back(b);
            swipes.push_back(s);
        }
    }
    double a = median(withReplies), b = median(stored);
    std::printf("activity_hub: cells=%d open_ms=%.3f stored_ms=%.3f swipe_us=%.1f ratio=%.2f\n", cells, a, b, median(swipes),
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
