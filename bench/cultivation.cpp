// Cultivation page benchmark: the real hub and shell on the resource pack, headless at
// 640 x 960, every frame drawn, page "0101" on a stored bag of 200 members and 60 soul kinds.
// Paired rounds:
//   A: CPU per frame while the crew list and then the soul list are dragged end to end;
//   B: CPU per frame while a plain list of as many text rows is dragged as far.
// T is a tab change to its frame, the median of 20.
//
//   bench_cultivation [--rounds N] [--pack DIR]
//
// The last line printed is
//   cultivation: members=200 hub_us=A plain_us=B tab_ms=T ratio=R

#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::displays::team::DisciplePage;

constexpr int MEMBERS = 200;
constexpr int SOUL_KINDS = 60;
constexpr int DRAG_FRAMES = 120;
constexpr int TAB_CHANGES = 20;
constexpr int FIRST_ROLE = 10010001;

// The reference row: one text, as high as a crew row.
class TextRow : public lumo::ui::components::VQListRender {
public:
    void setData(const runtime::Value& value) override
    {
        _data = value;
        if (!_text) {
            _text = lumo::ui::components::layout::text(600, 150, "", 20, 0x442E13);
            addChild(_text);
        }
        _text->setText(value.isObject() && value.has("name") ? value["name"].toString() : "");
    }
    using VQListRender::setData;
    double height() override { return 150 * lumo::common::Constants::uiScale(); }

private:
    runtime::Ref<engine::text::TextField> _text;
};

using bench_support::cpuMs;
using bench_support::median;

const auto& hub() { return GameHandle::getInstance(); }

// Every member and soul kind gets a role record (copies of the pack's first), so every row
// draws a face, a name and a grade.
void storeBag()
{
    auto& data = *hub()->data();
    runtime::Value records = data.roleData->roleDats;
    runtime::Value model = records.isObject() ? records[std::to_string(FIRST_ROLE)] : runtime::Value();
    std::string roles, souls;
    for (int i = 0; i < MEMBERS; ++i) {
        int id = FIRST_ROLE + i % SOUL_KINDS;
        roles += std::string(i ? "," : "") + R"({"role_id":)" + std::to_string(id) + R"(,"level":)" + std::to_string(1 + i % 60)
            + R"(,"potential":5,"cengci":)" + std::to_string(i % 12) + "}";
    }
    for (int i = 0; i < SOUL_KINDS; ++i) {
        int id = FIRST_ROLE + i;
        if (model.isObject() && records[std::to_string(id)].isNullish()) {
            runtime::Value copy = runtime::JSON::parse(runtime::JSON::stringify(model));
            copy.set("apt", 1 + i % 4);
            records.set(std::to_string(id), copy);
        }
        souls += std::string(i ? "," : "") + R"({"id":)" + std::to_string(id + 1000000) + R"(,"count":)" + std::to_string(5 + i) + "}";
    }
    auto bag = runtime::make<lumo::net::data::player::RoleBagData>();
    bag->fromObject(runtime::JSON::parse(R"({"roles":[)" + roles + R"(],"souls":[)" + souls + "]}"));
    data.saveClintData(ClientDataType::ROLE_BAG_DATA, bag);
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    data.player = player;
}

// CPU milliseconds per frame while the list goes to its end and back.
double dragPerFrame(lumo::ui::components::VQList& list)
{
    auto& loop = runtime::MainLoop::instance();
    list.setVerticalScrollPosition(0);
    loop.runFrames(2);
    const double start = cpuMs();
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        const double end = list.maxVerticalScrollPosition();
        const int step = i <= DRAG_FRAMES / 2 ? i : DRAG_FRAMES - i;
        list.setVerticalScrollPosition(end * step / (DRAG_FRAMES / 2));
        loop.runFrames(1);
    }
    return (cpuMs() - start) / DRAG_FRAMES;
}

void showTab(DisciplePage& page, int tab)
{
    page.tabPanel()->setSelectIndex(tab);
    runtime::MainLoop::instance().runFrames(2);
}

}

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "cultivation"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(1);
    storeBag();
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> hubFrames, plainFrames, tabs;
    size_t members = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        if (!bench_support::openPage("01") || !bench_support::openPage("0101"))
            return 1;
        auto page = hub()->getUiFromStage<DisciplePage>();
        if (!page || !page->list() || !page->tabPanel())
            return 1;
        loop.runFrames(3);
        showTab(*page, 0);
        auto crew = page->list()->dataProvider();
        members = crew ? size_t(crew->length()) : 0;
        const double crewFrame = dragPerFrame(*page->list());
        showTab(*page, 1);
        auto souls = page->list()->dataProvider();
        const double soulFrame = dragPerFrame(*page->list());
        const double a = (crewFrame + soulFrame) / 2;

        // The reference: a plain virtualised list of the same items in the page list's place.
        auto plain = runtime::make<lumo::ui::components::VQList>();
        plain->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        plain->setItemRendererType(toolkit::controls::ItemRendererType::of<TextRow>());
        plain->setX(page->list()->x());
        plain->setY(page->list()->y());
        plain->setWidth(page->list()->width());
        plain->setHeight(page->list()->height());
        page->list()->setVisible(false);
        page->addChild(plain);
        plain->setDataProvider(crew);
        loop.runFrames(3);
        const double plainCrew = dragPerFrame(*plain);
        plain->setDataProvider(souls);
        loop.runFrames(3);
        const double plainSouls = dragPerFrame(*plain);
        const double b = (plainCrew + plainSouls) / 2;
        plain->removeFromParent(true);
        page->list()->setVisible(true);

        std::vector<double> tabTimes;
        for (int t = 0; t < TAB_CHANGES; ++t) {
            const double t0 = cpuMs();
            showTab(*page, t % 2 ? 1 : 0);
            tabTimes.push_back(cpuMs() - t0);
        }
        // The first round warms the atlases and the pack's tables.
        if (round >= 1) {
            hubFrames.push_back(a * 1000);
            plainFrames.push_back(b * 1000);
            tabs.push_back(median(tabTimes));
        }
    }
    const double a = median(hubFrames), b = median(plainFrames);
    std::printf("cultivation: members=%zu hub_us=%.1f plain_us=%.1f tab_ms=%.3f ratio=%.2f\n", members, a, b, median(tabs),
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
