#pragma once

// What the fight benchmarks share: finding a fixture fight file, playing bench/battle's single
// fight on the fight page, and the per-frame measure (the main thread's CPU less the driver's
// heavy GL calls, and the quads and draw calls the frame carried).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessShell.h"
#include "RawQuads.h"
#include "engine/core/Engine.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/battle/BattleOneRound.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"

namespace fight_frames {

// A file under fixtures/server/world/fights/ of the tree at `root` (the one the benchmark was
// built from: LUMO_SOURCE_DIR), whatever folder it runs in.
inline std::string findFight(const std::string& root, const std::string& name)
{
    return root + "/fixtures/server/world/fights/" + name;
}

// The JSON of a file; a file that cannot be read ends the benchmark saying so.
inline runtime::Value readJson(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::stringstream text;
    text << in.rdbuf();
    return runtime::JSON::parse(text.str());
}

// The frames of a fight: each one's engine CPU in microseconds, quads and draw calls.
struct Frames {
    std::vector<double> engineUs;
    std::vector<std::pair<int, int>> drawn;

    std::vector<double> quads() const
    {
        std::vector<double> out;
        for (const auto& d : drawn)
            out.push_back(d.first);
        return out;
    }
};

// Runs frames while `going` holds (at most `limit`), measuring each. With `drawEvery`, a frame
// the engine left undrawn (its stage unchanged) is drawn anyway, inside the measure.
template <class Going>
Frames measure(Going going, int limit = 60 * 60 * 10, engine::core::Engine* drawEvery = nullptr)
{
    auto& loop = runtime::MainLoop::instance();
    Frames frames;
    for (int i = 0; i < limit && going(); ++i) {
        const double glBefore = raw_quads::glCpuMs;
        const uint64_t quadsBefore = raw_quads::drawnQuads, callsBefore = raw_quads::drawCalls;
        const double start = raw_quads::threadCpuMs();
        loop.runFrames(1);
        if (drawEvery && raw_quads::drawCalls == callsBefore)
            drawEvery->render();
        const double used = (raw_quads::threadCpuMs() - start) - (raw_quads::glCpuMs - glBefore);
        raw_quads::settle();
        frames.engineUs.push_back(used * 1000);
        frames.drawn.emplace_back(
            static_cast<int>(raw_quads::drawnQuads - quadsBefore), static_cast<int>(raw_quads::drawCalls - callsBefore));
    }
    return frames;
}

// Hands the report to the fight page and waits until its first round plays; null if it never
// does. `loadFrames` gets the frames the page's own load took (on the manual clock a load turn
// takes no time, so it ends on the frame it began). The opening effects that play before the
// first round are the page's, not the fight's, and are left out too.
inline runtime::Ref<lumo::ui::displays::fight::FightPage> startFight(
    const runtime::Ref<lumo::net::data::fight::FightReport>& report, int* loadFrames = nullptr)
{
    auto& loop = runtime::MainLoop::instance();
    bench_support::HeadlessShell::ui()->createFightView(runtime::Value(report));
    runtime::Ref<lumo::ui::displays::fight::FightPage> page;
    for (int i = 0; i < 600 && !(page && page->battle()); ++i) {
        loop.runFrames(1);
        page = lumo::game::handlers::GameHandle::getInstance()->getUiFromStage<lumo::ui::displays::fight::FightPage>();
    }
    if (!page || !page->battle())
        return nullptr;
    auto battle = page->battle();
    int loading = 0;
    for (; loading < 6000 && !page->battleLoaded(); ++loading)
        loop.runFrames(1);
    if (loadFrames)
        *loadFrames = loading;
    for (int i = 0; i < 6000 && battle->rounds().front()->started().empty(); ++i)
        loop.runFrames(1);
    return page;
}

}
