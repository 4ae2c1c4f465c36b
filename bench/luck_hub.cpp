// Luck games benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "04" with the five game cells (dice, digs, stakes, feast, seclusion)
// on a level-20 player's data. Each round pages to every game cell in turn and back to the
// first cell of the hub, then makes the same page changes over a paged list of cells of one
// image each (a first page and five), laid over the hub at its list's place (the hub hidden meanwhile):
//   A: the CPU of the frame a hub page change settles in (the list builds the cell it comes to
//      and its neighbours, and drops the ones it leaves), drawn, median;
//   B: the CPU of the same frame of the one-image list, drawn, median;
//   M: the costliest of the A frames.
//
//   bench_luck_hub [--rounds N] [--pack DIR]
//
// The last line printed is
//   luck_hub: cells=5 settle_ms=A plain_ms=B build_max_ms=M ratio=R
// with R = A / B; the goal is R <= 3.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "runtime/JSON.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::displays::qiyu::QiYuPage;
namespace huodong = lumo::net::data::huodong;
namespace qiyu = lumo::ui::displays::qiyu;

const auto& hub() { return GameHandle::getInstance(); }

template <class T>
runtime::Ref<T> record(const char* json)
{
    auto res = runtime::make<T>();
    res->fromObject(runtime::JSON::parse(json));
    return res;
}

// Three dig sites of nine prizes each and three stake pairs.
void storeRecords()
{
    auto& data = *hub()->data();
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    player->vip = 4;
    player->yuanbao = 3000;
    player->yinbi = 200000;
    data.player = player;
    std::string sites;
    for (int site = 0; site < 3; ++site) {
        std::string items;
        for (int i = 0; i < 9; ++i)
            items += std::string(i ? "," : "") + R"({"itemid":24000043,"quantity":)" + std::to_string(i + 1) + R"(,"type":)"
                + std::to_string(1 + i % 3) + "}";
        sites += std::string(site ? "," : "") + R"({"limit":5,"reqYinbi":25000,"reqYuanbao":50,"items":[)" + items + "]}";
    }
    data.saveClintData(ClientDataType::LANGHUANFUDI_QUERY,
        record<huodong::FudiQueryResult>((R"({"left":172000,"huodongId":"7","gains":[],"fudis":[)" + sites + "]}").c_str()));
    data.caiQuanData->itemsData_ = record<huodong::CaiQuanQueryReuslt>(R"({"lastRefreshTime":7384,
        "pair0":{"fromId":1,"fromCount":10000,"toId":5,"toCount":20},
        "pair1":{"fromId":5,"fromCount":5000,"toId":24000053,"toCount":2},
        "pair2":{"fromId":24000071,"fromCount":1,"toId":24000043,"toCount":1}})");
}

bool isGameCell(const runtime::Ref<lumo::ui::components::VQLayerPageListRender>& cell)
{
    return std::dynamic_pointer_cast<qiyu::tanbao::TanBaoCell>(cell) || std::dynamic_pointer_cast<qiyu::langhuanfudi::LangHunFuDiCell>(cell)
        || std::dynamic_pointer_cast<qiyu::caiquan::CaiQuanCell>(cell) || std::dynamic_pointer_cast<qiyu::kaorou::KaoRouCell>(cell)
        || std::dynamic_pointer_cast<qiyu::xiulian::XiuLianCell>(cell);
}

// A page of the comparison list: one picture as large as the page, built and dropped as the
// list asks.
class OneImageCell : public lumo::ui::components::VQLayerPageListRender {
public:
    OneImageCell(double width, double height) : _width(width), _height(height) {}
    double width() override { return _width; }
    double height() override { return _height; }
    void removeDisExceptData() override
    {
        if (_picture) {
            _picture->removeFromParent(true);
            _picture = nullptr;
        }
        VQLayerPageListRender::removeDisExceptData();
    }

protected:
    void initUI() override
    {
        VQLayerPageListRender::initUI();
        const auto& atlas = lumo::ui::GameUI::atlas_popupwindow2;
        auto texture = atlas ? atlas->getTexture("contentSkin") : nullptr;
        if (texture)
            _picture = runtime::make<engine::display::Image>(texture);
        else
            _picture = runtime::make<engine::display::Quad>(_width, _height, 0x808080);
        _picture->setWidth(_width);
        _picture->setHeight(_height);
        addChild(_picture);
    }

private:
    double _width, _height;
    runtime::Ref<engine::display::DisplayObject> _picture;
};

// The CPU of a page change and the frame it settles in, drawn.
template <class Change>
double settleMs(Change&& change)
{
    auto& loop = runtime::MainLoop::instance();
    double start = bench_support::cpuMs();
    change();
    loop.runFrames(1);
    engine::core::Engine::current()->render();
    double spent = bench_support::cpuMs() - start;
    // Atlases that come in later build the cell on a later frame.
    loop.runFrames(5);
    return spent;
}

}

int main(int argc, char** argv)
{
    int rounds = 10;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "luck_hub"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    storeRecords();
    if (!bench_support::openPage("04"))
        return 1;
    auto page = hub()->getUiFromStage<QiYuPage>();
    if (!page)
        return 1;
    auto& loop = runtime::MainLoop::instance();
    loop.runFrames(10);
    std::vector<int32_t> games;
    for (int32_t i = 0; i < page->cellCount(); ++i)
        if (isGameCell(page->cellAt(i)))
            games.push_back(i);
    if (games.empty())
        return 1;
    // The comparison list stands where the hub's list stands, as large, with as many pages.
    const auto& hubList = page->scroll();
    if (!hubList)
        return 1;
    auto plainList = runtime::make<lumo::ui::components::VQLayerPageList>("horizontal");
    plainList->setY(hubList->y());
    plainList->setWidth(hubList->width());
    plainList->setHeight(hubList->height());
    engine::core::Engine::current()->stage()->addChild(plainList);
    loop.runFrames(2);
    // Its first page stands for the hub's first cell, which is no game.
    for (size_t i = 0; i <= games.size(); ++i)
        plainList->addCell(runtime::make<OneImageCell>(hubList->width(), hubList->height()));
    plainList->setVisible(false);
    loop.runFrames(5);
    std::vector<double> settle, plain;
    double buildMax = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        std::vector<double> a, b;
        for (int32_t target : games)
            for (int32_t to : { target, 0 })
                a.push_back(settleMs([&] { page->onPageChanged(to); }));
        page->setVisible(false);
        plainList->setVisible(true);
        loop.runFrames(2);
        for (size_t target = 1; target <= games.size(); ++target)
            for (int32_t to : { static_cast<int32_t>(target), 0 })
                b.push_back(settleMs([&] {
                    plainList->setQiYuCellInitState(to);
                    plainList->scrollToPageIndex(to);
                }));
        plainList->setVisible(false);
        page->setVisible(true);
        loop.runFrames(2);
        // The first round warms the atlases and the pack's tables.
        if (round == 0)
            continue;
        settle.insert(settle.end(), a.begin(), a.end());
        plain.insert(plain.end(), b.begin(), b.end());
        for (double v : a)
            buildMax = std::max(buildMax, v);
    }
    double a = bench_support::median(settle), b = bench_support::median(plain);
    std::printf("luck_hub: cells=%zu settle_ms=%.3f plain_ms=%.3f build_max_ms=%.3f ratio=%.2f\n", games.size(), a, b, buildMax,
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    plainList->removeFromParent(true);
    shell.stop();
    return 0;
}
