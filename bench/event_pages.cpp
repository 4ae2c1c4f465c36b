// Events page benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "0901" on 12 events of 20 prize lines each, swiped one page at a
// time. Paired rounds:
//   A: a change of page (the page list builds what it now needs and drops the rest) to its
//      drawn frame;
//   B: one event cell built alone from its record (its atlas already loaded) to its drawn
//      frame.
// F is a frame with nothing to change.
//
//   bench_event_pages [--rounds N] [--pack DIR]
//
// The last line printed is
//   event_pages: events=E rows=N change_ms=A cell_ms=B frame_us=F ratio=R
// with R = A / B, the median of the rounds' ratios; a change that builds one cell keeps R near 1.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/reward/RewardCell.h"
#include "lumo/ui/displays/reward/RewardPage.h"
#include "runtime/JSON.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::reward::RewardCell;
using lumo::ui::displays::reward::RewardPage;

constexpr int EVENTS = 12;
constexpr int ROWS = 20;

using bench_support::cpuMs;

using bench_support::frames;

const auto& hub() { return GameHandle::getInstance(); }

// Twelve claim events of twenty lines: one, two and three prizes and exchanges in turn.
std::string eventsJson()
{
    std::string text = R"({"huodongs": [)";
    for (int e = 0; e < EVENTS; ++e) {
        text += std::string(e ? "," : "") + R"({"id": )" + std::to_string(e + 1) + R"(, "title": "活动", "desc": "说明", "priority": )"
            + std::to_string(e) + R"(, "remainTime": 86400000, "prizeNum": 0, "prizes": [)";
        for (int r = 0; r < ROWS; ++r) {
            const char* items[] = { R"([{"itemId": -1, "num": 10}])", R"([{"itemId": -1, "num": 10}, {"itemId": -2, "num": 500}])",
                R"([{"itemId": -1, "num": 10}, {"itemId": -2, "num": 500}, {"itemId": -1, "num": 5}])" };
            bool exchange = r % 4 == 3;
            text += std::string(r ? "," : "") + R"({"index": )" + std::to_string(r) + R"(, "prizeType": ")"
                + (exchange ? "exchange" : "prize") + R"(", "state": 1, "canGainNum": 2, "desc": "第)" + std::to_string(r) + R"(档", "prize": )"
                + items[exchange ? 0 : r % 3] + (exchange ? R"(, "cost": [{"itemId": -2, "num": 1000}])" : "") + "}";
        }
        text += "]}";
    }
    return text + "]}";
}

using bench_support::median;

}

int main(int argc, char** argv)
{
    int rounds = 24;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "event_pages"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    hub()->data()->player = player;
    auto& loop = runtime::MainLoop::instance();

    hub()->ui()->swapPage("0901");
    if (!frames([] { return hub()->ui()->nowPageIndex() == "0901"; }))
        return 1;
    auto page = hub()->getUiFromStage<RewardPage>();
    auto state = runtime::make<lumo::net::data::huodong::lt::LTHuodongRes>();
    state->fromObject(runtime::JSON::parse(eventsJson()));
    hub()->data()->rewardData->onQueryResult(runtime::Value(state));
    if (!page || !frames([&] { return page->cells().size() == EVENTS && !Loading::isLoading(); }))
        return 1;
    loop.runFrames(30);

    // The lone cell: on the stage once so its atlas is in, then rebuilt from its record.
    auto lone = runtime::make<RewardCell>();
    lone->setData("rewardPage", runtime::Value(state->huodongs.front()));
    page->addChild(lone);
    lone->setVisible(false);
    frames([&] { return lone->built(); });

    std::vector<double> changes, cells, blanks, ratios;
    int shown = page->currentPage();
    for (int round = 0; round < rounds + 2; ++round) {
        shown = (shown + 1) % EVENTS;
        double start = cpuMs();
        page->onPageChanged(shown);
        loop.runFrames(1);
        double a = cpuMs() - start;

        // The lone cell is drawn once, over the page, in its own frame.
        start = cpuMs();
        lone->removeDisExceptData();
        lone->createUIWidthData();
        lone->setVisible(true);
        loop.runFrames(1);
        double b = cpuMs() - start;
        lone->setVisible(false);

        auto f0 = std::chrono::steady_clock::now();
        loop.runFrames(1);
        double f = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - f0).count();
        // The first rounds warm the atlases and the icons' textures.
        if (round >= 2) {
            changes.push_back(a);
            cells.push_back(b);
            blanks.push_back(f);
            if (b > 0)
                ratios.push_back(a / b);
        }
    }
    std::printf("event_pages: events=%d rows=%d change_ms=%.3f cell_ms=%.3f frame_us=%.1f ratio=%.2f\n", EVENTS, ROWS,
        median(changes), median(cells), median(blanks), median(ratios));
    std::fflush(stdout);
    lone->removeFromParent(true);
    shell.stop();
    return 0;
}
