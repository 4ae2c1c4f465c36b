/*
 * Draws one fusion target's page and answers its taps. buildLayout lays the name and the button
 * over the shared face, drawTarget puts the target's head in the ring and writes its name, and
 * creatHeadCell rebuilds the eight material slots from a list. The layout tables get no arguments
 * of their own: their callbacks read _targetId, _slotAt and _slotEntry from the cell, so these
 * must be set before a table is built. onTouch finds the tapped part by comparing references and
 * opens a details panel, the fusion window or a notice.
 */
#include "lumo/ui/displays/team/RongHeCellRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// How a material kind is drawn: its scale (times u when `scaled`), whether it shows the count
// and whether a tap opens its details.
struct SlotKind {
    std::string_view type;
    double scale;
    // Also decides the mask's scale. At u = 1.5 a scaled kind is drawn at 0.84 * 1.5 = 1.26, while
    // an unscaled one stays at 0.84.
    bool scaled;
    bool counted;
    // Copied into _tappable by creatHeadCell. Items and engravings still receive taps, but nothing
    // opens for them.
    bool opens;
};
// Each type listed here needs its own branch in materialIcon; a kind added without one would fall
// through to the engraving icon at its end.
constexpr SlotKind SLOT_KINDS[] = {
    { "role", 0.84, false, false, true },
    { "equip", 0.84, false, false, true },
    { "skill", 0.84, true, false, true },
    { "item", 0.84, false, true, false },
    { ItemType::Taben, 0.84, true, true, false },
};

// The result points into the static table and so stays valid. Null means an empty or unknown type,
// which the slot shows as locked.
const SlotKind* slotKind(std::string_view type)
{
    for (const auto& kind : SLOT_KINDS) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

// Expects a type that slotKind has found. A null result comes from the engraving branch, and the
// slot is then filled with an empty sprite.
runtime::Ref<components::VQCell> materialIcon(std::string_view type, int32_t id, const Value& content, int32_t poolId)
{
    if (type == "role")
        return runtime::make<components::RoleHeadCell>(id, poolId, false);
    if (type == "equip")
        return runtime::make<components::EquipIcon>(id, poolId, false);
    if (type == "skill")
        return runtime::make<components::SkillIcon>(id, poolId, 0.82);
    if (type == "item")
        return runtime::make<components::ItemIcon>(id, poolId);
    // An engraving is drawn from its table record; without one the slot stays empty.
    if (!content.isObject())
        return nullptr;
    // The engraving's picture goes by the record's skillId, not by the entry's id that the other
    // kinds use.
    return runtime::make<components::TaBenIcon>(content["skillId"].toInt32(), poolId, 0.84, textOf(content["aptitude"]),
        textOf(content["type"]), false, "right");
}

}


// A friend of the cell, so that the table callbacks, which are handed a context, can reach its
// private fields.
struct RongHeCellParts {
    static RongHeCellRender& cell(const Ctx& c) { return c.owner<RongHeCellRender>(); }
    static const SlotKind* kindOf(const RongHeCellRender& r) { return slotKind(textOf(r._slotEntry["type"])); }
    // A locked slot has no kind and is therefore not missing. Without that test a short material
    // list would count its locked places as lacks and block the fusion.
    static bool missing(const RongHeCellRender& r) { return kindOf(r) && !r._slotEntry["has"].toBoolean(); }

    // One slot of the ring: a locked slot's picture, the material's icon, or an empty sprite
    // for a material without its record.
    static DisplayRef slot(RongHeCellRender& r, const Ctx& c)
    {
        const SlotKind* kind = kindOf(r);
        DisplayRef made;
        if (!kind) {
            made = components::layout::image(r._atlas, "head_lock");
            if (made)
                made->setScale(c.u);
        } else if (auto icon = materialIcon(kind->type, r._slotEntry["id"].toInt32(), r._slotEntry["content"], r._poolId)) {
            icon->setScale(kind->scale * (kind->scaled ? c.u : 1));
            // An absent count shows as 1, whereas an explicit 0 is kept as 0.
            if (kind->counted)
                icon->setCount(r._slotEntry["count"].isNullish() ? 1 : r._slotEntry["count"].toInt32());
            // Every icon gets the listener, even of a kind that opens nothing; onTouch finds its
            // slot and then stops at _tappable.
            icon->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&r, &RongHeCellRender::tapPart));
            made = icon;
        } else {
            lumo::common::Debug::qeTrace("fusion page: material " + textOf(r._slotEntry["id"]) + " has no record to draw");
        }
        // There is always an object to return, so the slot list keeps one entry per ring place and
        // the mask has a parent to hang on.
        return made ? made : runtime::make<engine::display::Sprite>();
    }

    // The ring, the target and the centre plate stand around the middle of the stage's width
    // and the cell's height, the stage's middle moved by the page's offset of the cell.
    static double slotX(const Ctx& c) { return c.W / 2 + RongHeCellRender::RING[cell(c)._slotAt][0] * c.u - cell(c)._offsetX; }
    // With a height of 800 and u = 1, slot 0 lies at 400 - 210 = 190 and slot 3 at 400 + 110 =
    // 510. The page offset acts on x alone.
    static double slotY(const Ctx& c) { return cell(c)._ownerHeight / 2 + RongHeCellRender::RING[cell(c)._slotAt][1] * c.u; }
    // The head is placed by its corner, 55 units before the middle on both axes. At W = 640, u = 1
    // and no offset, x is 320 - 55 = 265.
    static double targetX(const Ctx& c) { return c.W / 2 - 55 * c.u - cell(c)._offsetX; }
    static double targetY(const Ctx& c) { return cell(c)._ownerHeight / 2 - 55 * c.u; }
    // Left of the ring's left column (W/2 - 210): at 80 the slot there covered the button's words.
    static double buttonX(const Ctx& c) { return 48 * c.u - cell(c)._offsetX; }
    // The mask covers the material's icon at the icon's own scale.
    static double maskScale(const Ctx& c) { return kindOf(cell(c))->scaled ? 0.84 * c.u : c.u; }
    // maskScale uses the kind without testing it and relies on this condition, which is true only
    // when the kind is known.
    static bool materialMissing(const Ctx& c) { return missing(cell(c)); }

    // Built once for each ring place, from what _slotAt and _slotEntry hold at that moment. The
    // mask is a child of the slot, so removing the slot takes the mask with it.
    static constexpr RongHeCellRender::Row kSlot[] = {
        { .name = "slot", .kind = Kind::Custom, .x = slotX, .y = slotY, .make = slot },
        { .name = "mask", .shared = &GameUI::atlas_icon, .region = "head_mask", .scale = maskScale, .parent = "slot",
            .when = materialMissing },
    };

    // Dimmed until the player owns one.
    static bool notOwned(const Ctx& c)
    {
        // Without a crew manager ownership cannot be looked up, and the target counts as not
        // owned.
        auto* roles = crewRoles();
        return !roles || !roles->getRoleInBag(Value(std::to_string(cell(c)._targetId)), cell(c)._data["roleBagData"]);
    }
    // The mask belongs to the head, which is why drawTarget drops the head alone and merely clears
    // its pointer to the mask.
    static constexpr RongHeCellRender::Row kTarget[] = {
        { .name = "target", .kind = Kind::Custom, .x = targetX, .y = targetY, .touch = &RongHeCellRender::tapPart,
            .bind = to<&RongHeCellRender::_targetCell>, .make = [](RongHeCellRender& r, const Ctx&) -> DisplayRef {
                return runtime::make<components::RoleHeadCell>(r._targetId, r._poolId, false);
            } },
        { .name = "mask", .shared = &GameUI::atlas_icon, .region = "head_mask", .parent = "target", .when = notOwned,
            .bind = to<&RongHeCellRender::_targetMask> },
    };
};

// Over the face both pages share (FusionPageCell::buildFace).
const RongHeCellRender::Row RongHeCellRender::kLayout[] = {
    { .name = "name", .kind = Kind::Custom, .x = alignLeft("nameSkin", -100),
        .y = alignTop("nameSkin"), .bind = to<&RongHeCellRender::_targetName>,
        .make = [](RongHeCellRender&, const Ctx& c) -> DisplayRef {
            // The field is 200 units wider than the name plate and starts 100 units to its left,
            // so centred text stays centred on the plate while a long name may overhang it. A
            // plate 160 wide at u = 1 gives a field of 360.
            auto field = components::layout::text(double(runtime::ecma::toInt32(c["nameSkin"].width() + 200 * c.u)),
                double(runtime::ecma::toInt32(c["nameSkin"].height())), "", FontSize::LITTLE_SMALL(), 0xFFDB02);
            field->setHAlign("center");
            field->setVAlign("center");
            // The overhanging field must not catch taps meant for what lies under it.
            field->setTouchable(false);
            return field;
        } },
    { .name = "button", .kind = Kind::Button, .region = "btn_ronghe1", .down = "btn_ronghe2", .disabled = "btn_ronghe3",
        .scale = components::layout::px(1), .x = RongHeCellParts::buttonX,
        .y = alignTop("centerSkin", 5), .touch = &RongHeCellRender::tapPart,
        .bind = to<&RongHeCellRender::_rongHeBtn>, .noTap = true },
};

RongHeCellRender::RongHeCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX)
    : FusionPageCell(std::move(atlas), ownerHeight, offsetX)
{
}

void RongHeCellRender::buildLayout()
{
    buildFace(*this, kLayout);
}

// The order counts: the old head goes first, then _targetId is set because the table's callbacks
// read it, and only then is the new head built.
void RongHeCellRender::drawTarget(int32_t targetId)
{
    components::layout::drop(_targetCell);
    // The table binds a mask only for a target that is not owned, so for an owned one the old
    // pointer would otherwise remain after its head is gone.
    _targetMask = nullptr;
    _targetId = targetId;
    components::layout::build(*this, RongHeCellParts::kTarget);
    auto* roles = crewRoles();
    Value record = roles ? roles->roleRecord(targetId) : Value();
    if (!record.isObject())
        lumo::common::Debug::qeTrace("fusion page: target " + std::to_string(targetId) + " has no Role record");
    // Without a record the name is emptied, so that the previous target's name does not stay under
    // the new head.
    if (_targetName)
        _targetName->setText(record.isObject() ? textOf(record["name"]) : std::string());
}

// Can be called again for another list, since it first clears what the last call made.
// _rongHeCells, _masks and _tappable are filled in step, and the index into each is the ring
// place; onTouch depends on this.
void RongHeCellRender::creatHeadCell(const Value& materials)
{
    for (auto& cell : _rongHeCells)
        cell->removeFromParent(true);
    _rongHeCells.clear();
    _masks.clear();
    _tappable.clear();
    // Starts true and falls with the first missing material, so an empty list, which only locks
    // slots, counts as complete.
    _hasEnoughCaiLiao = true;
    // The counter is a member because slotX and slotY read it to find the place in RING. It ends
    // at 8, past the last entry, so those two may run only inside this loop.
    for (_slotAt = 0; _slotAt < SLOTS; ++_slotAt) {
        // A short list locks the slots it lacks; beyond eight nothing is shown or counted.
        _slotEntry = materials.isArray() && _slotAt < materials.length() ? materials[_slotAt] : Value();
        // An entry that is no record is treated like an absent one and locks its slot.
        if (!_slotEntry.isObject())
            _slotEntry = Value();
        const bool missing = RongHeCellParts::missing(*this);
        const SlotKind* kind = RongHeCellParts::kindOf(*this);
        auto built = components::layout::build(*this, RongHeCellParts::kSlot);
        auto slot = built["slot"];
        if (missing)
            _hasEnoughCaiLiao = false;
        _rongHeCells.push_back(slot);
        _masks.push_back(missing);
        // A material drawn without its record opens nothing.
        _tappable.push_back(kind && kind->opens && dynamic_cast<components::VQCell*>(slot.get()));
    }
    _slotEntry = Value();
    // The button's icon tells whether all materials are there, so it waits until the whole ring
    // has been counted.
    showButtonIcon();
}

// The current target is the object that carries the listener, not the child under the finger, so
// comparing it with the kept references is enough to tell the parts apart.
void RongHeCellRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    if (_targetCell && target == static_cast<engine::events::EventDispatcher*>(_targetCell.get())) {
        // A value that is no RoleData opens nothing, yet the tap still ends here.
        if (auto role = _data["targetRoleData"].as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<RoleInfoPanel>(role, nullptr, 1), true);
        return;
    }
    if (_rongHeBtn && target == static_cast<engine::events::EventDispatcher*>(_rongHeBtn.get())) {
        // This is the result of the last creatHeadCell call, not a new look into the bag.
        if (!_hasEnoughCaiLiao) {
            if (const auto& hub = game::handlers::GameHandle::getInstance())
                hub->addSystemNotice(SHORT);
            return;
        }
        common::VQPopUpManager::addPopUp(runtime::make<RonghePopWindow>(_popData, RonghePopWindow::LAYOUT_TYPE_MEMBER), true);
        return;
    }
    for (size_t slot = 0; slot < _rongHeCells.size(); ++slot) {
        if (target == static_cast<engine::events::EventDispatcher*>(_rongHeCells[slot].get())) {
            if (_tappable[slot])
                onMaterial(slot);
            return;
        }
    }
}

// The class of the content picks the panel, not the entry's type text, and content of another
// class opens nothing. The slot number indexes cailiaoDataArr, so that list must be in the same
// order as the one given to creatHeadCell.
void RongHeCellRender::onMaterial(size_t slot)
{
    const Value& content = _data["cailiaoDataArr"][slot]["content"];
    if (auto role = content.as<net::data::player::RoleData>())
        common::VQPopUpManager::addPopUp(runtime::make<RoleInfoPanel>(role, nullptr, 1), true);
    else if (auto skill = content.as<net::data::player::SkillData>())
        common::VQPopUpManager::addPopUp(runtime::make<skill::SkillInfoPanel>(skill, 101, "技能信息", Value::null(), true, true), true);
    else if (auto equip = content.as<net::data::player::EquipData>())
        common::VQPopUpManager::addPopUp(runtime::make<equip::EquipInfoPanel>(equip, 3, ""), true);
}

void RongHeCellRender::flatten()
{
    flattenParts(_rongHeCells, _targetCell.get());
}

void RongHeCellRender::dispose()
{
    // With the list emptied first, a tap that still arrives while the base class disposes matches
    // no slot.
    _rongHeCells.clear();
    FusionPageCell::dispose();
}

}
