// Handbook benchmark: the real hub and shell on the resource pack, headless at 640 x 960, every
// frame drawn, page "0106" on generated tables of 300 roles, 303 pieces of equipment and 150
// skills (every id the handbook probes), half of them met and a quarter owned. Paired rounds:
//   A: process CPU of the three grids, each rebuilt by its history record while its tab is
//      chosen, up to its first drawn frame (753 cells of up to five pictures);
//   B: the same for a layered scroll container of as many cells of one background picture,
//      at the grid's place and spacing, standing in for the page's grid;
//   D: the CPU of one drawn frame while the equipment grid is dragged from end to end.
// The goal is A / B at most 5: a cell of up to five pictures costs at most five bare cells.
//
//   bench_handbook [--rounds N] [--pack DIR]
//
// The last line printed is
//   handbook: cells=753 build_ms=A bare_ms=B drag_us=D ratio=R

#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/display/Image.h"
#include "engine/display/ScreenRatios.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/warbook/WarBookPage.h"
#include "runtime/JSON.h"
#include "toolkit/core/PropertyProxy.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::game::dataCenter::ClientDataType;
using lumo::game::dataCenter::DataKey;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::layerScrollController::LayerScrollContainer;
using lumo::ui::displays::warbook::WarBookPage;
using runtime::Value;
using bench_support::cpuMs;
using bench_support::median;

const auto& hub() { return GameHandle::getInstance(); }
void frame(int n = 1) { runtime::MainLoop::instance().runFrames(n); }

constexpr DataKey<Value> KEYS[WarBookPage::KINDS] = { ClientDataType::HISTORY_RES_ROLE, ClientDataType::HISTORY_RES_EQUIP,
    ClientDataType::HISTORY_RES_SKILL };

// A copy of the first record of a table object, for records made in its likeness.
Value firstRecord(const Value& table)
{
    if (!table.isObject() || table.asObject().entries().empty())
        return Value();
    return table.asObject().entries().front().second;
}

// Fills the pack's tables up to every id the handbook probes: 300 roles, 3 x (51 + 50) pieces
// of equipment, 3 x 50 skills, each new one a copy of a record of the pack (so its pictures
// are the pack's). False when the pack lacks a table to copy from.
bool generateTables()
{
    Value roles = DatTool::getDatObj("Role", Value("Role"));
    const Value role = firstRecord(roles);
    for (int32_t id = 10010001; role.isObject() && DatTool::getAllRoleId(false).size() < 300; ++id) {
        if (roles[std::to_string(id)].isNullish())
            roles.set(std::to_string(id), role);
    }
    auto fill = [](const char* name, const std::vector<int32_t>& ids) {
        Value table = DatTool::getDatFileObj(name);
        Value model;
        for (int32_t id : ids) {
            if (Value found = DatTool::getDatObj(name, Value(id)); found.isObject())
                model = found;
        }
        if (!table.isObject() || !model.isObject())
            return false;
        for (int32_t id : ids) {
            if (DatTool::getDatObj(name, Value(id)).isNullish())
                table.set(std::to_string(id), model);
        }
        return true;
    };
    std::vector<int32_t> equips, skills;
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j <= 50; ++j)
            equips.push_back(22010001 + i * 10000 + j);
        for (int32_t j = 9000; j < 9050; ++j)
            equips.push_back(22010001 + i * 10000 + j);
        for (int32_t j = 0; j < 50; ++j)
            skills.push_back(21010001 + i * 10000 + j);
    }
    return fill("ZhuangBei", equips) && fill("Skill", skills) && DatTool::getAllRoleId(false).size() == 300
        && DatTool::getAllEquipId(false).size() == 303 && DatTool::getAllSkillId(false).size() == 150;
}

// Half of the ids met, every other one of those owned.
Value history(int32_t kind, const std::vector<int32_t>& ids)
{
    std::string self, others;
    for (size_t i = 0; i < ids.size(); ++i) {
        std::string& list = i % 4 == 0 ? self : others;
        if (i % 2 == 0)
            list += (list.empty() ? "" : ",") + std::to_string(ids[i]);
    }
    auto record = runtime::make<lumo::net::data::player::HistoryRes>();
    record->fromObject(runtime::JSON::parse(
        "{\"id\":" + std::to_string(kind) + ",\"self\":[" + self + "],\"others\":[" + others + "]}"));
    return Value(record);
}

// The bare cell: the handbook cell's background alone.
class BareCell : public lumo::ui::components::VQLayerElementRender {
protected:
    void initUI() override
    {
        const double s = Constants::uiScale();
        auto bg = lumo::ui::components::layout::image(lumo::ui::GameUI::atlas_icon, "head_bg_role");
        if (!bg)
            return;
        bg->setScaleX(s);
        bg->setScaleY(s);
        addChildToLayer(bg, LAYER_BG);
        _renderWidth = bg->width();
        _renderHeight = bg->height();
    }
};

// A container of `count` bare cells at the grid's place and spacing, on the page, up to its
// first drawn frame; the CPU it took. The container leaves the page after.
double bareGrid(WarBookPage& page, int32_t count)
{
    const double start = cpuMs();
    const double u = Constants::uiScale();
    auto grid = runtime::make<LayerScrollContainer>();
    grid->setMy(245);
    grid->setMx(80);
    grid->setWidth(480 * u);
    grid->setX((Constants::StageWidth() - grid->width()) * 0.5);
    grid->setHeight(Constants::MainBoardHeight() - grid->y() - 45 * u);
    int32_t columns = 1;
    double gap = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto cell = BareCell::create<BareCell>();
        const double w = cell->renderWidth();
        if (i == 0)
            std::tie(columns, gap) = WarBookPage::columns(grid->width(), w);
        cell->setX(gap * (i % columns + 1) + (i % columns) * w);
        cell->setY((i / columns) * (gap + w));
        grid->addElement(cell);
    }
    grid->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    grid->unTouchableAllLayerExcept({ "layerBg" });
    page.addChild(grid);
    frame();
    const double spent = cpuMs() - start;
    grid->removeFromParent(true);
    return spent;
}

}

int main(int argc, char** argv)
{
    int rounds = 10;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "handbook"))
        return 1;
    // The grids are placed in screen-ratio units, which the start-up page measures in the game.
    engine::display::ScreenRatios::RationScreenWidth = Constants::RationScreenWidth;
    engine::display::ScreenRatios::RationScreenHeight = Constants::RationScreenHeight;
    if (!generateTables()) {
        std::fprintf(stderr, "the pack's tables could not be filled to the handbook's ids\n");
        return 1;
    }
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    hub()->data()->player = player;
    const std::vector<int32_t> ids[WarBookPage::KINDS] = { DatTool::getAllRoleId(true), DatTool::getAllEquipId(true),
        DatTool::getAllSkillId(true) };
    Value records[WarBookPage::KINDS];
    int32_t cells = 0;
    for (int32_t kind = 0; kind < WarBookPage::KINDS; ++kind) {
        records[kind] = history(kind, ids[kind]);
        hub()->data()->saveClintData(KEYS[kind], records[kind]);
        cells += static_cast<int32_t>(ids[kind].size());
    }
    runtime::Ref<WarBookPage> page;
    if (!bench_support::openPage("0106") || !(page = hub()->getUiFromStage<WarBookPage>()) || !page->tabBar()) {
        std::fprintf(stderr, "the handbook did not open\n");
        return 1;
    }
    std::vector<double> built, bare, drags;
    auto& touches = shell.headless.engine->touchProcessor();
    for (int round = 0; round < rounds + 1; ++round) {
        double a = 0, b = 0;
        for (int32_t kind = 0; kind < WarBookPage::KINDS; ++kind) {
            page->tabBar()->setSelectIndex(kind);
            frame(2);
            const int32_t before = page->builds(kind);
            double start = cpuMs();
            hub()->sendDataToUI(KEYS[kind], records[kind]);
            frame();
            a += cpuMs() - start;
            if (page->builds(kind) == before || !page->grid(kind)) {
                std::fprintf(stderr, "a history record did not rebuild its grid\n");
                return 1;
            }
            // The bare container stands where the grid stood, alone.
            auto grid = page->grid(kind);
            grid->removeFromParent(false);
            b += bareGrid(*page, static_cast<int32_t>(ids[kind].size()));
            page->addChild(grid);
        }
        // The equipment grid from its top to its end, strokes of 600 pixels in 20 frames.
        page->tabBar()->setSelectIndex(1);
        frame(2);
        auto grid = page->grid(1);
        grid->setVerticalScrollPosition(0);
        frame(2);
        double dragCpu = 0;
        int dragFrames = 0;
        for (int stroke = 0; stroke < 60 && grid->verticalScrollPosition() < grid->maxVerticalScrollPosition() - 1; ++stroke) {
            const double x = 320, y0 = 850;
            touches->enqueue(0, "began", x, y0);
            frame();
            const double start = cpuMs();
            for (int s = 1; s <= 20; ++s) {
                touches->enqueue(0, "moved", x, y0 - 30 * s);
                frame();
            }
            dragCpu += cpuMs() - start;
            dragFrames += 20;
            touches->enqueue(0, "ended", x, y0 - 600);
            frame(10);
        }
        frame(30);
        // The first round warms the icons and the pack's tables.
        if (round >= 1) {
            built.push_back(a);
            bare.push_back(b);
            drags.push_back(dragFrames ? dragCpu / dragFrames : 0);
        }
    }
    const double a = median(built), b = median(bare), d = median(drags);
    std::printf("handbook: cells=%d build_ms=%.3f bare_ms=%.3f drag_us=%.1f ratio=%.2f\n", cells, a, b, d * 1000, b > 0 ? a / b : 0);
    std::fflush(stdout);
    page = nullptr;
    shell.stop();
    return 0;
}
