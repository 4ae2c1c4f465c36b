/*
 * Draws the entry view of the trial from its open record and handles its two buttons. The figures
 * are made while the layout is being built, because the labels after them are placed by where
 * their text ends; the run count is written afterwards into its bound field. One button asks for
 * the gate while runs are left, the other opens the rank window through the data centre.
 */
#include "lumo/ui/displays/qiyu/XueZhanIndexCell.h"

#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using namespace xuezhan;

namespace {


// Width and height are scaled first and then cut to whole numbers: a width of 160 at a scale of
// 0.73 is 116.8 and becomes 116.
DisplayRef indexFigure(const std::string& value, double width, const Ctx& c)
{
    return text(value, double(runtime::ecma::toInt32(width * c.u)), double(runtime::ecma::toInt32(40 * c.u)), fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE);
}

}

// The limit is widened to 64 bits before the subtraction, so no value of enter can overflow it.
std::string XueZhanIndexCell::countText(int32_t enter)
{
    return "已闯关 " + std::to_string(enter) + " 场  剩 " + std::to_string(int64_t(RUNS_A_DAY) - enter) + " 场机会";
}

// The exact place is shown up to and including 20: 20 gives "20", while 21 gives "20开外".
std::string XueZhanIndexCell::rankText(int32_t paihang) { return paihang <= 20 ? std::to_string(paihang) : "20开外"; }

// The info strip is filled as two chains running left to right, the first starting at danchang and
// the second at paihangbang below it. yongyou is placed from the end of the gates text and not
// from the edge of its box, so a one-digit number leaves no wide gap. The figures read the record
// in their make functions, so the record must be there before the build.
const components::layout::Row<XueZhanIndexCell> XueZhanIndexCell::kLayout[] = {
    { .name = "bg", .atlas = ATLAS, .region = "index_bgskin", .scale = coverScale, .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "text_xingyudazhan", .x = wholeCentred, .y = r(10) },
    { .name = "pk", .kind = Kind::Button, .atlas = ATLAS, .region = "text_juezhandaodi", .down = "text_juezhandaodi2", .x = wholeCentred,
        .y = [](const Ctx&) { return 0.55 * pageHeight(); }, .tap = &XueZhanIndexCell::onPkHandler, .bind = to<&XueZhanIndexCell::_pkBtn> },
    { .name = "count", .kind = Kind::Text, .size = [](const Ctx&) { return double(lumo::common::VQUtil::getFontDPI(9)); }, .color = 0xFFFFFF,
        .bold = true, .hAlign = "center", .vAlign = "top", .width = fill,
        .height = int32(80), .x = 0,
        .y = below("pk", r(10)), .bind = to<&XueZhanIndexCell::_titleField> },
    { .name = "info", .region = "info_bg", .width = share(0.9), .x = share(0.05), .y = infoY },
    { .name = "danchang", .atlas = ATLAS, .region = "danchang", .x = alignLeft("info", 20),
        .y = alignTop("info", 15) },
    { .name = "chuangguan", .atlas = ATLAS, .region = "chuangguan", .x = rightOf("danchang", 5),
        .y = alignTop("danchang") },
    { .name = "gatesFig", .kind = Kind::Custom, .x = rightOf("chuangguan"),
        .y = alignTop("danchang"),
        .make = [](XueZhanIndexCell& v, const Ctx& c) { return indexFigure(std::to_string(v.record().gates), 80, c); } },
    { .name = "yongyou", .atlas = ATLAS, .region = "yongyou", .x = [](const Ctx& c) { return textEnd(c, "gatesFig") + 30 * c.u; },
        .y = alignTop("danchang") },
    { .name = "starsFig", .kind = Kind::Custom, .x = rightOf("yongyou"),
        .y = alignTop("danchang"),
        .make = [](XueZhanIndexCell& v, const Ctx& c) { return indexFigure(std::to_string(v.record().stars), 80, c); } },
    { .name = "paihangbang", .atlas = ATLAS, .region = "paihangbang", .x = alignLeft("danchang"),
        .y = below("danchang", 6) },
    { .name = "yuce", .atlas = ATLAS, .region = "yuce", .x = rightOf("paihangbang"),
        .y = alignTop("paihangbang") },
    { .name = "rankFig", .kind = Kind::Custom, .x = rightOf("yuce"),
        .y = alignTop("paihangbang"),
        .make = [](XueZhanIndexCell& v, const Ctx& c) { return indexFigure(rankText(v.record().paihang), 160, c); } },
    { .name = "rank", .kind = Kind::Button, .region = "btn_rank_upskin", .down = "btn_rank_downskin",
        .x = fromRight(20),
        .y = centreY("info"),
        .tap = &XueZhanIndexCell::showRankViewHandler, .bind = to<&XueZhanIndexCell::_rankBtn> },
};

// The record goes to the base class, and record() is then used without a null check. It must
// therefore not be null; XueZhanCell keeps to this by making the view only when the cast to the
// record class succeeds.
XueZhanIndexCell::XueZhanIndexCell(runtime::Ref<engine::textures::TextureAtlas> parentAtlas,
    runtime::Ref<net::data::battle::BattleOpenInfo> data)
    : XueZhanRecordView(std::move(parentAtlas), { ATLAS }, std::move(data))
{
}

void XueZhanIndexCell::initUI()
{
    XueZhanView::initUI();
    // Binds _titleField, so the count can be written only after this call.
    buildView(*this, kLayout);
    if (_titleField)
        _titleField->setText(countText(record().enter));
}

void XueZhanIndexCell::onPkHandler()
{
    // The limit is checked before anything is sent: with enter one below RUNS_A_DAY the request
    // still goes out, with enter equal to it only the notice appears.
    if (record().enter >= RUNS_A_DAY) {
        // Without a hub there is no notice, but the return below still holds the request back.
        if (hub())
            hub()->addSystemNotice("报告船长，挑战次数已用完");
        return;
    }
    // Nothing in this view changes here; the tap only sends the request, with an indicator.
    data::support::send([](net::client::VQClient& client) { client.modBattle()->requestShowGate(); }, data::support::Indicator {});
}

// Either the data centre or its trial manager may be absent, and then the tap does nothing.
void XueZhanIndexCell::showRankViewHandler()
{
    if (center() && center()->xueZhanData)
        center()->xueZhanData->showRankWindow();
}

}
