// The four engraving slots under the skill's description: their states, the entries drawn
// into them and what a tap on a slot does.
#include "lumo/ui/displays/skill/SkillInfoPanel.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EngravingGrades.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/skill/SkillInfoPanelShared.h"
#include "lumo/ui/displays/taben/TaBenSelectPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using net::data::player::SkillData;
using runtime::Value;
using components::listRender::engravingGrade;
using components::listRender::engravingType;
using components::listRender::EngravingType;
using infopanel::ENGRAVING_LEVEL;
using infopanel::fleetLevel;

namespace {

// Slot 1 opens at this fleet level.
constexpr int32_t SLOT1_LEVEL = 25;
constexpr const char* SLOT_NAMES[] = { "slot0", "slot1", "slot2", "slot3" };

}

struct EngravingRows : InfoPanelMeasures {
    using Row = SkillInfoPanel::Row;

    template <size_t I>
    static double slotX(const Ctx& c)
    {
        double w = decorationWidth(c);
        return (w * 0.25 - 96 * c.u) * 0.5 + double(I) * w * 0.25 - 20 * c.u;
    }
    static double slotY(const Ctx& c) { return contentHeight(c) - c.it().height() - 20 * c.u; }
    static double centreOnSlotX(const Ctx& c, size_t slot)
    {
        auto& cell = c[SLOT_NAMES[slot]];
        return cell.x() + (cell.width() - c.it().width()) * 0.5;
    }
    static double centreOnSlotY(const Ctx& c, size_t slot)
    {
        auto& cell = c[SLOT_NAMES[slot]];
        return cell.y() + (cell.height() - c.it().height()) * 0.5;
    }
    static bool slot1Locked(const Ctx&) { return fleetLevel() < SLOT1_LEVEL; }

    static const Row kSlots[];

    // ---- one engraving entry, by its place I in the skill's list
    template <size_t I>
    static bool drawn(const Ctx& c) { return panel(c).entryDrawn(I); }
    // The cast relies on drawEngravings, which stores only whole positions from 0 to 3, so the
    // result is a valid index into SLOT_NAMES.
    template <size_t I>
    static size_t slotOf(const Ctx& c) { return static_cast<size_t>(panel(c).entryPos(I)); }
    template <size_t I>
    static double pieceX(const Ctx& c) { return centreOnSlotX(c, slotOf<I>(c)); }
    template <size_t I>
    static double pieceY(const Ctx& c) { return centreOnSlotY(c, slotOf<I>(c)); }
    // drawn<I> is tested first, so the record is read only for an entry that passes it. An
    // aptitude without a known grade leaves out the background, while the icon still shows.
    template <size_t I>
    static bool bgDrawn(const Ctx& c)
    {
        return drawn<I>(c) && engravingGrade(panel(c).entryRecord(I)["aptitude"]);
    }
    template <size_t I>
    static bool badgeDrawn(const Ctx& c)
    {
        return drawn<I>(c) && engravingType(panel(c).entryRecord(I)["type"]);
    }
    // Dereferences the grade directly and so depends on bgDrawn, the condition of the same row.
    // badge depends on badgeDrawn in the same way.
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> gradeBg(SkillInfoPanel& p, const Ctx&)
    {
        return components::layout::image(p._atlasSkillInfoPanel, engravingGrade(p.entryRecord(I)["aptitude"])->slotBg);
    }
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> badge(SkillInfoPanel& p, const Ctx&)
    {
        return components::layout::image(p._atlasSkillInfoPanel, engravingType(p.entryRecord(I)["type"])->badge);
    }
    template <size_t I>
    static double badgeX(const Ctx& c) { return c[SLOT_NAMES[slotOf<I>(c)]].x() + 100 * c.u - c.it().width(); }
    template <size_t I>
    static double badgeY(const Ctx& c) { return c[SLOT_NAMES[slotOf<I>(c)]].y(); }
    // Joins the type's label and the record's text; either may be missing and then counts as
    // empty. _refreshLabels picks the wording: label for a redraw from updateTabenData, builtLabel
    // when drawEngravings is called with refreshed false.
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> description(SkillInfoPanel& p, const Ctx& c)
    {
        const Value& record = p.entryRecord(I);
        const EngravingType* type = engravingType(record["type"]);
        std::string label = type ? std::string(p._refreshLabels ? type->label : type->builtLabel) : std::string();
        const Value& desc = record["desc"];
        auto field = components::layout::text(600 * c.u, 50 * c.u, label + (desc.isString() ? desc.asString() : std::string()),
            FontSize::NORMAL(), 0xFFFFFF);
        field->setVAlign("center");
        field->setHAlign("left");
        field->setTouchable(false);
        return field;
    }
    template <size_t I>
    static double descY(const Ctx& c)
    {
        auto& cell = c[SLOT_NAMES[slotOf<I>(c)]];
        return cell.y() + cell.height() + 10 * c.u + double(I) * 60 * c.u;
    }

    // Builds the four rows of one entry. The callbacks receive no index at run time, so the
    // entry's place is fixed as a template argument and kEntries instantiates the set once for
    // each place.
    template <size_t I>
    static constexpr std::array<Row, 4> entry(const char* bg, const char* icon, const char* type, const char* desc)
    {
        return { {
            { .name = bg, .kind = Kind::Custom, .x = pieceX<I>, .y = pieceY<I>, .when = bgDrawn<I>, .make = gradeBg<I> },
            { .name = icon, .atlas = "ui_infopanel", .region = "taben_icon", .x = pieceX<I>, .y = pieceY<I>,
                .when = drawn<I> },
            { .name = type, .kind = Kind::Custom, .x = badgeX<I>, .y = badgeY<I>, .when = badgeDrawn<I>, .make = badge<I> },
            { .name = desc, .kind = Kind::Custom, .x = rw(30), .y = descY<I>, .when = drawn<I>, .make = description<I> },
        } };
    }
    static const std::array<Row, 4> kEntries[4];
};

// The locks follow the slots because their centres are taken from the slot cells. Only lock1 has a
// condition; the other two are drawn at any fleet level, matching the LOCKED state that
// drawEngravings first gives slots 2 and 3.
const EngravingRows::Row EngravingRows::kSlots[] = {
    { .name = "slot0", .atlas = "ui_infopanel", .region = "taben_cell_bg", .x = slotX<0>, .y = slotY, .touchable = true,
        .touch = &SkillInfoPanel::onCellTouched },
    { .name = "slot1", .atlas = "ui_infopanel", .region = "taben_cell_bg", .x = slotX<1>, .y = slotY, .touchable = true,
        .touch = &SkillInfoPanel::onCellTouched },
    { .name = "slot2", .atlas = "ui_infopanel", .region = "taben_cell_bg", .x = slotX<2>, .y = slotY, .touchable = true,
        .touch = &SkillInfoPanel::onCellTouched },
    { .name = "slot3", .atlas = "ui_infopanel", .region = "taben_cell_bg", .x = slotX<3>, .y = slotY, .touchable = true,
        .touch = &SkillInfoPanel::onCellTouched },
    { .name = "lock3", .atlas = "ui_infopanel", .region = "taben_lock", .x = centreX("slot3"), .y = centreY("slot3") },
    { .name = "lock2", .atlas = "ui_infopanel", .region = "taben_lock", .x = centreX("slot2"), .y = centreY("slot2") },
    { .name = "lock1", .atlas = "ui_infopanel", .region = "taben_lock", .x = centreX("slot1"), .y = centreY("slot1"), .when = slot1Locked },
};

const std::array<EngravingRows::Row, 4> EngravingRows::kEntries[4] = {
    entry<0>("bg0", "icon0", "type0", "desc0"),
    entry<1>("bg1", "icon1", "type1", "desc1"),
    entry<2>("bg2", "icon2", "type2", "desc2"),
    entry<3>("bg3", "icon3", "type3", "desc3"),
};

// Empties the area so that it can be drawn again. Cells are held in _slots and everything else in
// the two piece lists, so a newly added element must be recorded in one of them, or it would stay
// on screen after a redraw.
void SkillInfoPanel::clearEngravings()
{
    for (auto& slot : _slots) {
        if (auto cell = slot.cell.ref()) {
            cell->removeFromParent(true);
        }
        slot = {};
    }
    for (auto& piece : _engravingPieces)
        piece->removeFromParent(true);
    _engravingPieces.clear();
    for (auto& line : _tabenDescriptions)
        line->removeFromParent(true);
    _tabenDescriptions.clear();
    _entries.clear();
    _slotsDrawn = false;
}

// Draws the cells, sets the slot states, checks the entries and then draws the accepted ones over
// the cells. The order matters: default states come before the entries, whose HOLDING replaces
// them, and _entries must be complete before the second build, whose rows are measured from it.
void SkillInfoPanel::drawEngravings(const Value& tuoBen, bool refreshed)
{
    clearEngravings();
    _refreshLabels = refreshed;
    components::layout::Options options;
    options.atlas = _atlasSkillInfoPanel;
    options.root = _scroll.get();
    auto slots = components::layout::build(*this, EngravingRows::kSlots, options);
    for (size_t i = 0; i < _slots.size(); ++i)
        _slots[i].cell = std::dynamic_pointer_cast<engine::display::Image>(slots[SLOT_NAMES[i]]);
    for (const char* lock : { "lock1", "lock2", "lock3" }) {
        if (auto image = slots[lock])
            _engravingPieces.push_back(image);
    }
    _slots[1].state = fleetLevel() < SLOT1_LEVEL ? LOCKED : OPEN;
    _slots[2].state = LOCKED;
    _slots[3].state = LOCKED;
    _slotsDrawn = true;

    // The skill's entries in list order; drawing stops at the first one that cannot be drawn
    // (no entry object, no id, a slot outside 0 to 3, or no engraving record), the rest of
    // the panel staying as built.
    const Value records = lumo::common::dat::DatTool::getDatObj("TuoBen", Value("tuoBen"));
    if (tuoBen.isArray()) {
        for (const auto& item : tuoBen.asArray()) {
            if (_entries.size() >= _slots.size() || !item.isObject())
                break;
            const Value& id = item["id"];
            const Value& pos = item["pos"];
            if (!id.isNumber() && !id.isString())
                break;
            // A position may come as text, so it is converted first: "2" gives slot 2, while 1.5,
            // 4 or text that is no number ends the loop.
            double slot = pos.toNumber();
            if (!std::isfinite(slot) || slot < 0 || slot > 3 || slot != std::floor(slot))
                break;
            // Records are looked up by the id's decimal text; going through an integer lets 301
            // and "301" find the same record.
            std::string key = std::to_string(runtime::ecma::toInt32(id.toNumber()));
            const Value& record = records.isObject() ? records[key] : Value::undefined();
            if (!record.isObject())
                break;
            _entries.push_back({ record, static_cast<int32_t>(slot) });
            // Replaces a LOCKED default too, so a tap on a filled slot offers removal whatever the
            // fleet level.
            _slots[static_cast<size_t>(slot)].state = HOLDING;
        }
    }
    // Hands on the elements of the first build, since an entry's rows look up their slot cell by
    // name.
    components::layout::Options pieces = options;
    pieces.earlier = &slots;
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto built = components::layout::build(*this, std::span<const Row>(EngravingRows::kEntries[i]), pieces);
        for (const auto& [name, element] : built.elements()) {
            if (auto line = std::dynamic_pointer_cast<engine::text::TextField>(element))
                _tabenDescriptions.push_back(line);
            else
                _engravingPieces.push_back(element);
        }
    }
}

// Uses the first record whose uid equals that of the shown skill and ignores the rest. Nothing
// happens below ENGRAVING_LEVEL, for a skill without a uid, or when no record matches.
void SkillInfoPanel::updateTabenData(const Value& skills)
{
    if (fleetLevel() < ENGRAVING_LEVEL || !_skill || !_skill->uid || !skills.isArray())
        return;
    for (const auto& entry : skills.asArray()) {
        auto skill = entry.as<SkillData>();
        if (!skill || skill->uid != _skill->uid)
            continue;
        if (!_scroll) {
            // Not built yet: the build draws from this record.
            _skill->tuoBen = skill->tuoBen;
            return;
        }
        _slotsTappable = true;
        drawEngravings(Value(skill->tuoBen.shared()), true);
        flatten();
        _scroll->unflatten();
        return;
    }
}

std::vector<std::string> SkillInfoPanel::descriptionTexts() const
{
    std::vector<std::string> texts;
    for (const auto& line : _tabenDescriptions)
        texts.push_back(line->text());
    return texts;
}

// Finds the tapped cell by comparing pointers with _slots, then acts on that slot's state: an open
// slot brings up the selection window, a locked one a notice, a filled one a question before
// removal. Taps are ignored until _slotsTappable is set, which updateTabenData does when it
// redraws.
void SkillInfoPanel::onCellTouched(engine::events::TouchEvent& event)
{
    auto* target = components::TouchGate::tapped(event);
    if (!target || !_slotsTappable)
        return;
    for (size_t index = 0; index < _slots.size(); ++index) {
        if (_slots[index].cell.get() != target)
            continue;
        auto& hub = game::handlers::GameHandle::getInstance();
        switch (_slots[index].state) {
        case OPEN:
            common::VQPopUpManager::addPopUp(runtime::make<taben::TaBenSelectPopWindow>(_skill->teamMember,
                                                 _skill->memberPos, _skill->uid.value_or(""), int32_t(index), _skill->itemid),
                true);
            break;
        case LOCKED:
            // Slot 1 is the only one with a level to reach, so its notice names SLOT1_LEVEL, 25;
            // slots 2 and 3 get the fixed text.
            if (hub)
                hub->addSystemNotice(index == 1 ? Lang::substitute("需要船队等级{0}级开启", { Value(SLOT1_LEVEL) })
                                                : std::string("暂未开放，敬请期待。"));
            break;
        case HOLDING:
            if (hub)
                hub->addPopNoticeWindow("提示", "是否要卸下该刻印?",
                    runtime::bind(this, [this, index] { removeEngraving(int32_t(index)); }), 0);
            break;
        }
        return;
    }
}

// Only sends the request and leaves the slots as they are; they change when updateTabenData is
// given new skill data.
void SkillInfoPanel::removeEngraving(int32_t pos)
{
    data::support::send([&](net::client::VQClient& client) {
        client.modSkill()->requestRemoveTuoben(_skill->teamMember, _skill->memberPos, _skill->uid.value_or(""), pos);
    });
}

}
