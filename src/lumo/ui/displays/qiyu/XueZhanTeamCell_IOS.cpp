/*
 * Builds the view of a gate, where the player picks one of three opponents to fight. initUI lays
 * out the page first, then creates the opponent cells, measures one, and lays the cells out in the
 * space left between the skip note and the information panel. That order matters, since the
 * placement reads both the finished page pieces and the measured height. The view also owns the
 * picture pool for the heads and passes its load event on to the cells. A tap sends the opponent's
 * index and the skip flag to the server.
 */
#include "lumo/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNpcInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;
using net::data::battle::BattleGateInfo;
using net::data::battle::BattleNpcInfo;
using namespace xuezhan;

namespace {


// Indexed by the opponent's position, so there must be one skin for each of the three.
constexpr const char* kSkins[] = { "teamSkin1", "teamSkin2", "teamSkin3" };

// Kept apart from titleText because the star row measures this line alone to find where to stand.
std::string thirdLine(const BattleGateInfo& d)
{
    return "已闯过 " + std::to_string(d.currGates) + " 关    累计得船锚" + std::to_string(d.currStars) + "   剩" + std::to_string(d.starsRemain);
}

DisplayRef cellText(const std::string& value, double width, double height, uint32_t color)
{
    return text(value, width, height, lumo::common::VQUtil::getFontDPI(9), color, false, "left", labelFont());
}

// One line high, so that a figure too long for its room shrinks instead of wrapping onto the
// anchors' row.
DisplayRef figureText(int32_t value, const Ctx& c)
{
    // The box is 120 units wide and 1.25 font sizes high, enough for a single line. The vs1 row
    // replaces the width with the room left before the button.
    auto field = cellText(std::to_string(value), 120 * c.u, 1.25 * lumo::common::VQUtil::getFontDPI(9), 0x442E13);
    // The local name hides the vocabulary's text() inside this block. If the piece isn't a text
    // field it is returned without scaling.
    if (auto* text = dynamic_cast<engine::text::TextField*>(field.get()))
        text->setAutoScale(true);
    return field;
}

}

// --- one opponent ---

// The two figures stand either side of the "VS" mark, which follows the first one's glyphs, so a
// figure of any length never runs under it; a figure too long for its room, the second one's
// ending at the fight button, is drawn smaller. The anchors' row stands below them.
const components::layout::Row<XueZhanTeamCell> XueZhanTeamCell::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .y = r(20), .make = [](XueZhanTeamCell& cell, const Ctx&) -> DisplayRef {
         // The clamp keeps the lookup inside kSkins: an index of 5 would use the third skin.
         return components::layout::image(cell._atlas, kSkins[std::clamp(cell._index, 0, 2)]);
     } },
    { .name = "header", .kind = Kind::Custom, .x = rw(50), .y = r(10), .bind = to<&XueZhanTeamCell::_header>,
        .make = [](XueZhanTeamCell& cell, const Ctx&) -> DisplayRef {
            return runtime::make<components::RoleHeadCell>(cell.npc().role_id, cell._poolId, false);
        } },
    { .name = "btn", .kind = Kind::Button, .region = "btn_juezhan_upskin", .down = "btn_juezhan_downskin",
        .x = fromRight(rw(10), "bg"), .y = r(15), .tap = &XueZhanTeamCell::onTouchHandler,
        .bind = to<&XueZhanTeamCell::_btn> },
    { .name = "vs0", .kind = Kind::Custom, .x = rw(190), .y = 40,
        .make = [](XueZhanTeamCell& cell, const Ctx& c) { return figureText(cell.npc().vs0, c); } },
    { .name = "vs", .region = "VS", .x = [](const Ctx& c) { return textEnd(c, "vs0") + 10 * c.u; }, .y = 45 },
    { .name = "vs1", .kind = Kind::Custom, .width = [](const Ctx& c) { return std::max(0.0, c["btn"].x() - right(c, "vs") - 10 * c.u); },
        .x = rightOf("vs", 10), .y = 40,
        .make = [](XueZhanTeamCell& cell, const Ctx& c) { return figureText(cell.npc().vs1, c); } },
    { .name = "starLabel", .region = "text_xing_count", .x = alignLeft("vs0"), .y = 90 },
    { .name = "starCount", .kind = Kind::Custom, .x = rightOf("starLabel", 5), .y = 85,
        .make = [](XueZhanTeamCell& cell, const Ctx&) {
            return cellText(std::to_string(cell.npc().star), lumo::common::VQUtil::numberDPITransPC(60),
                lumo::common::VQUtil::numberDPITransPC(20), 0xFFFFFE);
        } },
};

// Lets the layout read an opponent without null checks. With no data it returns one shared default
// record, so the cell is still built, with that record's values.
const BattleNpcInfo& XueZhanTeamCell::npc() const
{
    static const BattleNpcInfo none;
    return _data ? *_data : none;
}

XueZhanTeamCell::XueZhanTeamCell(int32_t index, runtime::Ref<BattleNpcInfo> data, runtime::Ref<engine::textures::TextureAtlas> atlas,
    int32_t poolId, bool isSkip)
    : _index(index)
    , _poolId(poolId)
    , _isSkip(isSkip)
    , _data(std::move(data))
    , _atlas(std::move(atlas))
{
    // Runs last because the lambdas read the index, the pool id, the data and the atlas from the
    // members.
    _built = components::layout::build(*this, kLayout, { .atlas = _atlas });
}

// Called by the view once its pool reports the pictures loaded. The header is flattened here and
// not at construction, when its picture may not have arrived yet.
void XueZhanTeamCell::imageLoadComplete()
{
    if (_header)
        _header->flatten();
}

void XueZhanTeamCell::onTouchHandler()
{
    // Both values are copied, so the closure holds no pointer to the cell. The index is the
    // opponent's zero-based place in npclist.
    data::support::send([index = _index, skip = _isSkip](net::client::VQClient& client) { client.modBattle()->requestFight(index, skip); },
        data::support::Indicator {});
}

// --- the gate ---

bool XueZhanTeamCell_IOS::skippable(int32_t currGates, int32_t historyStars)
{
    // The next gate can be skipped when the best past stars cover it at nine per gate. With 50
    // stars, floor(50 / 9) = 5: after 4 gates the fifth can be skipped (5 <= 5), after 5 gates the
    // sixth can't. The 64-bit sum keeps the + 1 from overflowing.
    return int64_t(currGates) + 1 <= int64_t(std::floor(historyStars / 9.0));
}

// Three lines parted by \r. titleHeight measures this same string, so the field's text and its
// height must both keep coming from here.
std::string XueZhanTeamCell_IOS::titleText(const BattleGateInfo& d)
{
    return "每关作战不死不休，只要获胜就能一直挑战\r今日单场最多：闯关  " + std::to_string(d.maxGates) + "  得船锚 " + std::to_string(d.maxStars)
        + "\r" + thirdLine(d);
}

// The three opponents share the band between the skip note and the information panel, each
// centred; a band too short for them even overlapped shrinks them, so none reaches the panel.
XueZhanTeamCell_IOS::Placement XueZhanTeamCell_IOS::placeIn(const Ctx& c)
{
    // The band starts 5 units under the skip note and ends 10 above the panel. If either piece is
    // absent, the page's own edge takes its place.
    const double top = (c.has("skip") ? c["skip"].y() + c["skip"].height() : 0) + 5 * c.r;
    const double bottom = (c.has("info") ? c["info"].y() : pageHeight()) - 10 * c.r;
    // _cellHeight has to be set before this runs; at 0, place() returns its default placement.
    auto at = place(bottom - top, c.owner<XueZhanTeamCell_IOS>()._cellHeight, c.u);
    // place() counts from the top of the band, so the result is moved down to page coordinates.
    at.first += top;
    return at;
}

const components::layout::Row<XueZhanTeamCell_IOS> XueZhanTeamCell_IOS::kOpponent[] = {
    { .name = "opponent", .kind = Kind::Custom, .scale = [](const Ctx& c) { return placeIn(c).scale; }, .x = wholeCentred,
        .y = [](const Ctx& c) {
            const auto at = placeIn(c);
            // For tops starting at 50 with a step of 200, the three cells stand at 50, 250 and
            // 450.
            return at.first + at.step * double(c.index);
        },
        .make = [](XueZhanTeamCell_IOS& cell, const Ctx& c) -> DisplayRef { return cell._cells[size_t(c.index)]; } },
};

// Returns the first cell's top, the step between tops and the scale, for a band of height avail
// and cells of height h. With room to spare the cells touch and are centred as a block: avail 700
// and h 200 give first 50 and step 200. Otherwise they overlap: avail 560 gives step (560 - 200) /
// 2 = 180, so the third cell starts at 360 and ends at 560.
XueZhanTeamCell_IOS::Placement XueZhanTeamCell_IOS::place(double avail, double h, double u)
{
    // Written this way round so that NaN is caught as well as zero and negative heights.
    if (!(h > 0))
        return {};
    if (avail > 3 * h)
        return { double(runtime::ecma::toInt32(avail - 3 * h) >> 1), double(runtime::ecma::toInt32(h)) };
    // Overlapped by 30 units a cell's head stands on the skin above it, never on its texts.
    const double overlapped = 3 * h - 60 * u;
    // Shrinks only when the band is shorter than three cells with two overlaps of 30 units. With h
    // 200 and u 1 that limit is 540, so a band of 560 keeps scale 1. The test for overlapped > 0
    // guards the division, and MIN_SCALE is the lower bound.
    const double scale = overlapped > 0 && avail < overlapped ? std::max(avail / overlapped, MIN_SCALE) : 1;
    return { 0, double(runtime::ecma::toInt32((avail - h * scale) / 2)), scale };
}

// The rules field is as high as its three lines, which the star and the skip note follow.
double XueZhanTeamCell_IOS::titleHeight(const Ctx& c)
{
    // Measured from the text itself because the row's field is still empty when its height is
    // worked out; initUI sets the text afterwards.
    return runtime::ecma::toInt32(
        lumo::common::VQUtil::getTextHeight(c.W, titleText(c.owner<XueZhanTeamCell_IOS>().record()), fonts::FontSize::NORMAL(), true));
}

const components::layout::Row<XueZhanTeamCell_IOS> XueZhanTeamCell_IOS::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = coverScale, .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "text_xingyudazhan", .x = wholeCentred, .y = 0 },
    { .name = "plate", .region = "text_bg2", .x = wholeCentred, .y = below("title", r(5)) },
    { .name = "titleField", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = fill, .height = titleHeight,
        .x = rw(70), .y = alignTop("plate", 5), .bind = to<&XueZhanTeamCell_IOS::_titleField> },
    { .name = "skip", .kind = Kind::Text, .text = SKIP_TEXT, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left",
        .width = 300,
        .height = 40, .x = alignLeft("titleField", 40),
        .y = below("titleField", 10), .hidden = true },
    { .name = "rank", .kind = Kind::Button, .region = "btn_rank_upskin", .down = "btn_rank_downskin",
        .x = fromRight(10), .y = alignTop("titleField", 15),
        .tap = &XueZhanTeamCell_IOS::showRankViewHandler, .bind = to<&XueZhanTeamCell_IOS::_rankBtn> },
    { .name = "star", .shared = &GameUI::atlas_icon, .region = "star",
        .x = [](const Ctx& c) {
            return c["titleField"].x()
                + lumo::common::VQUtil::getTextWidth(thirdLine(c.owner<XueZhanTeamCell_IOS>().record()), fonts::FontSize::NORMAL(), false);
        },
        .y = alignTop("titleField", 60) },
    { .name = "info", .region = "info_bg", .width = share(0.9), .x = share(0.05), .y = infoY },
};

XueZhanTeamCell_IOS::XueZhanTeamCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<BattleGateInfo> data)
    : XueZhanRecordView(std::move(parentAtlas), { TEAM_ATLAS, "ui_xuezhan_prop2" }, std::move(data))
{
    // Done in the constructor so that the pool exists before initUI hands poolid() to the cells.
    makePool(bag(), runtime::Listener::fn(this, [this] { imageLoadComplete(); }));
}

void XueZhanTeamCell_IOS::initUI()
{
    XueZhanView::initUI();
    const auto& d = record();
    buildView(*this, kLayout);
    // The table gives this row no text, since the string depends on the record.
    if (_titleField)
        _titleField->setText(titleText(d));
    buildStats({ d.currGates, d.currStars, d.starsRemain, d.atk, d.def, d.hp, d.mp }, built());
    _cells.clear();
    // Without three opponents there is nothing to fight from here.
    if (d.npclist.size() <= 2)
        return;
    // One answer for the whole gate: it shows the note and goes into every cell, so the note and
    // the request can't disagree.
    const bool skip = skippable(d.currGates, d.historyStars);
    auto note = piece("skip");
    if (note && skip)
        note->setVisible(true);
    auto teamAtlas = getAtlas(TEAM_ATLAS);
    for (int32_t i = 0; i < 3; ++i)
        _cells.push_back(runtime::make<XueZhanTeamCell>(i, d.npclist[size_t(i)], teamAtlas, poolid(), skip));
    // The first cell stands for all three. It must be measured before the loop below, whose rows
    // read _cellHeight.
    _cellHeight = _cells[0]->height();
    // Passing the finished pieces as earlier lets the opponent rows find the skip note and the
    // panel of the first table. A longer npclist still gives three cells.
    for (int32_t i = 0; i < 3; ++i)
        components::layout::build(*this, kOpponent, { .earlier = &built(), .index = i });
}

void XueZhanTeamCell_IOS::imageLoadComplete()
{
    // An event that comes before the cells are made, or after dispose has cleared them, finds an
    // empty list and does nothing.
    for (auto& cell : _cells)
        cell->imageLoadComplete();
}

void XueZhanTeamCell_IOS::showRankViewHandler()
{
    // Without a data centre or its trial data the tap has no effect.
    if (center() && center()->xueZhanData)
        center()->xueZhanData->showRankWindow();
}

void XueZhanTeamCell_IOS::dispose()
{
    // Drops this view's references to the cells before the base disposes of the rest.
    _cells.clear();
    XueZhanView::dispose();
}

}
