// The longest fixture fight (every group skill, report 4) played on the fight page, in process
// and headless, the hub on the resource pack, the manual clock moving 1/60 s a turn. Per frame
// of the fight it takes the main thread's CPU less the driver's heavy GL calls, and the quads
// and draw calls the frame carried; in the same run the raw loop draws those quads in as many
// calls, frame by frame. A frame whose picture did not change is not drawn (idle frames): its
// CPU still counts for the engine, and the raw loop draws nothing for it. It also times the
// battle's loader on the fight's resources against reading and decoding the same files alone.
// Last line:
//   battle: frames=F quads_med=Q engine_us_med=E engine_us_max=X load_ms=L files=N read_ms=D
//           raw_us_med=U ratio=R
// F counts the fight's frames; Q, E and U are medians over the frames that were drawn, X the
// slowest of all (the fight is played twice, and X is the lesser of the two plays' slowest, so
// a frame the machine disturbed in one play does not count as the engine's). R is the engine's
// total CPU over the fight over the raw loop's total.
// Goals: R <= 6, X <= 4 E, L <= 2 D.
// --pack DIR takes another resource pack; --report FILE another fight report.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "FightFrames.h"
#include "HeadlessShell.h"
#include "RawQuads.h"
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
#include "lumo/skills/battle/BattleResNeed.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/fight/FightPage.h"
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

// Reads and decodes every file of the set alone, each texture uploaded: the floor of loading it.
double readAlone(const lumo::skills::battle::BattleRes& res, int& files)
{
    const auto start = Clock::now();
    auto read = [&files](const std::string& path) -> Ref<runtime::utils::ByteArray> {
        auto file = lumo::common::Constants::getSafeFile(path);
        if (!file)
            return nullptr;
        std::ifstream in(file->nativePath(), std::ios::binary);
        std::error_code error;
        std::vector<uint8_t> bytes(static_cast<size_t>(std::filesystem::file_size(file->nativePath(), error)));
        if (error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            return nullptr;
        ++files;
        return runtime::make<runtime::utils::ByteArray>(std::move(bytes));
    };
    const std::string ending = "." + lumo::common::Constants::imageExtension();
    auto endsWith = [](const std::string& path, const std::string& end) {
        return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    for (const auto& item : res.items()) {
        std::vector<std::string> paths;
        if (item->type == lumo::skills::battle::BattleResNeed::TYPE_ATLAS)
            paths = { "texture/" + item->resUrl + ".xml", "texture/" + item->resUrl + ending };
        else
            paths = { item->resUrl };
        for (const auto& path : paths) {
            auto bytes = read(path);
            if (!bytes)
                continue;
            if (endsWith(path, ".xml"))
                runtime::xml::XML::parse(bytes->toString());
            else if (endsWith(path, ending))
                engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr)->dispose();
        }
    }
    return msSince(start);
}

// The battle's own loader on the same set, on loop turns with no frame between them (as the
// game's loop runs posted turns back to back): what loading costs beside reading.
double loadAlone(const lumo::skills::battle::BattleRes& like)
{
    auto res = runtime::make<lumo::skills::battle::BattleRes>();
    for (const auto& item : like.items())
        res->addRes(item->type, item->resUrl);
    bool ready = false;
    res->setOkFunc([&ready] { ready = true; });
    auto& loop = runtime::MainLoop::instance();
    const auto start = Clock::now();
    res->startLoad();
    for (int i = 0; i < 100000 && !ready; ++i)
        loop.advance(0);
    const double ms = msSince(start);
    res->clear();
    return ready ? ms : -1;
}

}

int main(int argc, char** argv)
{
    std::string pack = LUMO_RESPACK_DIR;
    std::string reportPath = fight_frames::findFight(LUMO_SOURCE_DIR, "4.json");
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

    auto report = runtime::make<FightReport>();
    if (!report->fromObject(fight_frames::readJson(reportPath)) || report->rounds.empty()) {
        std::fprintf(stderr, "no fight report in %s\n", reportPath.c_str());
        return 1;
    }
    // The fight's frames run from the first round's start to the frame in which the last round
    // ends and the page lets the battle go (its clips and textures are released there, so that
    // release is one of them). The half second of still page after it and the switch to the
    // result page are page work, not the fight's, and are not measured.
    auto play = [&](int* loadFrames) -> std::optional<fight_frames::Frames> {
        auto page = fight_frames::startFight(report, loadFrames);
        if (!page) {
            std::fprintf(stderr, "the fight page did not start its battle\n");
            return std::nullopt;
        }
        fight_frames::Frames frames = fight_frames::measure([&] { return page->battle() != nullptr; });
        for (int i = 0; i < 600 && shell.ui()->nowPageIndex() == "07"; ++i)
            loop.runFrames(1);
        if (shell.ui()->nowPageIndex() == "07") {
            std::fprintf(stderr, "the fight never ended\n");
            return std::nullopt;
        }
        // The switch to the result page completes (its loading indicator goes) before the next
        // fight starts, as no tap could come sooner; a fight started in the frame the switch
        // began would play under the indicator and its time-out notice.
        for (int i = 0; i < 600 && lumo::ui::common::Loading::isLoading(); ++i)
            loop.runFrames(1);
        return frames;
    };
    int loadFrames = 0;
    const auto first = play(&loadFrames);
    // Played again only to tell the engine's hitches from the machine's: a frame the machine
    // disturbed (an interrupt, or a page fault that waited for reclaim, charged to the thread) is
    // rarely matched in the other play, while a frame that imports a clip is slow in both. So
    // the slowest frame is the lesser of the two plays' slowest; every other figure is the first
    // play's. (The plays are not matched frame by frame: the second starts from the result page,
    // which shifts the frames a clip steps on.)
    const auto second = first ? play(nullptr) : std::nullopt;
    if (!second)
        return 1;
    const fight_frames::Frames& fight = *first;
    // What a frame of the shell costs with no fight on it, for reading the figures.
    const std::vector<double> idleUs = fight_frames::measure([] { return true; }, 300).engineUs;
    // A frame whose picture did not change is not drawn (idle frames): the engine still steps
    // its clips and timers there, so its CPU counts, but the raw loop has nothing to draw.
    std::vector<double> drawnUs, stillUs, calls, quadCounts;
    size_t worst = 0;
    for (size_t i = 0; i < fight.engineUs.size(); ++i) {
        const auto [quads, frameCalls] = fight.drawn[i];
        (frameCalls > 0 ? drawnUs : stillUs).push_back(fight.engineUs[i]);
        if (frameCalls > 0) {
            calls.push_back(frameCalls);
            quadCounts.push_back(quads);
        }
        if (fight.engineUs[i] > fight.engineUs[worst])
            worst = i;
    }
    std::printf("battle: idle frame %.1f us; %zu fight frames drawn, %zu still (median %.1f us); draw calls %.0f a drawn frame "
                "(median); slowest fight frame %zu; the page's load took %d frames\n",
        raw_quads::median(idleUs), drawnUs.size(), stillUs.size(), raw_quads::median(stillUs), raw_quads::median(calls), worst,
        loadFrames);

    int fileCount = 0;
    auto again = runtime::make<lumo::skills::battle::BattleRes>();
    auto reference = runtime::make<lumo::skills::Battle>(lumo::skills::Battle::Rounds(report->rounds.begin(), report->rounds.end()),
        nullptr, cellsFor(*report));
    for (const auto& round : reference->rounds())
        for (const auto& need : round->resNeedVec())
            if (!need.resUrl.empty())
                again->addRes(need.type, need.resUrl);
    again->addTotalDamageTextResNeed();
    // The least of five rounds each, the two alternated, so that a busy minute of the machine
    // weighs on both alike.
    double loadMs = 0, readMs = 0;
    for (int i = 0; i < 5; ++i) {
        const double load = loadAlone(*again);
        fileCount = 0;
        const double read = readAlone(*again, fileCount);
        loadMs = i == 0 ? load : std::min(loadMs, load);
        readMs = i == 0 ? read : std::min(readMs, read);
    }
    reference->clear();

    int maxQuads = 1;
    for (const auto& drawn : fight.drawn)
        maxQuads = std::max(maxQuads, drawn.first);
    double rawTotal = 0, engineTotal = 0, engineMax = 0;
    std::vector<double> rawUs;
    {
        engine.makeCurrent();
        raw_quads::RawLoop raw(640, 960, maxQuads);
        for (size_t i = 0; i < fight.engineUs.size(); ++i) {
            engineTotal += fight.engineUs[i];
            engineMax = std::max(engineMax, fight.engineUs[i]);
            const auto [quads, frameCalls] = fight.drawn[i];
            if (frameCalls == 0)
                continue;
            rawUs.push_back(raw.frame(quads, frameCalls));
            rawTotal += rawUs.back();
        }
    }
    double againMax = 0;
    for (double us : second->engineUs)
        againMax = std::max(againMax, us);
    std::printf("battle: slowest frame %.1f us in the first play, %.1f us in the second\n", engineMax, againMax);
    engineMax = std::min(engineMax, againMax);
    std::printf("battle: frames=%zu quads_med=%.0f engine_us_med=%.1f engine_us_max=%.1f load_ms=%.1f files=%d read_ms=%.1f "
                "raw_us_med=%.1f ratio=%.2f\n",
        fight.engineUs.size(), raw_quads::median(quadCounts), raw_quads::median(drawnUs), engineMax, loadMs, fileCount, readMs,
        raw_quads::median(rawUs), rawTotal > 0 ? engineTotal / rawTotal : 0.0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
