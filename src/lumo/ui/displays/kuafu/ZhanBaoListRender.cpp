/*
 * Builds a fight-report row from a table of pieces and replaces it whole when another report
 * arrives. setData is the entry: it empties the row, reads both sides, works out whether either is
 * the player, measures the reference background and then runs the table, whose callbacks read all
 * of that back through the row. The sides, the own flags and the measures must therefore be in
 * place before the build. Per-side pieces come from templates instantiated with 1 for the
 * challenger and 2 for the defender. The watch button sends the report's id to the arena module.
 */
#include "lumo/ui/displays/kuafu/ZhanBaoListRender.h"

#include <cstdlib>

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/PlayerSimpleInfo.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using components::listRender::ArenaRowBase;
using fonts::FontSize;
using lumo::common::Constants;
using net::data::player::PlayerSimpleInfo;
using runtime::Value;

namespace report_row {

ZhanBaoListRender& reportRow(const Ctx& c) { return c.owner<ZhanBaoListRender>(); }
// A font that is not there falls back to Verdana, so callers need no null check of their own.
std::string reportFont(const runtime::Ref<engine::text::BitmapFont>& font) { return font ? font->name() : std::string("Verdana"); }
// Centres a piece on the reference height, not on height(): with a reference 120 high, a piece 40
// high starts at 40. The piece's own height is read, so it must already be made when this runs.
double middle(const Ctx& c) { return (reportRow(c).refHeight() - c.it().height()) * 0.5; }
bool notOwn(const Ctx& c) { return !reportRow(c).ownReport(); }

// Left and top alignment keep the text at the field's corner, which the offsets between the
// table's rows count on. The field takes no touches, so it does not compete with the row or its
// button for a tap.
DisplayRef plainText(const std::string& content, double width, double height, int32_t size, uint32_t colour, bool bold = false,
    const std::string& font = "Verdana")
{
    auto field = components::layout::text(width, height, content, size, colour, bold, font);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// The challenger's field is 150 by 35 units and the defender's 200 by 40. A side without a name
// passes an empty one on to zoneName. setData builds only when both sides exist, so the record is
// used without a check.
template <int S>
DisplayRef sideName(ZhanBaoListRender& row, const Ctx& c)
{
    const auto& who = row.side(S);
    std::string text = ArenaRowBase::zoneName(who->sid, who->name.value_or(""), ZhanBaoListRender::NAME_LIMIT);
    auto name = S == 1 ? plainText(text, 150 * c.u, 35 * c.u, FontSize::NORMAL(), 0x442E13) : plainText(text, 200 * c.u, 40 * c.u, FontSize::NORMAL(), 0x442E13);
    // Ten characters of a zone and a name are wider than the field: shrunk to it, they keep
    // off the level and the head below.
    if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(name))
        field->setAutoScale(true);
    return name;
}

template <int S>
DisplayRef sideLevel(ZhanBaoListRender& row, const Ctx& c)
{
    auto label = runtime::make<components::VQIconLabel>(100 * c.u, FontSize::NORMAL(), 0, reportFont(fonts::FontManager::labelFont()));
    label->setIcon("level", Value("ICON"));
    label->setText(std::to_string(row.side(S)->level));
    label->setTouchable(false);
    return label;
}

template <int S>
DisplayRef sideBadge(ZhanBaoListRender& row, const Ctx& c)
{
    auto badge = components::layout::image(ArenaRowBase::atlas, row.isOwn(S) ? "my_rank_bg" : "rank_bg");
    if (badge)
        badge->setScale(c.u);
    return badge;
}

template <int S>
DisplayRef sideRank(ZhanBaoListRender& row, const Ctx& c)
{
    // The rank belongs to the report, not to the player's record, so it is read from the row's
    // data.
    int32_t rank = (S == 1 ? row.data()["rank1"] : row.data()["rank2"]).toInt32();
    return plainText(std::to_string(rank), 100 * c.u, 40 * c.u, FontSize::H2(), 0xFFFFFF, true,
        reportFont(fonts::FontManager::commonFont()));
}

// The head shown is the first entry of the comma-separated faces: "12,7,3" gives 12. A missing
// list, or a first entry that is not a number, gives 0.
template <int S>
DisplayRef sideHead(ZhanBaoListRender& row, const Ctx&)
{
    const auto& who = row.side(S);
    auto parts = runtime::str::split(who->faces.value_or(""), ",");
    double face = parts.empty() ? 0 : std::atof(parts[0].c_str());
    auto cell = ArenaRowBase::faceCell(face, who->sid, row.data()["poolid"].toInt32());
    // faceCell may give nothing; the null is then returned as the piece.
    if (cell) {
        cell->setScale(0.75);
        cell->setTouchable(false);
    }
    return cell;
}

}

using namespace report_row;

// Every row is laid out on the own-row background's measures (the reference), whichever
// background it shows; an other row's background stands at the row's bottom.
const ZhanBaoListRender::Row ZhanBaoListRender::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .x = wholeCentred,
        .y = [](const Ctx& c) {
            if (reportRow(c).ownReport())
                return 0.0;
            return reportRow(c).height() - c.it().height() / c.u;
        },
        .make = [](ZhanBaoListRender& row, const Ctx& c) -> DisplayRef {
            auto bg = components::layout::image(ArenaRowBase::atlas, row.ownReport() ? "qe_ui_list_pk_me" : "qe_ui_list_pk_other");
            if (bg)
                bg->setScale(c.u);
            return bg;
        } },
    { .name = "hot", .kind = Kind::Custom, .width = widthOf("bg"),
        .height = heightOf(components::layout::owner), .x = 0, .y = 0, .below = "bg", .when = notOwn,
        .make = [](ZhanBaoListRender&, const Ctx&) -> DisplayRef {
            // Fully transparent but touchable, this image spans the background's width and the
            // row's whole height. It is made only for reports of other players' fights.
            auto hot = runtime::make<engine::display::Image>(lumo::common::Assets::BlackTexture());
            hot->setAlpha(0);
            hot->setTouchable(true);
            return hot;
        } },
    { .name = "watch", .kind = Kind::Custom, .x = [](const Ctx& c) { return reportRow(c).refWidth() - c.it().width() - 20 * c.u; },
        .y = middle, .make = [](ZhanBaoListRender& row, const Ctx&) -> DisplayRef {
            auto btn = components::layout::button(ArenaRowBase::atlas, "btn_guanzhan_click", "btn_guanzhan_clicked", "btn_guanzhan_up",
                "btn_guanzhan_down");
            // The listener is bound to the row itself, so onTrigger finds the report id in the
            // row's current data.
            if (btn)
                btn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(&row, &ZhanBaoListRender::onTrigger));
            return btn;
        } },
    { .name = "name1", .kind = Kind::Custom, .x = [](const Ctx& c) { return reportRow(c).refX() + 55 * c.u; }, .y = 15,
        .make = sideName<1> },
    { .name = "level1", .kind = Kind::Custom, .x = rightOf("name1"),
        .y = alignTop("name1"), .make = sideLevel<1> },
    { .name = "rankBg1", .kind = Kind::Custom, .x = alignLeft("name1", 5), .y = middle,
        .make = sideBadge<1> },
    { .name = "rank1", .kind = Kind::Custom, .x = alignLeft("rankBg1", 15),
        .y = [](const Ctx& c) { return middle(c) + 5 * c.u; }, .make = sideRank<1> },
    { .name = "cell1", .kind = Kind::Custom, .x = rightOf("rankBg1", 20),
        .y = below("name1"), .make = sideHead<1> },
    { .name = "vs", .region = "vs", .x = alignLeft("cell1", 90), .y = middle },
    { .name = "level2", .kind = Kind::Custom, .x = rightOf("vs", 10),
        .y = alignTop("level1"), .make = sideLevel<2> },
    { .name = "name2", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return reportRow(c).refX() + reportRow(c).refWidth() - c.it().width() - 20 * c.u; },
        .y = alignTop("name1"), .make = sideName<2> },
    { .name = "cell2", .kind = Kind::Custom, .x = alignLeft("level2"),
        .y = alignTop("cell1"), .make = sideHead<2> },
    { .name = "rankBg2", .kind = Kind::Custom, .x = alignLeft("cell2", 80), .y = middle,
        .make = sideBadge<2> },
    { .name = "rank2", .kind = Kind::Custom, .x = alignLeft("rankBg2", 15),
        .y = [](const Ctx& c) { return middle(c) + 5 * c.u; }, .make = sideRank<2> },
    { .name = "win", .region = "win",
        .x = [](const Ctx& c) {
            // The position hangs on the winner's badge, so this row stands after both badges in
            // the table. The y below repeats the same choice; both must use winnerSide with the
            // same ranks, or the mark would take its x from one badge and its y from the other.
            const char* badge = winnerSide(reportRow(c).data()["rank1"].toInt32(), reportRow(c).data()["rank2"].toInt32()) == 1 ? "rankBg1" : "rankBg2";
            return c[badge].x() + 20 * c.u;
        },
        .y = [](const Ctx& c) {
            const char* badge = winnerSide(reportRow(c).data()["rank1"].toInt32(), reportRow(c).data()["rank2"].toInt32()) == 1 ? "rankBg1" : "rankBg2";
            return c[badge].y() + c[badge].height() - 20 * c.u;
        } },
};

ZhanBaoListRender::ZhanBaoListRender() : VQListRender(true) {}

// The order of the checks decides the zero cases. Ranks 0 and 7 first give side 1, as 0 is
// smaller, and the first check turns that into 2. Ranks 0 and 0 go to 2 and then back to 1,
// because the second check runs last. Equal non-zero ranks, such as 4 and 4, give 2.
int32_t ZhanBaoListRender::winnerSide(int32_t rank1, int32_t rank2)
{
    int32_t side = rank1 < rank2 ? 1 : 2;
    if (rank1 == 0)
        side = 2;
    if (rank2 == 0)
        side = 1;
    return side;
}

double ZhanBaoListRender::height() { return ROW_HEIGHT * Constants::uiScale(); }

void ZhanBaoListRender::setData(const Value& value)
{
    // The same value again keeps the built row as it is, sparing a rebuild.
    if (value.strictEquals(_data))
        return;
    _data = value;
    // Emptied before the new sides are checked, so an incomplete report leaves a blank row and not
    // the pieces of the previous fight. clear() leaves _data alone, which is why it can follow the
    // assignment.
    clear();
    // A field that holds some other type comes out as null here and is caught by the check below.
    _side1 = data::support::fieldOf(value, "challenger").as<PlayerSimpleInfo>();
    _side2 = data::support::fieldOf(value, "defender").as<PlayerSimpleInfo>();
    // A report without both sides cannot be shown.
    if (!_side1 || !_side2 || !ArenaRowBase::atlas)
        return;
    const auto& center = VQToolkitControl::center();
    int32_t me = center ? center->playerId : 0;
    _own1 = _side1->pid == me;
    _own2 = _side2->pid == me;
    // A throwaway image, made only to be measured at the interface scale and disposed of at once.
    // Its measures serve every row, own or not, so the pieces stand at the same places on both
    // backgrounds.
    if (auto reference = components::layout::image(ArenaRowBase::atlas, "qe_ui_list_pk_me")) {
        reference->setScale(Constants::uiScale());
        _refW = reference->width();
        _refH = reference->height();
        // The left edge of a centred background, kept to a whole number: a stage of 640 and a
        // background of 601 leave 39, and the shift makes 19 of it.
        _refX = runtime::ecma::toInt32(Constants::StageWidth() - _refW) >> 1;
        reference->dispose();
    }
    // From here on piece() finds the elements by their table names, which both the naming of "win"
    // and flatten() need.
    _built = components::layout::build(*this, kLayout, { .atlas = ArenaRowBase::atlas });
    // Named for what it is: it sits on the winner's rank badge, over the rank, by design.
    if (auto win = piece("win"))
        win->setName("win");
    // Comes last, when every piece is in place and named.
    flatten();
}

// Null while nothing is built, that is before the first complete report and after clear().
DisplayRef ZhanBaoListRender::piece(std::string_view name) const { return _built ? (*_built)[name] : nullptr; }

void ZhanBaoListRender::flatten()
{
    VQListRender::flatten();
    // The heads are flattened one by one besides the row itself. A head that is missing or is no
    // Sprite fails the cast and is skipped, so this may also be called on an empty row.
    for (const char* name : { "cell1", "cell2" }) {
        if (auto cell = std::dynamic_pointer_cast<engine::display::Sprite>(piece(name)))
            cell->flatten();
    }
}

void ZhanBaoListRender::onTrigger()
{
    // The loading display goes up before the request is sent.
    common::Loading::showLoading(10, "");
    int32_t reportId = _data["reportId"].toInt32();
    data::support::send([&](net::client::VQClient& client) { client.modArena()->requestQueryWorldReport(reportId); });
}

// Returns the row to its unbuilt state. The built table is dropped along with the children it
// names, so piece() cannot hand out an element that has been disposed of. The reference measures
// stay until the next setData takes them anew.
void ZhanBaoListRender::clear()
{
    _built.reset();
    _side1 = _side2 = nullptr;
    _own1 = _own2 = false;
    removeChildren(0, -1, true);
}

void ZhanBaoListRender::dispose()
{
    // The row's own pieces go first, while the base class is still intact.
    clear();
    VQListRender::dispose();
}

}
