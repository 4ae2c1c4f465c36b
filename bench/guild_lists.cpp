// Guild list benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn. The join page "0507" shows 300 guilds (every row kept); a plain
// virtualised VQList of the same guilds, one picture and five texts a row, is the reference.
// Paired rounds scroll each list end to end and back, a frame a step:
//   A: one step of the page's list, B: one step of the plain list.
// T is a tap on a row (its panel opened, the rows laid out again) to its frame, 20 rows;
// C is the answer's 300 rows built, to its frame.
//
//   bench_guild_lists [--guilds N] [--rounds N] [--pack DIR]
//
// The last line printed is
//   guild_lists: guilds=N page_us=A list_us=B tap_ms=T build_ms=C ratio=R    (R = A / B)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "RunRatios.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyJoinCell.h"
#include "lumo/ui/displays/family/FamilyJoinPage.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/MainLoop.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
namespace family = lumo::ui::displays::family;

double cpuMs() { return run_ratios::threadNanos() / 1e6; }

using bench_support::frames;

const auto& hub() { return GameHandle::getInstance(); }

// The plain row: the guild row's background and five texts, rebuilt on each item.
class PlainGuildRender : public lumo::ui::components::VQListRender {
public:
    void setData(const runtime::Value& value) override
    {
        if (value.isNullish())
            return;
        _data = value;
        auto atlas = value["atlas"].as<engine::textures::TextureAtlas>();
        if (!_bg) {
            _bg = lumo::ui::components::layout::image(atlas, "info_bg");
            addChild(_bg);
            for (int i = 0; i < 5; ++i) {
                auto field = lumo::ui::components::layout::text(100, 45, "", lumo::ui::fonts::FontSize::NORMAL(), 0x43281C);
                field->setX(100 + i * 100);
                field->setY(12);
                addChild(field);
                _texts.push_back(field);
            }
        }
        const std::string texts[] = { value["rank"].toString(), value["name"].toString(), value["leader"].toString(),
            value["level"].toString(), value["members"].toString() };
        for (size_t i = 0; i < _texts.size(); ++i)
            _texts[i]->setText(texts[i]);
    }
    using VQListRender::setData;
    double width() override { return 640; }
    double height() override { return _bg ? _bg->height() : 70; }

private:
    runtime::Ref<engine::display::Image> _bg;
    std::vector<runtime::Ref<engine::text::TextField>> _texts;
};

runtime::Ref<lumo::net::data::banghui::BanghuiList> guilds(int n)
{
    auto list = runtime::make<lumo::net::data::banghui::BanghuiList>();
    for (int i = 0; i <= n; ++i) {
        auto guild = runtime::make<lumo::net::data::banghui::Banghui>();
        guild->banghui_id = 1000 + i;
        guild->rank = i + 1;
        guild->name = "联盟" + std::to_string(i);
        guild->leader_name = "盟主" + std::to_string(i);
        guild->level = 1 + i % 5;
        guild->memberCount = 10 + i % 20;
        guild->leader_server_id = 1;
        list->banghuis.push_back(guild);
    }
    return list;
}

// Moves a list a step a frame, from one end to the other and back.
template <class L>
struct Sweep {
    L* scroller = nullptr;
    double step = 37;
    double direction = 1;

    void operator()()
    {
        const double max = scroller->maxVerticalScrollPosition();
        double next = scroller->verticalScrollPosition() + direction * step;
        if (next > max || next < 0) {
            direction = -direction;
            next = std::clamp(next, 0.0, max);
        }
        scroller->setVerticalScrollPosition(next);
        runtime::MainLoop::instance().runFrames(1);
    }
};

using bench_support::median;

}

int main(int argc, char** argv)
{
    int count = 300, rounds = 41;
    std::string pack = LUMO_RESPACK_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--guilds") == 0)
            count = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
    }
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "guild_lists"))
        return 1;
    auto& loop = runtime::MainLoop::instance();
    hub()->ui()->swapPage("0507");
    if (!frames([&] { return hub()->ui()->nowPageIndex() == "0507" && !Loading::isLoading(); }))
        return 1;
    auto page = hub()->getUiFromStage<family::FamilyJoinPage>();
    if (!page || !page->searchResult())
        return 1;

    auto answer = guilds(count);
    const double buildStart = cpuMs();
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, answer);
    loop.runFrames(1);
    const double buildMs = cpuMs() - buildStart;
    auto* rows = page->searchResult().get();
    if (static_cast<int>(rows->rows().size()) != count) {
        std::fprintf(stderr, "the page shows %zu rows of %d\n", rows->rows().size(), count);
        return 1;
    }
    frames([] { return false; }, 10);

    // The plain list, where the page's list is, over the same guilds.
    auto plain = runtime::make<lumo::ui::components::VQList>();
    plain->setWidth(rows->width());
    plain->setHeight(rows->height());
    plain->setX(rows->x());
    plain->setY(rows->y());
    plain->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    plain->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    plain->setItemRendererType(toolkit::controls::ItemRendererType::of<PlainGuildRender>());
    auto items = runtime::Value::newArray();
    auto atlas = page->getAtlas("ui2_family_join");
    for (int i = 1; i <= count; ++i) {
        const auto& g = *answer->banghuis[size_t(i)];
        auto item = runtime::Value::newObject();
        item.set("atlas", runtime::Value(atlas));
        item.set("rank", g.rank);
        item.set("name", g.name.value_or(""));
        item.set("leader", g.leader_name.value_or(""));
        item.set("level", g.level);
        item.set("members", g.memberCount);
        items.push(item);
    }
    plain->setDataProvider(runtime::make<toolkit::data::ListCollection>(items));
    page->addChild(plain);
    plain->setVisible(false);
    frames([] { return false; }, 10);

    Sweep<family::FamilyRowList> pageSweep { rows };
    Sweep<lumo::ui::components::VQList> plainSweep { plain.get() };
    const run_ratios::Step reference { "plain VQList frame", [&] {
                                          rows->setVisible(false);
                                          plain->setVisible(true);
                                          plainSweep();
                                      } };
    const run_ratios::Step step { "guild list frame", [&] {
                                     plain->setVisible(false);
                                     rows->setVisible(true);
                                     pageSweep();
                                 } };
    auto paired = run_ratios::printPairedRatios(reference, { step }, "plain list", rounds);
    plain->setVisible(false);
    rows->setVisible(true);

    // Taps on 20 rows in view, each to its frame.
    std::vector<double> taps;
    auto touches = shell.headless.engine->touchProcessor();
    rows->setVerticalScrollPosition(0);
    loop.runFrames(2);
    for (int i = 0; i < 20; ++i) {
        auto row = rows->rows()[size_t(i % 4)];
        auto bounds = row->getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2, y = bounds.y + 20;
        const double start = cpuMs();
        touches->enqueue(0, "began", x, y);
        loop.runFrames(1);
        touches->enqueue(0, "ended", x, y);
        loop.runFrames(1);
        taps.push_back(cpuMs() - start);
        if (!row->expanded()) {
            std::fprintf(stderr, "row %d did not open\n", i % 4);
            return 1;
        }
    }
    const double a = paired[1].nanos / 1e3, b = paired[0].nanos / 1e3;
    std::printf("guild_lists: guilds=%d page_us=%.1f list_us=%.1f tap_ms=%.3f build_ms=%.3f ratio=%.2f\n", count, a, b,
        median(taps), buildMs, paired[1].ratio);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
