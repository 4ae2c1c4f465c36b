// Skill bag benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "0103" on its engravings tab over a bag of 1,000 skills, 300
// engravings and 60 fragment kinds. Paired rounds:
//   A: process CPU of a reply of 40 engraving updates (each pushes the bag again) up to the
//      drawn frame that shows the rebuilt list;
//   F: a tap on the grade filter's "全部" up to the drawn frame that shows its rebuild.
// The goal is A / F at most 2: a reply rebuilds the list once, not once per update.
//
//   bench_skill_bag [--rounds N] [--pack DIR]
//
// The last line printed is
//   skill_bag: engravings=300 updates=40 reply_ms=A rebuild_ms=F ratio=R

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/display/Image.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "runtime/JSON.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::skill::SkillPage;
using runtime::Value;

constexpr int SKILLS = 1000;
constexpr int ENGRAVINGS = 300;
constexpr int FRAGMENT_KINDS = 60;
constexpr int UPDATES = 40;

using bench_support::cpuMs;

using bench_support::frames;

const auto& hub() { return GameHandle::getInstance(); }

// The pack's skills and engravings over and over; fragments of kinds the pack may not define.
std::string bagJson()
{
    std::string json = R"({"skills": [)";
    for (int i = 0; i < SKILLS; ++i) {
        json += (i ? "," : "") + std::string(R"({"uid": "s)") + std::to_string(i) + R"(", "itemid": )"
            + std::to_string(21010001 + i % 16) + R"(, "quantity": 1, "level": )" + std::to_string(1 + i % 9)
            + R"(, "teamMember": -1, "tuoBen": []})";
    }
    json += R"(], "tuobens": [)";
    for (int i = 0; i < ENGRAVINGS; ++i) {
        json += (i ? "," : "") + std::string(R"({"uid": "t)") + std::to_string(i) + R"(", "itemid": )"
            + std::to_string(28010001 + i % 7) + R"(, "quantity": 1, "teamMember": -1, "skillPos": -1})";
    }
    json += R"(], "suiPians": [)";
    for (int i = 0; i < FRAGMENT_KINDS; ++i)
        json += (i ? "," : "") + std::string(R"({"itemid": )") + std::to_string(14010001 + i) + R"(, "quantity": 3})";
    return json + "]}";
}

void storeRecords()
{
    auto& data = *hub()->data();
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    data.player = player;
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openXBD = true;
    lumo::game::GlobalVars::setting = setting;
    auto bag = runtime::make<lumo::net::data::player::SkillBagData>();
    bag->fromObject(runtime::JSON::parse(bagJson()));
    data.saveClintData(ClientDataType::SKILL_BAG_DATA, bag);
}

// A reply's engraving updates, each a record of an engraving the bag holds.
std::vector<runtime::Ref<lumo::net::data::player::ItemData>> updates(int round)
{
    std::vector<runtime::Ref<lumo::net::data::player::ItemData>> items;
    for (int i = 0; i < UPDATES; ++i) {
        int n = (round * UPDATES + i) % ENGRAVINGS;
        auto item = runtime::make<lumo::net::data::player::ItemData>();
        item->fromObject(runtime::JSON::parse(R"({"uid": "t)" + std::to_string(n) + R"(", "itemid": )"
            + std::to_string(28010001 + n % 7) + R"(, "quantity": 1, "teamMember": -1, "skillPos": -1})"));
        items.push_back(item);
    }
    return items;
}

using bench_support::median;

}

int main(int argc, char** argv)
{
    int rounds = 20;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "skill_bag"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    storeRecords();
    hub()->ui()->swapPage("0103");
    runtime::Ref<SkillPage> page;
    if (!frames([&] {
            page = hub()->getUiFromStage<SkillPage>();
            return page && page->atlasLoadComplete() && !Loading::isLoading() && page->tabPanel();
        })) {
        std::fprintf(stderr, "the skill bag did not open\n");
        return 1;
    }
    page->tabPanel()->setSelectIndex(SkillPage::ENGRAVINGS);
    frames([&] { return page->selectedTab() == SkillPage::ENGRAVINGS && page->filterButton(0) && page->filterButton(0)->visible(); });
    runtime::MainLoop::instance().runFrames(3);
    auto* all = page->filterButton(0);
    auto bounds = all->defaultSkin()->getBounds(shell.headless.engine->stage().get());
    double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    auto& skills = *hub()->data()->skillData;
    auto& touches = shell.headless.engine->touchProcessor();
    std::vector<double> replies, rebuilds;
    for (int round = 0; round < rounds + 2; ++round) {
        auto items = updates(round);
        int before = page->rebuildCount();
        double start = cpuMs();
        for (auto& item : items)
            skills.updateTaBenData(Value(item));
        if (!frames([&] { return page->rebuildCount() > before; }, 10))
            return 1;
        runtime::MainLoop::instance().runFrames(1);
        double a = cpuMs() - start;
        if (page->rebuildCount() != before + 1) {
            std::fprintf(stderr, "a reply of %d updates rebuilt the list %d times\n", UPDATES, page->rebuildCount() - before);
            return 1;
        }
        touches->enqueue(0, "began", x, y);
        runtime::MainLoop::instance().runFrames(1);
        before = page->rebuildCount();
        start = cpuMs();
        touches->enqueue(0, "ended", x, y);
        if (!frames([&] { return page->rebuildCount() > before; }, 10))
            return 1;
        runtime::MainLoop::instance().runFrames(1);
        double f = cpuMs() - start;
        // The first rounds warm the icons and the pack's tables.
        if (round >= 2) {
            replies.push_back(a);
            rebuilds.push_back(f);
        }
    }
    double a = median(replies), f = median(rebuilds);
    std::printf("skill_bag: engravings=%d updates=%d reply_ms=%.3f rebuild_ms=%.3f ratio=%.2f\n", ENGRAVINGS, UPDATES, a, f,
        f > 0 ? a / f : 0);
    std::fflush(stdout);
    page = nullptr;
    shell.stop();
    return 0;
}
