/*
 * Shows a page of skills as small cells, each with the fragment kinds held, a badge and one
 * button. The page builds its frame, then one cell per entry of the descriptor's "skills", and
 * keeps the cells in _cells. A changed skill record comes in through the page's setData, which
 * finds the cell by skill id and hands the record to updateView; that merges it into the cell's
 * data and refreshes count, button and badge. Taps go out from the cell: the icon opens an info
 * panel, the button starts a robbery or a merge.
 */
#include "lumo/ui/displays/qiyu/CanJuanCell2.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/displays/skill/SkillInfoPanel2.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;
using runtime::Value;

namespace suipian {

// Drops the fraction, then halves and rounds down: 81.9 becomes 81, then 40.
double suipianHalf(double value) { return double(runtime::ecma::toInt32(value) >> 1); }
SuiPianCell& suipianCell(const Ctx& c) { return c.owner<SuiPianCell>(); }
bool suipianHasKind(const Ctx& c) { return !SuiPianCell::kindIcon(suipianCell(c).data).empty(); }
// With a kind icon the text starts 40 units right of the icon's left edge, otherwise 40 units from
// the cell's own left edge.
double suipianCountX(const Ctx& c) { return (c.has("kind") ? c["kind"].x() : 0) + 40 * c.u; }
std::string suipianCountText(const Value& entry)
{
    // Two kinds held of five needed reads "2/5".
    return std::to_string(SuiPianCell::heldKinds(entry)) + "/" + std::to_string(static_cast<int32_t>(data::support::tableNumber(entry, "canjuanType")));
}

// The free height shared above the title and between the rows; none when the page is short.
double suipianGap(double titleHeight)
{
    // A page 800 high with a title of 50 leaves 140, so each gap is 35. A page 600 high gives a
    // negative rest, which the max turns into 0.
    double free = ActivityCell::pageHeight() - titleHeight - 610;
    return std::max(free / 4, 0.0);
}

}

using namespace suipian;

// Rows take their positions from rows above them ("icon" from "namePlate", "countPlate" from
// "icon"), so their order matters. The name and count texts start without content and are filled
// in by updateView.
const components::layout::Row<SuiPianCell> SuiPianCell::kLayout[] = {
    { .name = "bg", .region = "cell_bgSkin", .x = 0, .y = 0 },
    { .name = "namePlate", .region = "nameSkin", .x = wholeCentredIn("bg"), .y = 6 },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("namePlate")),
        .height = wholePx(heightOf("namePlate")), .x = alignLeft("namePlate"),
        .y = alignTop("namePlate") },
    { .name = "icon", .kind = Kind::Custom, .x = wholeHalf(widthOf("bg", -110)),
        .y = below("namePlate", 14), .touch = &SuiPianCell::onTouch,
        .bind = to<&SuiPianCell::_cell>, .make = [](SuiPianCell& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::SkillIcon>(self.data["skillId"].toInt32(), self._poolid, 1);
        } },
    { .name = "countPlate", .region = "inputSkin", .x = wholeCentredIn("bg"), .y = alignTop("icon", 120) },
    { .name = "kind", .kind = Kind::Custom, .x = alignLeft("countPlate"),
        .y = alignTop("countPlate", -5), .when = suipianHasKind,
        .make = [](SuiPianCell& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return components::layout::image(self._iconAtlas, kindIcon(self.data));
        } },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "center",
        .width = wholePx(widthOf("countPlate")),
        .height = wholePx(heightOf("countPlate")), .x = suipianCountX,
        .y = alignTop("countPlate"), .bind = to<&SuiPianCell::_countField> },
};

// Present exactly while the skill count is above 0.
const components::layout::Row<SuiPianCell> SuiPianCell::kBadge[] = {
    { .name = "badgeBg", .shared = &GameUI::atlas_icon, .region = "bg_point", .x = alignLeft("icon", 90),
        .y = alignTop("icon", -10) },
    { .name = "badge", .kind = Kind::Custom, .x = alignLeft("badgeBg"), .y = alignTop("badgeBg"),
        .bind = to<&SuiPianCell::_skillCountField>,
        .make = [](SuiPianCell&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Verdana stands in when there is no label font. The field is created empty, and
            // drawSkillCountIcon writes the number once the handle is bound.
            auto font = fonts::FontManager::labelFont();
            auto field = runtime::make<engine::text::TextField>(static_cast<int32_t>(c["badgeBg"].width()),
                static_cast<int32_t>(c["badgeBg"].height()), "", font ? font->name() : "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFFF000, true);
            return field;
        } },
};

// This table and kMerge bind the same _btn, so drawButton must remove the old button before
// building either. "bg" is not in this table; it is found through the layout passed as `earlier`.
const components::layout::Row<SuiPianCell> SuiPianCell::kRob[] = {
    { .name = "rob", .kind = Kind::Button, .region = "qiangduo_upSkin", .down = "qiangduo_downSkin", .x = wholeCentredIn("bg"),
        .y = below("bg"), .tap = &SuiPianCell::onQiangDuoHandler, .bind = to<&SuiPianCell::_btn> },
};

const components::layout::Row<SuiPianCell> SuiPianCell::kMerge[] = {
    { .name = "merge", .kind = Kind::Button, .region = "hebing_upSkin", .down = "hebing_downSkin", .x = wholeCentredIn("bg"),
        .y = below("bg"), .tap = &SuiPianCell::onHeChengHandler, .bind = to<&SuiPianCell::_btn> },
};

// Counts entries, not pieces: counts of 3, 0 and 1 give 2. An entry without a "canjuans" array
// holds none.
int32_t SuiPianCell::heldKinds(const Value& entry)
{
    const Value kinds = entry.isObject() ? entry["canjuans"] : Value();
    if (!kinds.isArray())
        return 0;
    int32_t held = 0;
    for (size_t i = 0; i < kinds.length(); ++i) {
        const Value& kind = kinds[i];
        // Entries are read in two ways because updateView stores record objects here, while the
        // descriptor may hold plain tables.
        double count = kind.isInstance() ? data::support::fieldOf(kind, "count").toNumber() : data::support::tableNumber(kind, "count");
        // The comparison adds 1 or 0; a count that is not a number compares false and adds
        // nothing.
        held += count > 0;
    }
    return held;
}

std::string SuiPianCell::kindIcon(const Value& entry)
{
    // A missing type and a type of 0 differ: the first falls back to "icon_1", the second gives no
    // icon. A value that does not convert to a number is treated like 0, and a fraction is cut, so
    // 2.7 gives "icon_2".
    Value kind = entry.isObject() ? entry["fruitType"] : Value();
    if (kind.isNullish())
        return "icon_1";
    double number = kind.toNumber();
    if (std::isnan(number) || number == 0)
        return {};
    return "icon_" + std::to_string(static_cast<int32_t>(number));
}

// Stores its arguments and draws nothing. Until updateView runs, _built is empty and piece()
// returns null.
SuiPianCell::SuiPianCell(runtime::Ref<engine::textures::TextureAtlas> atlas, Value entry, int32_t poolid,
    runtime::Ref<engine::textures::TextureAtlas> iconAtlas)
    : data(std::move(entry))
    , _atlas(std::move(atlas))
    , _iconAtlas(std::move(iconAtlas))
    , _poolid(poolid)
{
}

// Looks in the badge first, then in the main layout. The button is in neither, since drawButton
// does not keep the result of its build; use button() for it.
runtime::Ref<engine::display::DisplayObject> SuiPianCell::piece(std::string_view name) const
{
    if (_badge)
        if (auto found = (*_badge)[name])
            return found;
    return _built ? (*_built)[name] : nullptr;
}

// Serves both the first drawing and later changes. The page first calls it with an empty Value,
// which draws from the stored entry alone; afterwards it receives skill records.
void SuiPianCell::updateView(const Value& record)
{
    if (!data.isObject())
        return;
    // The main layout is built once, and the name is written just this time, so later records do
    // not change it.
    if (!_built) {
        _built = components::layout::build(*this, kLayout, { .atlas = _atlas });
        setPieceText((*_built)["name"], data::support::textOf(data["name"]));
    }
    // The kinds list is replaced as a whole, without null entries, so heldKinds sees the new
    // state. This has to come before the count text, button and badge below, which all read from
    // data.
    if (auto skill = record.as<net::data::canjuan::CanjuanSkill>()) {
        Value kinds = Value::newArray();
        for (const auto& kind : skill->canjuan) {
            if (kind)
                kinds.push(Value(kind));
        }
        data.set("canjuans", kinds);
        data.set("count", skill->skill_count);
    }
    if (_countField) {
        _countField->setText(suipianCountText(data));
        // Without a kind icon the count has its plate to itself and is centred.
        if (kindIcon(data).empty())
            _countField->setHAlign("center");
    }
    // Draws a button when there is none, or when a cell showing the rob button now holds enough
    // kinds. With five needed, going from 3 to 4 leaves the button alone, and going from 4 to 5
    // swaps it.
    if (!_btn || (!_merging && heldKinds(data) >= static_cast<int32_t>(data::support::tableNumber(data, "canjuanType"))))
        drawButton();
    if (data::support::tableNumber(data, "count") > 0)
        drawSkillCountIcon();
    else
        removeBadge();
}

// Needs _built to be set, because the new button is placed from its "bg"; updateView sees to that.
void SuiPianCell::drawButton()
{
    // The old button is taken off the cell while _btn still refers to it. Clearing the handle
    // first would leave the button on screen with nothing pointing to it.
    if (auto old = _btn.ref())
        old->removeFromParent(true);
    _btn = nullptr;
    // Set before the choice of table, and read by updateView to tell whether a swap is still due.
    _merging = heldKinds(data) >= static_cast<int32_t>(data::support::tableNumber(data, "canjuanType"));
    if (_merging)
        components::layout::build(*this, kMerge, { .atlas = _atlas, .earlier = &*_built });
    else
        components::layout::build(*this, kRob, { .atlas = _atlas, .earlier = &*_built });
}

// Builds the badge on the first positive count and afterwards just rewrites its number, so
// repeated updates do not stack badges.
void SuiPianCell::drawSkillCountIcon()
{
    if (!_badge)
        _badge = components::layout::build(*this, kBadge, { .atlas = _atlas, .earlier = &*_built });
    if (_skillCountField)
        _skillCountField->setText(std::to_string(static_cast<int64_t>(data::support::tableNumber(data, "count"))));
}

// Resetting _badge lets a later positive count build a new one, and clearing the field handle
// keeps it from pointing at a removed text. Does nothing without a badge, so dispose can call it
// in either case.
void SuiPianCell::removeBadge()
{
    if (!_badge)
        return;
    for (auto& [name, element] : _badge->elements())
        element->removeFromParent(true);
    _badge.reset();
    _skillCountField = nullptr;
}

// Called through the page's imageLoaded when the image pool reports; does nothing while no icon is
// bound.
void SuiPianCell::updateHeader()
{
    if (_cell)
        _cell->flatten();
}

// Opens the skill's info panel on a tap, pairing a "began" with the "ended" of the same touch id.
void SuiPianCell::onTouch(engine::events::TouchEvent& event)
{
    auto* touch = _cell ? event.getTouch(_cell.get()) : nullptr;
    if (!touch)
        return;
    if (touch->phase() == "began") {
        _touchPointID = touch->id();
        _touchBeginX = touch->globalX();
        return;
    }
    // Other phases are ignored, and so is a second finger lifted while the first is still down.
    if (touch->phase() != "ended" || touch->id() != _touchPointID)
        return;
    // -1 means no touch is being followed. It is set before the slide test, so a cancelled tap
    // ends here too.
    _touchPointID = -1;
    // Only a sideways slide cancels the tap: the page list scrolls sideways.
    if (!_touchBeginX || std::abs(touch->globalX() - *_touchBeginX) >= SLIDE_PX)
        return;
    // Reached by accepted taps alone: from x 100, ending at 109 opens the panel, while 110 is a
    // slide. Slides keep propagating to whatever else listens.
    event.stopPropagation();
    _touchBeginX.reset();
    // The panel expects skill data, so a temporary one is filled with this skill's id at level 1;
    // the fragment entry goes along as the last argument.
    auto skill = runtime::make<net::data::player::SkillData>();
    skill->itemid = data["skillId"].toInt32();
    skill->level = 1;
    // Without settings the flag counts as off and SkillInfoPanel2 is used.
    const bool xbd = game::GlobalVars::setting && game::GlobalVars::setting->openXBD;
    runtime::Ref<components::VQToolkitControl> window;
    if (xbd)
        window = runtime::make<skill::SkillInfoPanel92>(skill, 0, "碎片信息", data);
    else
        window = runtime::make<skill::SkillInfoPanel2>(skill, 0, "碎片信息", data);
    common::VQPopUpManager::addPopUp(window, true);
}

void SuiPianCell::onQiangDuoHandler()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    const auto& fragments = hub && hub->data() ? hub->data()->canjuanData : nullptr;
    if (!fragments)
        return;
    // Must be set before the page swap, because the owners page reads selectSkillId to decide
    // whose owners to ask for.
    fragments->selectSkillId = data["skillId"].toInt32();
    hub->ui()->swapPage("0401");
    fragments->curSkillGot = heldKinds(data);
    fragments->curSkillTotal = static_cast<int32_t>(data::support::tableNumber(data, "canjuanType"));
}

void SuiPianCell::onHeChengHandler()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    const auto& fragments = hub && hub->data() ? hub->data()->canjuanData : nullptr;
    if (!fragments)
        return;
    // Shown after the check above, so a missing data manager does not leave a loading sign without
    // a request.
    common::Loading::showLoading(10, "");
    fragments->requestCanjuanMerge(data["skillId"].toInt32());
}

// The badge goes first, while its elements can still be reached. The handles are cleared before
// the children are removed, and the base class comes last.
void SuiPianCell::dispose()
{
    removeBadge();
    _btn = nullptr;
    _cell = nullptr;
    _countField = nullptr;
    _built.reset();
    removeChildren(0, -1, true);
    Sprite::dispose();
}

// ---- the page

const components::layout::Row<CanJuanCell2> CanJuanCell2::kLayout[] = {
    { .name = "bg", .region = "bg",
        .scale = ActivityCell::coverPage,
        .x = centred,
        .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "title", .x = wholeCentred,
        .y = [](const Ctx& c) { return suipianGap(c.it().height()) + 5 * c.u; } },
    { .name = "leftLine", .region = "left_line", .x = -5, .y = 0 },
    { .name = "rightLine", .region = "right_line", .x = fromRight(10), .y = 0 },
};

CanJuanCell2::CanJuanCell2() : ActivityCell(ATLAS) {}

// The icon atlas and the pool come before the base call because initUI passes both on to every
// cell it makes.
void CanJuanCell2::initialize()
{
    addAtlas(ICON_ATLAS);
    makePool(bag(), runtime::Listener::fn(this, [this] { imageLoaded(); }));
    ActivityCell::initialize();
}

// A null descriptor is ignored and the present page stays. Otherwise it is stored before any
// rebuild, since initUI reads the skills from it.
void CanJuanCell2::updateData(const Value& descriptor)
{
    if (descriptor.isNullish())
        return;
    _descriptor = descriptor;
    // Rebuilt at once only where the list had built it; elsewhere when the list asks.
    if (_isCreate) {
        removeDisExceptData();
        createUIWidthData();
    }
}

// The fragments' cells, three to a line under the title, built once per fragment.
const components::layout::Row<CanJuanCell2> CanJuanCell2::kFragment[] = {
    { .name = "fragment", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return suipianHalf(c.W - 560 * c.u) + double(c.index % 3) * 190 * c.u; },
        .y = [](const Ctx& c) {
            // Without a title to measure from, the cells start at the top.
            if (!c.has("title"))
                return 0.0;
            // With scale 1, a page 800 high and a title of 50, the gap is 35 and the title's y is
            // 40. The first line then starts at 40 + 50 + 5 + 35 = 130 and the second 335 lower,
            // at 465. Index 4 falls in the second line, middle column.
            const double gap = suipianGap(c["title"].height());
            return c["title"].y() + c["title"].height() + 5 * c.u + gap + double(c.index / 3) * (gap + 300 * c.u);
        },
        .bind = [](CanJuanCell2& cell, const DisplayRef& made) {
            // Registers the cell in _cells, which is how setData and imageLoaded reach it later.
            auto small = std::dynamic_pointer_cast<SuiPianCell>(made);
            if (small)
                cell._cells.push_back(small);
            return small != nullptr;
        },
        .make = [](CanJuanCell2& cell, const Ctx& c) -> DisplayRef {
            auto small = runtime::make<SuiPianCell>(cell.getAtlas(ATLAS), cell._descriptor["skills"][size_t(c.index)], cell.poolid(),
                cell.getAtlas(ICON_ATLAS));
            small->updateView(Value());
            return small;
        } },
};

void CanJuanCell2::initUI()
{
    // The frame is built first and passed on as `earlier`, because each fragment row measures from
    // its "title". A descriptor without a skills array leaves just the frame.
    const auto built = components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    const Value skills = _descriptor.isObject() ? _descriptor["skills"] : Value();
    if (!skills.isArray())
        return;
    for (size_t i = 0; i < skills.length(); ++i)
        components::layout::build(*this, kFragment, { .earlier = &built, .index = int32_t(i) });
}

// The key is ignored: the type of the value decides. The first cell with the same skill id takes
// the record, and a skill that is not on this page changes nothing.
void CanJuanCell2::setData(const std::string&, const Value& data)
{
    auto skill = data.as<net::data::canjuan::CanjuanSkill>();
    if (!skill)
        return;
    for (auto& small : _cells) {
        if (small->data["skillId"].toInt32() == skill->skill_id) {
            small->updateView(data);
            return;
        }
    }
}

void CanJuanCell2::imageLoaded()
{
    for (auto& small : _cells)
        small->updateHeader();
}

// Lets go of the cells along with the display, so later records and image reports do not reach old
// ones.
void CanJuanCell2::releaseDisplay() { _cells.clear(); }

}
