/*
 * Supplies the measuring helpers, text fields and run figures that the trial views share. The
 * constructor just records atlas names; initialize() registers them with the toolkit base and then
 * starts the load. A view that wants the run's figures calls buildStats() after building its own
 * table, because the figures are laid out from that table's "info" row. The kStats rows read the
 * numbers from _stats, so the copy is stored before the rows are built. The made pieces stay in
 * _statsBuilt, apart from the view's own table, and statsPiece() looks them up there by row name.
 */
#include "lumo/ui/displays/qiyu/XueZhanView.h"

#include <algorithm>

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace xuezhan {

// Takes the hub cells' page height, so the trial views and the other activity cells agree on where
// the page ends.
double pageHeight() { return ActivityCell::pageHeight(); }

double coverScale(const Ctx& c)
{
    // Both sizes are taken without the piece's current scale, otherwise a scale already applied
    // would be counted twice. A scaleY of 0 divides by 1 instead.
    double w = c.unscaledWidth();
    double h = c.it().height() / (c.it().scaleY() != 0 ? c.it().scaleY() : 1);
    // An image without a size gives no ratio to work with, so the plain interface scale is used
    // and a division by zero avoided.
    if (w <= 0 || h <= 0)
        return c.u;
    // The larger ratio wins, so the image covers the page in both directions and may overhang in
    // one. With a 640 by 960 page and a 320 by 600 image the ratios are 2 and 1.6; at 2 the image
    // is 640 by 1200.
    return std::max(c.W / w, pageHeight() / h);
}

double right(const Ctx& c, const char* name) { return c[name].x() + c[name].width(); }
double bottom(const Ctx& c, const char* name) { return c[name].y() + c[name].height(); }

double textEnd(const Ctx& c, const char* name)
{
    // A figure's box has a fixed width whatever its number, so a neighbour placed by the box would
    // leave a gap after a short number. The glyph bounds follow the number instead. A piece that
    // is not a text field falls back to its box edge.
    auto& piece = c[name];
    auto* field = dynamic_cast<engine::text::TextField*>(&piece);
    if (!field)
        return piece.x() + piece.width();
    auto bounds = field->textBounds();
    return piece.x() + bounds.right();
}

// With a page of 800, a panel of 100 and a scale of 1, the top lands at 800 - 150 - 10 = 640,
// which leaves 60 free under the panel.
double infoY(const Ctx& c) { return pageHeight() - 1.5 * c.it().height() - 10 * c.u; }

DisplayRef text(const std::string& value, double width, double height, int32_t size, uint32_t color, bool bold, const char* hAlign,
    const std::string& font)
{
    auto field = components::layout::text(width, height, value, size, color, bold, font);
    field->setHAlign(hAlign);
    field->setVAlign("top");
    // Labels take no touches themselves, so they don't become the target of a tap meant for
    // something beneath them.
    field->setTouchable(false);
    return field;
}

std::string labelFont()
{
    auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

}

using namespace xuezhan;

namespace {

// One number of the panel in a box of fixed size; the suffix serves the percentages of the second
// line.
DisplayRef figure(int32_t value, const Ctx& c, const char* suffix = "")
{
    return text(std::to_string(value) + suffix, 80 * c.u, 40 * c.u, fonts::FontSize::getFontSizeFromPC(6), 0xFFFFFE);
}


}

// The first line holds gates, stars and the remaining stars, the second the four bonuses. Rows
// name pieces placed before them, so a row has to stay below those it refers to; "info" comes from
// the caller's table. On the first line "sheng" and the star follow the glyphs of the figure
// before them, as those numbers vary in length. On the second line the labels are spaced from one
// another by a fixed 60, which is the room a percentage has.
const components::layout::Row<XueZhanView> XueZhanView::kStats[] = {
    { .name = "chuangguan", .atlas = "ui_xuezhan_prop2", .region = "chuangguan",
        .x = alignLeft("info", 20), .y = alignTop("info", 15) },
    { .name = "gatesFig", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["chuangguan"].x() + 0.6 * c["chuangguan"].width(); },
        .y = alignTop("chuangguan"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.gates, c); } },
    { .name = "yongyou", .atlas = "ui_xuezhan_prop2", .region = "yongyou",
        .x = rightOf("chuangguan", 20), .y = alignTop("chuangguan") },
    { .name = "starsFig", .kind = Kind::Custom, .x = rightOf("yongyou"),
        .y = alignTop("chuangguan"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.stars, c); } },
    { .name = "sheng", .atlas = "ui_xuezhan_prop2", .region = "sheng",
        .x = [](const Ctx& c) { return textEnd(c, "starsFig") + 30 * c.u; }, .y = alignTop("chuangguan") },
    { .name = "remainFig", .kind = Kind::Custom, .x = rightOf("sheng"),
        .y = alignTop("chuangguan"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.remain, c); } },
    { .name = "remainStar", .shared = &GameUI::atlas_icon, .region = "star", .x = [](const Ctx& c) { return textEnd(c, "remainFig") + 5 * c.u; },
        .y = centreY("sheng") },
    { .name = "jiacheng", .atlas = "ui_xuezhan_prop2", .region = "jiacheng", .x = alignLeft("chuangguan"),
        .y = below("chuangguan", 2) },
    { .name = "gong", .atlas = "ui_xuezhan_prop2", .region = "gong", .x = rightOf("jiacheng", 10),
        .y = alignTop("jiacheng") },
    { .name = "atkFig", .kind = Kind::Custom, .x = rightOf("gong"), .y = alignTop("gong"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.atk, c, "%"); } },
    { .name = "fang", .atlas = "ui_xuezhan_prop2", .region = "fang", .x = rightOf("gong", 60),
        .y = alignTop("jiacheng") },
    { .name = "defFig", .kind = Kind::Custom, .x = rightOf("fang"), .y = alignTop("fang"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.def, c, "%"); } },
    { .name = "xue", .atlas = "ui_xuezhan_prop2", .region = "xue", .x = rightOf("fang", 60),
        .y = alignTop("jiacheng") },
    { .name = "hpFig", .kind = Kind::Custom, .x = rightOf("xue"), .y = alignTop("xue"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.hp, c, "%"); } },
    { .name = "qi", .atlas = "ui_xuezhan_prop2", .region = "qi", .x = rightOf("xue", 60),
        .y = alignTop("jiacheng") },
    { .name = "mpFig", .kind = Kind::Custom, .x = rightOf("qi"), .y = alignTop("qi"),
        .make = [](XueZhanView& v, const Ctx& c) { return figure(v._stats.mp, c, "%"); } },
};

XueZhanView::XueZhanView(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, std::initializer_list<const char*> atlases)
    : _parentAtlas(std::move(parentAtlas))
{
    for (const char* name : atlases)
        _atlases.emplace_back(name);
}

double XueZhanView::width() { return Constants::StageWidth(); }

void XueZhanView::initialize()
{
    VQToolkitControl::initialize();
    for (const auto& name : _atlases)
        addAtlas(name);
    loadAtlas();
}

void XueZhanView::buildStats(const Stats& stats, const components::layout::Built& earlier)
{
    // Must come before the build: the rows' make functions read v._stats while the table is being
    // built.
    _stats = stats;
    _statsBuilt = components::layout::build(*this, kStats, { .atlas = _parentAtlas, .earlier = &earlier });
}

runtime::Ref<engine::display::DisplayObject> XueZhanView::statsPiece(std::string_view name) const { return _statsBuilt[name]; }

}
