// Celebration effects on the fight page: the page on fixture fight 4 with round 1's rows in and
// the battle held, every frame drawn, its process CPU per frame measured in paired rounds with
// no effect and with eight (seven looping effects over face icons, one shaded effect started
// again whenever it ends). Goal: ratio = effects_us / page_us at most 1.5.
//
//   bench_fight_effects [--pack DIR] [--report FILE] [--rounds N] [--frames N]

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "HeadlessShell.h"
#include "engine/display/Sprite.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"

using lumo::net::data::fight::FightReport;
using lumo::skills::effects::EffectFactory;
using lumo::skills::effects::EffectSet;
using lumo::ui::displays::fight::FightPage;
using runtime::Ref;

namespace {

double processCpuUs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// One frame, drawn even when nothing on the stage changed.
void drawnFrame(runtime::MainLoop& loop)
{
    engine::display::DisplayObject::markStageChanged();
    loop.runFrames(1);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The tree's fight file, whatever folder the benchmark runs in.
std::string findReport() { return std::string(LUMO_SOURCE_DIR) + "/fixtures/server/world/fights/4.json"; }

// Seven looping effects over face icons and one shaded one.
constexpr int32_t kKeys[] = { EffectFactory::KEY_SUYIXIAO, EffectFactory::KEY_GUANGHUAN, EffectFactory::KEY_GAODENGJI,
    EffectFactory::KEY_SUYIXIAO, EffectFactory::KEY_GUANGHUAN, EffectFactory::KEY_GAODENGJI, EffectFactory::KEY_SUYIXIAO,
    EffectFactory::KEY_ChuanGong };
constexpr int32_t kShaded = 7;

}

int main(int argc, char** argv)
{
    std::string pack = LUMO_RESPACK_DIR;
    std::string reportPath = findReport();
    int rounds = 5;
    int frames = 120;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
        else if (std::strcmp(argv[i], "--report") == 0)
            reportPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(10, std::atoi(argv[i + 1]));
    }
    pack = std::filesystem::absolute(pack).string();
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "fight_effects"))
        return 1;
    auto& loop = runtime::MainLoop::instance();

    std::ifstream in(reportPath);
    std::stringstream text;
    text << in.rdbuf();
    auto report = runtime::make<FightReport>();
    if (!report->fromObject(runtime::JSON::parse(text.str())) || report->rounds.empty()) {
        std::fprintf(stderr, "no fight report in %s\n", reportPath.c_str());
        return 1;
    }
    shell.ui()->createFightView(runtime::Value(report));
    Ref<FightPage> page;
    for (int i = 0; i < 6000 && !(page && page->roundArrived(0)); ++i) {
        loop.runFrames(1);
        page = lumo::game::handlers::GameHandle::getInstance()->getUiFromStage<FightPage>();
    }
    if (!page || !page->roundArrived(0)) {
        std::fprintf(stderr, "the fight page never showed its first rows\n");
        return 1;
    }
    // Rows stay; the opening effects and the battle are held.
    page->skipFightScene();

    auto layer = runtime::make<engine::display::Sprite>();
    page->addChild(layer);
    runtime::ValueArray entries;
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        auto entry = runtime::Value::newObject();
        entry.set("effectKey", kKeys[i]);
        entry.set("data", i == kShaded ? runtime::Value::null() : runtime::Value(1001 + static_cast<int32_t>(i)));
        entries.push_back(entry);
    }
    auto set = runtime::make<EffectSet>(entries, layer);
    bool playing = false;
    set->setFuncOneEffectStop([&](int32_t index) {
        if (playing && index == kShaded)
            set->startByIndex(kShaded);
    });
    bool loaded = false;
    set->loadRes([&] { loaded = true; });
    for (int i = 0; i < 6000 && !loaded; ++i)
        loop.runFrames(1);
    if (!loaded) {
        std::fprintf(stderr, "the effects never loaded\n");
        return 1;
    }
    // Spread the looping effects over the rows' faces.
    for (int i = 0; i < 10; ++i)
        loop.runFrames(1);

    std::vector<double> pageUs, effectsUs, startUs;
    for (int r = 0; r < rounds; ++r) {
        playing = false;
        set->stopAll();
        for (int f = 0; f < frames; ++f) {
            const double t0 = processCpuUs();
            drawnFrame(loop);
            pageUs.push_back(processCpuUs() - t0);
        }
        playing = true;
        const double s0 = processCpuUs();
        for (int32_t i = 0; i < set->size(); ++i)
            set->startByIndex(i);
        drawnFrame(loop);
        startUs.push_back(processCpuUs() - s0);
        for (int f = 0; f < frames; ++f) {
            const double t0 = processCpuUs();
            drawnFrame(loop);
            effectsUs.push_back(processCpuUs() - t0);
        }
    }
    playing = false;
    set->clear();
    const double a = median(pageUs);
    const double b = median(effectsUs);
    std::printf("fight_effects: effects=%d page_us=%.1f effects_us=%.1f start_us=%.1f ratio=%.2f\n",
        static_cast<int>(std::size(kKeys)), a, b, median(startUs), a > 0 ? b / a : 0.0);
    std::fflush(stdout);
    // The pages go while the services they release into are still there, not among the
    // statics at exit.
    set = nullptr;
    shell.stop();
    return 0;
}
