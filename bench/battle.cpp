// The longest fixture fight (every group skill, report 4) played on the fight page, in process
// and headless, the hub on the resource pack, the manual clock moving 1/60 s a turn and every
// frame drawn. Per frame it takes the main thread's CPU less the driver's heavy GL calls, and
// the quads and draw calls the frame carried; in the same run the raw loop draws those quads in
// as many calls, frame by frame. It also times the resource load against reading and decoding
// the same files alone. Last line:
//   battle: frames=F quads_med=Q engine_us_med=E engine_us_max=X load_ms=L files=N read_ms=D
//           raw_us_med=U ratio=R
// R is the engine's total CPU over the raw loop's. Goals: R <= 6, X <= 4 E, L <= 2 D.
// --pack DIR takes another resource pack; --report FILE another fight report.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FightFrames.h"
#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/battle/BattleOneRound.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/battle/BattleResItem.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/File.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using lumo::net::data::fight::FightReport;
using runtime::Ref;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Stand-ins for the page's face icons, so the battle made here lists what the page's will.
lumo::skills::battle::CellGrid cellsFor(const FightReport& report)
{
    lumo::skills::battle::CellGrid grid;
    for (const auto& round : report.rounds)
        for (int side = 0; side < 2; ++side) {
            grid[side].emplace_back();
            for (size_t i = 0; i < (side == 0 ? round->team1 : round->team2)->members.size(); ++i)
                grid[side].back().push_back(runtime::make<engine::display::Sprite>());
        }
    return grid;
}

// Reads and decodes every file of the set alone: the floor of loading it.
double readAlone(const lumo::skills::battle::BattleRes& res, int& files)
{
    const auto start = Clock::now();
    auto read = [&files](const std::string& path) -> Ref<runtime::utils::ByteArray> {
        auto file = lumo::common::Constants::getSafeFile(path);
        if (!file)
            return nullptr;
        std::ifstream in(file->nativePath(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        return runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    };
    const std::string ending = "." + lumo::common::Constants::imageExtension();
    for (const auto& item : res.items()) {
        std::vector<std::string> paths;
        if (item->type == 1)
            paths = { "texture/" + item->resUrl + ".xml", "texture/" + item->resUrl + ending };
        else
            paths = { item->resUrl };
        for (const auto& path : paths) {
            auto bytes = read(path);
            if (!bytes)
                continue;
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0)
                runtime::xml::XML::parse(bytes->toString());
            else if (path.size() > ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0
                && item->type == 1)
                engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr)->dispose();
        }
    }
    return msSince(start);
}

}

int main(int argc, char** argv)
{
    std::string pack = LUMO_RESPACK_DIR;
    std::string reportPath = fight_frames::findFight("4.json");
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
        else if (std::strcmp(argv[i], "--report") == 0)
            reportPath = argv[i + 1];
    }
    pack = std::filesystem::absolute(pack).string();
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "battle"))
        return 1;
    auto& loop = runtime::MainLoop::instance();
    auto& engine = *shell.headless.engine;

    std::ifstream in(reportPath);
    std::stringstream text;
    text << in.rdbuf();
    auto report = runtime::make<FightReport>();
    if (!report->fromObject(runtime::JSON::parse(text.str())) || report->rounds.empty()) {
        std::fprintf(stderr, "no fight report in %s\n", reportPath.c_str());
        return 1;
    }

    double loadMs = 0;
    auto page = fight_frames::startFight(report, &loadMs);
    if (!page) {
        std::fprintf(stderr, "the fight page did not start its battle\n");
        return 1;
    }
    auto frames = fight_frames::measure([&] { return shell.ui()->nowPageIndex() == "07"; });
    std::vector<double>& engineUs = frames.engineUs;
    std::vector<std::pair<int, int>>& drawn = frames.drawn;
    if (shell.ui()->nowPageIndex() == "07") {
        std::fprintf(stderr, "the fight never ended\n");
        return 1;
    }
    // What a frame of the shell costs with no fight on it, for reading the figures.
    std::vector<double> idleUs;
    for (int i = 0; i < 300; ++i) {
        const double glBefore = raw_quads::glCpuMs;
        const double start = raw_quads::threadCpuMs();
        loop.runFrames(1);
        idleUs.push_back(((raw_quads::threadCpuMs() - start) - (raw_quads::glCpuMs - glBefore)) * 1000);
    }
    const size_t worst = static_cast<size_t>(std::max_element(engineUs.begin(), engineUs.end()) - engineUs.begin());
    std::vector<double> calls;
    for (const auto& d : drawn)
        calls.push_back(d.second);
    std::printf("battle: idle frame %.1f us; draw calls %.0f a frame (median); slowest fight frame %zu of %zu\n",
        raw_quads::median(idleUs), raw_quads::median(calls), worst, engineUs.size());

    int fileCount = 0;
    auto again = runtime::make<lumo::skills::battle::BattleRes>();
    auto reference = runtime::make<lumo::skills::Battle>(lumo::skills::Battle::Rounds(report->rounds.begin(), report->rounds.end()),
        nullptr, cellsFor(*report));
    for (const auto& round : reference->rounds())
        for (const auto& need : round->resNeedVec())
            if (!need.resUrl.empty())
                again->addRes(need.type, need.resUrl);
    again->addTotalDamageTextResNeed();
    const double readMs = readAlone(*again, fileCount);
    reference->clear();

    int maxQuads = 1;
    for (const auto& [quads, calls] : drawn)
        maxQuads = std::max(maxQuads, quads);
    double rawTotal = 0;
    std::vector<double> rawUs;
    {
        engine.makeCurrent();
        raw_quads::RawLoop raw(640, 960, maxQuads);
        for (const auto& [quads, calls] : drawn) {
            rawUs.push_back(raw.frame(quads, calls));
            rawTotal += rawUs.back();
        }
    }
    double engineTotal = 0;
    std::vector<double> quadCounts;
    for (size_t i = 0; i < engineUs.size(); ++i) {
        engineTotal += engineUs[i];
        quadCounts.push_back(drawn[i].first);
    }
    const double engineMax = engineUs.empty() ? 0 : *std::max_element(engineUs.begin(), engineUs.end());
    std::printf("battle: frames=%zu quads_med=%.0f engine_us_med=%.1f engine_us_max=%.1f load_ms=%.1f files=%d read_ms=%.1f "
                "raw_us_med=%.1f ratio=%.2f\n",
        engineUs.size(), raw_quads::median(quadCounts), raw_quads::median(engineUs), engineMax, loadMs, fileCount, readMs,
        raw_quads::median(rawUs), rawTotal > 0 ? engineTotal / rawTotal : 0.0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
