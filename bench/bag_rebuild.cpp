// Bag rebuild benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "0105". Paired rounds on two bags:
//   A: process CPU of a "BagData" push with one count changed (as an item update brings it)
//      up to the drawn frame that shows the rebuilt list, on a bag of 200 kinds;
//   B: the same on a bag of 12 kinds (one screen).
//   D: the CPU of one drawn frame while the full list is dragged.
// The goal is A / B at most 4: rows off the screen draw nothing, so a full bag hitches at
// most four times a new player's.
//
//   bench_bag_rebuild [--rounds N] [--pack DIR]
//
// The last line printed is
//   bag_rebuild: items=200 push_ms=A small_ms=B drag_us=D ratio=R

#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/displays/bag/BagPanel.h"
#include "runtime/JSON.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::bag::BagPanel;
using runtime::Value;
using bench_support::cpuMs;
using bench_support::frames;
using bench_support::median;

constexpr int FULL = 200;
constexpr int SMALL = 12;

const auto& hub() { return GameHandle::getInstance(); }

// Items the pack describes, over and over under distinct ids where the kind allows.
const int KINDS[] = { 23010001, 23010002, 23010003, 25010008, 25010009, 25050001, 25010004, 25010005, 25010002, 24000071,
    24000072, 24000073, 24010001, 24010002, 24010003, 25080001, 25080002, 25080003 };

Value bagOf(int kinds, int round)
{
    auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
    for (int i = 0; i < kinds; ++i) {
        auto item = runtime::make<lumo::net::data::player::ItemData>();
        item->itemid = KINDS[i % std::size(KINDS)];
        // One count changes each round, as an item update would change it.
        item->quantity = 1 + i + (i == kinds / 2 ? round : 0);
        bag->items.push_back(item);
    }
    return Value(bag);
}

// One push up to the drawn frame that shows its rebuild; -1 when it never came.
double pushAndDraw(BagPanel& page, const Value& bag)
{
    const int before = page.rebuilds();
    const double start = cpuMs();
    hub()->sendDataToUI(ClientDataType::BAG_DATA, bag);
    if (!frames([&] { return page.rebuilds() > before; }, 10))
        return -1;
    runtime::MainLoop::instance().runFrames(1);
    return cpuMs() - start;
}

}

int main(int argc, char** argv)
{
    int rounds = 20;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "bag_rebuild"))
        return 1;
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    hub()->data()->player = player;
    hub()->data()->saveClintData("BagData", bagOf(SMALL, 0));
    hub()->ui()->swapPage("0105");
    runtime::Ref<BagPanel> page;
    if (!frames([&] {
            page = hub()->getUiFromStage<BagPanel>();
            return page && page->atlasLoadComplete() && !Loading::isLoading() && page->list();
        })) {
        std::fprintf(stderr, "the bag did not open\n");
        return 1;
    }
    std::vector<double> full, small, drags;
    auto& touches = shell.headless.engine->touchProcessor();
    for (int round = 0; round < rounds + 2; ++round) {
        // Each measured push follows one of the same bag, so it never pays for taking down a
        // list of the other size.
        pushAndDraw(*page, bagOf(FULL, round));
        const double a = pushAndDraw(*page, bagOf(FULL, round + 1));
        // A drag of the full list, one drawn frame per step.
        const double x = 320, y0 = 700;
        touches->enqueue(0, "began", x, y0);
        runtime::MainLoop::instance().runFrames(1);
        double dragStart = cpuMs();
        const int steps = 10;
        for (int s = 1; s <= steps; ++s) {
            touches->enqueue(0, "moved", x, y0 - 30 * s);
            runtime::MainLoop::instance().runFrames(1);
        }
        const double d = (cpuMs() - dragStart) / steps;
        touches->enqueue(0, "ended", x, y0 - 30 * steps);
        runtime::MainLoop::instance().runFrames(30);
        pushAndDraw(*page, bagOf(SMALL, round));
        const double b = pushAndDraw(*page, bagOf(SMALL, round + 1));
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a push did not rebuild the list\n");
            return 1;
        }
        // The first rounds warm the icons and the pack's tables.
        if (round >= 2) {
            full.push_back(a);
            small.push_back(b);
            drags.push_back(d);
        }
    }
    const double a = median(full), b = median(small), d = median(drags);
    std::printf("bag_rebuild: items=%d push_ms=%.3f small_ms=%.3f drag_us=%.1f ratio=%.2f\n", FULL, a, b, d * 1000,
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    page = nullptr;
    shell.stop();
    return 0;
}
