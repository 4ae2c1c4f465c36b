// Equipment page benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "0102" on a stored bag of 1,000 pieces. Paired rounds:
//   A: CPU per frame while the page's list is dragged end to end;
//   B: CPU per frame while a plain list of the pieces' names and levels (one text per row) is
//      dragged as far.
// T is a tab change to its frame, S the sell page's build from the switch to its frame.
//
//   bench_equip_page [--rounds N] [--pack DIR]
//
// The last line printed is
//   equip_page: pieces=1000 page_us=A list_us=B tab_ms=T sell_ms=S ratio=R

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/equip/EquipSellPage.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::displays::equip::EquipPage;

constexpr int PIECES = 1000;
constexpr int DRAG_FRAMES = 120;
constexpr int ITEM_IDS[] = { 22010001, 22010002, 22010003, 22010004, 22010005, 22010006, 22010007, 22010008, 22020005, 22020006,
    22030009, 22030010 };

// The reference row: the piece's name and level as one text.
class TextRow : public lumo::ui::components::VQListRender {
public:
    void setData(const runtime::Value& value) override
    {
        _data = value;
        if (!_text) {
            _text = lumo::ui::components::layout::text(474, 165, "", 20, 0x442E13);
            addChild(_text);
        }
        _text->setText(value["name"].toString() + " " + value["level"].toString());
    }
    using VQListRender::setData;
    double height() override { return 165 * lumo::common::Constants::uiScale(); }

private:
    runtime::Ref<engine::text::TextField> _text;
};

using bench_support::cpuMs;

using bench_support::frames;

const auto& hub() { return GameHandle::getInstance(); }

void storeBag()
{
    std::string equips;
    for (int i = 0; i < PIECES; ++i) {
        if (i)
            equips += ",";
        equips += R"({"uid": "p)" + std::to_string(i) + R"(", "itemid": )" + std::to_string(ITEM_IDS[i % std::size(ITEM_IDS)])
            + R"(, "strength": )" + std::to_string(1 + i % 60) + R"(, "teamMember": -1, "jingLianLevel": )" + std::to_string(i % 11) + "}";
    }
    auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
    bag->fromObject(runtime::JSON::parse("{\"equips\": [" + equips + "]}"));
    auto& data = *hub()->data();
    data.saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 60;
    data.player = player;
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openRec = false;
    lumo::game::GlobalVars::setting = setting;
}

// CPU milliseconds per frame while the list scrolls from its top to its end.
double dragPerFrame(toolkit::controls::List& list)
{
    auto& loop = runtime::MainLoop::instance();
    list.setVerticalScrollPosition(0);
    loop.runFrames(2);
    const double end = list.maxVerticalScrollPosition();
    const double start = cpuMs();
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        list.setVerticalScrollPosition(end * i / DRAG_FRAMES);
        loop.runFrames(1);
    }
    return (cpuMs() - start) / DRAG_FRAMES;
}

using bench_support::median;

}

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "equip_page"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    storeBag();
    auto& loop = runtime::MainLoop::instance();
    std::vector<double> pageFrames, listFrames, tabs, sells;
    for (int round = 0; round < rounds + 1; ++round) {
        if (!bench_support::openPage("0102"))
            return 1;
        auto page = hub()->getUiFromStage<EquipPage>();
        if (!page || !page->list())
            return 1;
        loop.runFrames(3);
        const double a = dragPerFrame(*page->list());

        // The reference: a plain list of the same rows in the page's place.
        auto rows = page->list()->dataProvider();
        auto plain = runtime::make<lumo::ui::components::VQList>();
        plain->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        plain->setItemRendererType(toolkit::controls::ItemRendererType::of<TextRow>());
        plain->setDataProvider(rows);
        plain->setX(page->list()->x());
        plain->setY(page->list()->y());
        plain->setWidth(page->list()->width());
        plain->setHeight(page->list()->height());
        page->list()->setVisible(false);
        page->addChild(plain);
        loop.runFrames(3);
        const double b = dragPerFrame(*plain);
        plain->removeFromParent(true);
        page->list()->setVisible(true);

        const double t0 = cpuMs();
        page->selectTab(round % 2 ? 1 : 2);
        loop.runFrames(2);
        const double t = cpuMs() - t0;

        const double s0 = cpuMs();
        if (!bench_support::openPage("02010203"))
            return 1;
        const double s = cpuMs() - s0;
        // The first round warms the atlases and the pack's tables.
        if (round >= 1) {
            pageFrames.push_back(a * 1000);
            listFrames.push_back(b * 1000);
            tabs.push_back(t);
            sells.push_back(s);
        }
    }
    const double a = median(pageFrames), b = median(listFrames);
    std::printf("equip_page: pieces=%d page_us=%.1f list_us=%.1f tab_ms=%.3f sell_ms=%.3f ratio=%.2f\n", PIECES, a, b, median(tabs),
        median(sells), b > 0 ? a / b : 0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
