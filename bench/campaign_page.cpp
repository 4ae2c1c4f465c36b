// Campaign page benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "03" on a chapter of 50 missions. Paired rounds:
//   A: CPU per frame while the page's list is dragged down and back up, a mission toggled open
//      or shut every 30 frames;
//   B: CPU per frame while a plain list of the page's items (one text a row) is dragged as far.
// S is a chapter switch to its frame, the median of 20.
//
//   bench_campaign_page [--rounds N] [--pack DIR]
//
// The last line printed is
//   campaign_page: missions=50 page_us=A list_us=B switch_ms=S ratio=R

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/war/WarListCell.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::war::WarPage;

constexpr int MISSIONS = 50;
constexpr int DRAG_FRAMES = 120;
constexpr int TOGGLE_EVERY = 30;
constexpr int SWITCHES = 20;

// The reference row: one text, as high as a collapsed mission.
class TextRow : public lumo::ui::components::VQListRender {
public:
    void setData(const runtime::Value& value) override
    {
        _data = value;
        if (!_text) {
            _text = lumo::ui::components::layout::text(600, WarPage::MISSION_PITCH, "", 20, 0x442E13);
            addChild(_text);
        }
        _text->setText(value.isObject() && value.has("missionName") ? value["missionName"].toString() : "");
    }
    using VQListRender::setData;
    double height() override { return WarPage::MISSION_PITCH * lumo::common::Constants::uiScale(); }

private:
    runtime::Ref<engine::text::TextField> _text;
};

using bench_support::cpuMs;
using bench_support::frames;
using bench_support::median;

const auto& hub() { return GameHandle::getInstance(); }

// Chapter 1 of the pack's tables grows to 50 missions, all passed with three stars; chapter 2
// stays as packed, so switching has two chapters to go between.
void storeChapters()
{
    using lumo::common::dat::DatTool;
    runtime::Value chapter = DatTool::getDatObj("Quest", runtime::Value(1));
    runtime::Value missions = chapter.isObject() ? chapter["missions"] : runtime::Value();
    if (missions.isObject()) {
        runtime::Value first = missions["0"];
        for (int i = 1; i < MISSIONS; ++i)
            if (missions[std::to_string(i)].isNullish())
                missions.set(std::to_string(i), runtime::JSON::parse(runtime::JSON::stringify(first)));
    }
    runtime::Value titles = DatTool::getDatObj("Etc", runtime::Value("Quest_title"));
    if (titles.isObject() && titles["1"].isObject())
        titles["1"].set("count", MISSIONS);
    std::string records;
    for (int i = 0; i < MISSIONS; ++i)
        records += std::string(i ? "," : "") + R"({"chapter":1,"mission":)" + std::to_string(i) + R"(,"star":3,"challenge":0})";
    auto quest = runtime::make<lumo::net::data::player::QuestData>();
    quest->fromObject(runtime::JSON::parse(R"({"cd":0,"chapters":[{"chapter":1,"eated":true,"missions":[)" + records
        + R"(]},{"chapter":2,"eated":false,"missions":[{"chapter":2,"mission":0,"star":1,"challenge":0}]}]})"));
    auto& data = *hub()->data();
    data.saveClintData(ClientDataType::CHAPTER_DATA, quest);
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 60;
    player->tili = 100;
    data.player = player;
    data.warData->selectChapter = 1;
    data.warData->selectMission = data.warData->selectExtendMission = -1;
}

// CPU milliseconds per frame while the scroller goes to its end and back, a mission toggled
// every TOGGLE_EVERY frames when the page is given.
template <class Scrolled>
double dragPerFrame(Scrolled& scroller, WarPage* page)
{
    auto& loop = runtime::MainLoop::instance();
    scroller.setVerticalScrollPosition(0);
    loop.runFrames(2);
    const double start = cpuMs();
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        const double end = scroller.maxVerticalScrollPosition();
        const int step = i <= DRAG_FRAMES / 2 ? i : DRAG_FRAMES - i;
        scroller.setVerticalScrollPosition(end * step / (DRAG_FRAMES / 2));
        if (page && i % TOGGLE_EVERY == 0 && page->cells().size() > 2) {
            auto& cell = page->cells()[1 + (i / TOGGLE_EVERY) % (page->cells().size() - 2)];
            cell->setIsSelected(!cell->isSelected());
        }
        loop.runFrames(1);
    }
    return (cpuMs() - start) / DRAG_FRAMES;
}

}

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "campaign_page"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(1);
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    storeChapters();
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> pageFrames, listFrames, switches;
    size_t missions = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        if (!bench_support::openPage("01") || !bench_support::openPage("03"))
            return 1;
        auto page = hub()->getUiFromStage<WarPage>();
        if (!page || !page->scroll() || page->cells().empty())
            return 1;
        loop.runFrames(3);
        missions = 0;
        runtime::ValueArray items;
        for (auto& cell : page->cells()) {
            missions += cell->star() > 0;
            items.push_back(runtime::Value::newObject());
        }
        const double a = dragPerFrame(*page->scroll(), page.get());

        // The reference: a plain virtualised list of as many rows in the page's place.
        auto plain = runtime::make<lumo::ui::components::VQList>();
        plain->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        plain->setItemRendererType(toolkit::controls::ItemRendererType::of<TextRow>());
        plain->setDataProvider(runtime::make<toolkit::data::ListCollection>(runtime::Value::newArray(items)));
        plain->setX(page->scroll()->x());
        plain->setY(page->scroll()->y());
        plain->setWidth(page->scroll()->width());
        plain->setHeight(page->scroll()->height());
        page->scroll()->setVisible(false);
        page->addChild(plain);
        loop.runFrames(3);
        const double b = dragPerFrame(*plain, nullptr);
        plain->removeFromParent(true);
        page->scroll()->setVisible(true);

        std::vector<double> switchTimes;
        for (int s = 0; s < SWITCHES; ++s) {
            const double t0 = cpuMs();
            page->chapterList()->setSelectedIndex(s % 2 ? 0 : 1);
            loop.runFrames(1);
            switchTimes.push_back(cpuMs() - t0);
        }
        page->chapterList()->setSelectedIndex(0);
        loop.runFrames(2);
        // The first round warms the atlases and the pack's tables.
        if (round >= 1) {
            pageFrames.push_back(a * 1000);
            listFrames.push_back(b * 1000);
            switches.push_back(median(switchTimes));
        }
    }
    const double a = median(pageFrames), b = median(listFrames);
    std::printf("campaign_page: missions=%zu page_us=%.1f list_us=%.1f switch_ms=%.3f ratio=%.2f\n", missions, a, b, median(switches),
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
