// The fixture guild battle (four rounds: buffs, chained plain attacks, a group skill, a round
// that keeps the guild side's faces) played on the replay page "0515", and in the same run
// bench/battle's single fight on the fight page: in process and headless, the hub on the
// resource pack, the manual clock moving 1/60 s a turn and every frame drawn, each frame's
// engine CPU measured as bench/battle measures it (a frame the engine would skip, its stage
// unchanged, drawn all the same). Last line:
//   guild_battle: rounds=4 frames=F quads_med=Q engine_us_med=G engine_us_max=X
//                 fight_quads_med=P fight_us_med=S ratio=R
// R = (G / Q) / (S / P): a replay frame's cost per quad over a fight frame's. Chained attacks
// draw more a frame than a fight; per quad the rows, the info panel and the driver should add
// at most a quarter. Goal: R <= 1.25.
// --pack DIR takes another resource pack.

#include <algorithm>
#include <cstring>

#include "FightFrames.h"
#include "lumo/ui/displays/family/familyFight/FFFightPage.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::ui::displays::family::familyFight::FFFightPage;
using lumo::ui::displays::family::familyFight::FFFightReport;

double perQuad(const fight_frames::Frames& frames)
{
    const double quads = raw_quads::median(frames.quads());
    return quads > 0 ? raw_quads::median(frames.engineUs) / quads : 0;
}

}

int main(int argc, char** argv)
{
    std::string pack = LUMO_RESPACK_DIR;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
    pack = std::filesystem::absolute(pack).string();
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "guild_battle"))
        return 1;
    auto& loop = runtime::MainLoop::instance();
    auto* engine = shell.headless.engine.get();

    auto fight = runtime::make<lumo::net::data::fight::FightReport>();
    if (!fight->fromObject(fight_frames::readJson(fight_frames::findFight(LUMO_SOURCE_DIR, "4.json"))) || fight->rounds.empty()) {
        std::fprintf(stderr, "no fight report\n");
        return 1;
    }
    if (!fight_frames::startFight(fight)) {
        std::fprintf(stderr, "the fight page did not start its battle\n");
        return 1;
    }
    const auto single = fight_frames::measure([&] { return shell.ui()->nowPageIndex() == "07"; }, 60 * 60 * 10, engine);
    if (shell.ui()->nowPageIndex() == "07") {
        std::fprintf(stderr, "the fight never ended\n");
        return 1;
    }

    auto report = runtime::make<FFFightReport>();
    if (!report->fromObject(fight_frames::readJson(fight_frames::findFight(LUMO_SOURCE_DIR, "guild_battle.json"))) || report->rounds.empty()) {
        std::fprintf(stderr, "no guild battle report\n");
        return 1;
    }
    // Handed over as the stage challenge hands it: the page switched to, then the report.
    shell.ui()->swapPage("0515");
    auto replay = lumo::game::handlers::GameHandle::getInstance()->getUiFromStage<FFFightPage>();
    if (!replay) {
        std::fprintf(stderr, "the replay page did not open\n");
        return 1;
    }
    replay->setData("", runtime::Value(report));
    for (int i = 0; i < 6000 && !(replay->battle() && !replay->battle()->rounds().front()->started().empty()); ++i)
        loop.runFrames(1);
    if (!replay->battle()) {
        std::fprintf(stderr, "the replay never started its battle\n");
        return 1;
    }
    const int rounds = replay->battle()->roundNum();
    const auto guild = fight_frames::measure([&] { return shell.ui()->nowPageIndex() == "0515"; }, 60 * 60 * 10, engine);
    if (shell.ui()->nowPageIndex() == "0515") {
        std::fprintf(stderr, "the replay never ended\n");
        return 1;
    }

    const double guildMax = guild.engineUs.empty() ? 0 : *std::max_element(guild.engineUs.begin(), guild.engineUs.end());
    const double fightPerQuad = perQuad(single);
    std::printf("guild_battle: fight frames %zu\n", single.engineUs.size());
    std::printf("guild_battle: rounds=%d frames=%zu quads_med=%.0f engine_us_med=%.1f engine_us_max=%.1f fight_quads_med=%.0f "
                "fight_us_med=%.1f ratio=%.2f\n",
        rounds, guild.engineUs.size(), raw_quads::median(guild.quads()), raw_quads::median(guild.engineUs), guildMax,
        raw_quads::median(single.quads()), raw_quads::median(single.engineUs),
        fightPerQuad > 0 ? perQuad(guild) / fightPerQuad : 0.0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
