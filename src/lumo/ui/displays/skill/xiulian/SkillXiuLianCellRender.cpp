/*
 * Draws one training page and answers its taps. buildLayout sets up the face and measures the
 * circle's centre, drawTarget fills the circle with the product, and creatHeadCell places three
 * material slots around that centre, so the layout has to come first. The layout tables read their
 * input from the cell's own fields, which therefore must be set before each build call.
 * creatHeadCell also decides whether the materials suffice, and onTouch later relies on that flag
 * and on the slot order to choose between a notice, a details window and the training window.
 */
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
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
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::skill::xiulian {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// Turns null and undefined into an empty text without calling toString on them, so that labels and
// notices stay blank when a field is absent.
std::string textOf(const Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// An engraving's icon from its record in the engraving table.
runtime::Ref<components::VQCell> engravingIcon(const Value& record, int32_t poolId)
{
    // Without a record there is nothing to draw the icon from; callers take the null as "no icon",
    // and creatHeadCell then locks the slot.
    if (!record.isObject())
        return nullptr;
    return runtime::make<components::TaBenIcon>(record["skillId"].toInt32(), poolId, 1, textOf(record["aptitude"]),
        textOf(record["type"]), false, "right");
}

// Looks up an engraving by its id written in decimal, so id 12 is read under the key "12". The
// result is an empty Value when the table does not load as an object.
Value engravingRecord(const std::string& table, int32_t id)
{
    Value engravings = lumo::common::dat::DatTool::getDatObj(table, Value("tuoBen"));
    return engravings.isObject() ? engravings[std::to_string(id)] : Value();
}

void notice(const std::string& text)
{
    // Without a hub the notice is dropped silently.
    if (const auto& hub = data::support::hub())
        hub->addSystemNotice(text);
}

// The details of a skill, as every training page shows them.
void showSkill(const Value& skill)
{
    // The cast yields null for a value that is not a SkillData, and then no window opens.
    if (auto record = skill.as<net::data::player::SkillData>())
        common::VQPopUpManager::addPopUp(runtime::make<SkillInfoPanel>(record, 101, "技能信息", Value::null(), true, true), true);
}

}


// Shorthand for the layout tables' lambdas: it gets the cell being laid out back from the context.
// The cell's private fields are open to it because the header names it a friend.
struct XiuLianCellParts {
    static SkillXiuLianCellRender& cell(const Ctx& c) { return c.owner<SkillXiuLianCellRender>(); }
};

// Over the face both pages share (FusionPageCell::buildFace).
const SkillXiuLianCellRender::Row SkillXiuLianCellRender::kLayout[] = {
    { .name = "name", .kind = Kind::Custom, .x = alignLeft("nameSkin", -100),
        .y = alignTop("nameSkin"), .bind = to<&SkillXiuLianCellRender::_targetName>,
        .make = [](SkillXiuLianCellRender&, const Ctx& c) -> DisplayRef {
            // The field is 200 units wider than its skin and the row starts it 100 to the left, so
            // a long name has room on both sides and stays centred over the skin.
            auto field = components::layout::text(c["nameSkin"].width() + 200 * c.u, c["nameSkin"].height(), "",
                FontSize::LITTLE_SMALL(), 0xffdb02);
            field->setHAlign("center");
            field->setVAlign("center");
            // The widened label overhangs its skin and would otherwise take touches meant for what
            // lies under it.
            field->setTouchable(false);
            return field;
        } },
    { .name = "button", .kind = Kind::Button, .region = "btn_ronghe1", .down = "btn_ronghe2", .disabled = "btn_ronghe3",
        .x = [](const Ctx& c) { return 80 * c.u - XiuLianCellParts::cell(c)._offsetX; },
        .y = alignTop("centerSkin", 5), .touch = &SkillXiuLianCellRender::tapPart,
        .bind = to<&SkillXiuLianCellRender::_rongHeBtn>, .noTap = true },
};

// The product in the circle; masked while it is not owned.
const SkillXiuLianCellRender::Row SkillXiuLianCellRender::kTarget[] = {
    { .name = "target", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.W * 0.5 - 55 * c.u - XiuLianCellParts::cell(c)._offsetX; },
        .y = [](const Ctx& c) { return XiuLianCellParts::cell(c)._ownerHeight * 0.5 - 55 * c.u; },
        .when = [](const Ctx& c) {
            // A skill's icon is made from the id alone, whereas an engraving's needs its record.
            // An engraving without a record, or an id of unknown kind, leaves the circle empty.
            const auto& self = XiuLianCellParts::cell(c);
            return self._targetType == ItemType::Skill || self._targetData.isObject();
        },
        .touch = &SkillXiuLianCellRender::tapPart, .bind = to<&SkillXiuLianCellRender::_targetCell>,
        .make = [](SkillXiuLianCellRender& self, const Ctx&) -> DisplayRef {
            if (self._targetType == ItemType::Skill)
                return runtime::make<components::SkillIcon>(self._targetId, self._poolId, 1);
            return engravingIcon(self._targetData, self._poolId);
        } },
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "head_mask", .parent = "target",
        .when = [](const Ctx& c) { return !XiuLianCellParts::cell(c)._targetOwned; }, .bind = to<&SkillXiuLianCellRender::_targetMask> },
};

// One material slot around the circle: the first above it, the others below to its right and
// left; a missing material masked, a slot the recipe lacks locked.
const SkillXiuLianCellRender::Row SkillXiuLianCellRender::kSlot[] = {
    { .name = "slot", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            const auto& self = XiuLianCellParts::cell(c);
            // The icon's width is scaled by the layout unit before use. With a centre at 300, a
            // unit of 1 and a width of 100, slot 0 starts at 250, slot 1 at 375 and slot 2 at 120,
            // where its right edge stands 80 left of the centre.
            const double w = c.it().width() * c.u;
            switch (self._slot) {
            case 0: return self._centerX - w / 2;
            case 1: return self._centerX + 75 * c.u;
            default: return self._centerX - 80 * c.u - w;
            }
        },
        .y = [](const Ctx& c) {
            // The two lower slots share one height and differ only in x. For the top slot, a
            // centre at 180 and an icon 100 high give 180 - 105 - 100 = -25, which is raised to 0.
            const auto& self = XiuLianCellParts::cell(c);
            if (self._slot != 0)
                return self._centerY + 65 * c.u;
            // On a page too short for the whole box above the circle the top material stops at
            // the page's top, where the page clips: its count badge stands in its top corner.
            return std::max(0.0, self._centerY - 105 * c.u - c.it().height() * c.u);
        },
        .make = [](SkillXiuLianCellRender& self, const Ctx&) -> DisplayRef {
            // creatHeadCell leaves the material's icon here before the build; null means a locked
            // slot.
            if (self._slotCell)
                return self._slotCell;
            if (auto lock = components::layout::image(self._atlas, "head_lock"))
                return lock;
            // An empty sprite stands in when the atlas has no lock picture, so that the slot still
            // has a display object and the later slots keep their indexes.
            return runtime::make<engine::display::Sprite>();
        } },
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "head_mask", .parent = "slot",
        .when = [](const Ctx& c) { return XiuLianCellParts::cell(c)._slotMissing; } },
};

SkillXiuLianCellRender::SkillXiuLianCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX)
    : FusionPageCell(std::move(atlas), ownerHeight, offsetX)
{
}

void SkillXiuLianCellRender::buildLayout()
{
    // The centre is read after buildFace has run, since kSlot places the slots from it. A circle
    // at x 100 with a width of 240 gives a centre of 220; without a circle both coordinates keep
    // their old values.
    buildFace(*this, kLayout);
    if (_circle) {
        _centerX = _circle->x() + _circle->width() / 2;
        _centerY = _circle->y() + _circle->height() / 2;
    }
}

std::string SkillXiuLianCellRender::shownName(const std::string& name, bool engraving)
{
    if (!engraving)
        return name;
    // Group engravings share that ending; other names are shown whole.
    auto cut = name.find("群伤刻印S");
    // The search is for the whole marker, so the cut cannot split a multi-byte character:
    // "烈火群伤刻印S3" becomes "烈火". A name that begins with the marker becomes empty.
    return cut == std::string::npos ? name : name.substr(0, cut);
}

// Replaces the product in the circle. The type, id, record and ownership are all settled first,
// because the rows of kTarget read them when build runs on the last line.
void SkillXiuLianCellRender::drawTarget(int32_t targetId)
{
    // The lookup can give null for an id of no known kind. The type is then empty, which leads to
    // a blank name and no icon.
    const char* kind = ItemType::getItemTypeByItemid(targetId);
    _targetType = kind ? kind : "";
    components::layout::drop(_targetCell);
    // A product drawn unmasked binds no mask.
    _targetMask = nullptr;
    // With no hub or no skill manager the product counts as not owned, so it is drawn masked.
    const auto& center = hub() ? hub()->data() : nullptr;
    auto* skills = center ? center->skillData.get() : nullptr;
    // Whatever is not a skill takes the engraving path, the empty type included.
    const bool engraving = _targetType != ItemType::Skill;
    _targetId = targetId;
    if (!engraving) {
        _targetOwned = skills && skills->isSkillGot(targetId, 99);
        _targetData = lumo::common::dat::DatTool::getDatObj(_targetType, Value(targetId));
    } else {
        _targetOwned = skills && skills->isTaBenGot(targetId);
        _targetData = _targetType.empty() ? Value() : engravingRecord(_targetType, targetId);
    }
    if (_targetName)
        _targetName->setText(shownName(_targetData.isObject() ? textOf(_targetData["name"]) : std::string(), engraving));
    components::layout::build(*this, kTarget);
}

// Rebuilds the material slots from the recipe's list and works out whether training is possible.
// Every slot gets an entry, locked ones too, so an index into _rongHeCells is also the index into
// the material list that onMaterial uses.
void SkillXiuLianCellRender::creatHeadCell(const Value& materials)
{
    // The old slots are dropped and both vectors emptied so that indexes start from 0 again. The
    // flag starts as true and a single missing material turns it off.
    for (auto& cell : _rongHeCells)
        components::layout::drop(cell);
    _rongHeCells.clear();
    _masks.clear();
    _hasEnoughCaiLiao = true;
    const auto& center = hub() ? hub()->data() : nullptr;
    for (size_t i = 0; i < SLOTS; ++i) {
        // A short list locks the slots it lacks.
        Value entry = materials.isArray() && i < materials.length() ? materials[i] : Value();
        std::string type = entry.isObject() ? textOf(entry["type"]) : "lock";
        int32_t id = entry.isObject() ? entry["id"].toInt32() : 0;
        runtime::Ref<components::VQCell> cell;
        if (type == "role")
            cell = runtime::make<components::RoleHeadCell>(id, _poolId, false);
        else if (type == "equip")
            cell = runtime::make<components::EquipIcon>(id, _poolId, false);
        else if (type == "skill")
            cell = runtime::make<components::SkillIcon>(id, _poolId, 0.82);
        else if (type == "item")
            cell = runtime::make<components::ItemIcon>(id, _poolId);
        else if (type == ItemType::Taben) {
            cell = engravingIcon(entry["content"], _poolId);
            // One engraving among the materials is enough to make the button skip the choice
            // window in onTouch.
            _isTaben = true;
        }
        bool missing = false;
        // A slot without an icon is locked and does not count as missing.
        if (cell) {
            // An item must pass two tests: its "has" mark and the number in the bag. With a count
            // of 3 and 2 in the bag it is missing even if "has" is true; an absent count means 1.
            missing = !entry["has"].toBoolean();
            if (type == "item" && center && center->bagData
                && center->bagData->getItemCount(id) < (entry["count"].isNullish() ? 1 : entry["count"].toNumber()))
                missing = true;
            if (missing)
                _hasEnoughCaiLiao = false;
        }
        // These three fields are the input of kSlot's lambdas and must be set before the build
        // below.
        _slot = i;
        _slotCell = cell;
        _slotMissing = missing;
        auto icon = components::layout::build(*this, kSlot)["slot"];
        // Cleared so that the cell does not hold on to the icon through this field once the slot
        // is built.
        _slotCell = nullptr;
        // The count badge goes above the mask.
        if (cell) {
            cell->setCount(entry["count"].isNullish() ? 1 : entry["count"].toInt32());
            // Lock pictures get no listener, so a locked slot does not answer taps.
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SkillXiuLianCellRender::tapPart));
        }
        _rongHeCells.emplace_back(icon);
        _masks.push_back(missing);
    }
    // Comes after the loop because the sufficiency flag is final only once all slots have been
    // checked.
    showButtonIcon();
}

// Finds out which part was tapped by comparing the event's current target with the product, the
// button and then the slots. The casts bring both pointers to the same base type for the
// comparison.
void SkillXiuLianCellRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    if (_targetCell && target == static_cast<engine::events::EventDispatcher*>(_targetCell.get())) {
        // An engraving has no details window here, so its description is shown as a notice.
        if (_targetType == ItemType::Taben)
            notice(_targetData.isObject() ? textOf(_targetData["desc"]) : std::string());
        else
            showSkill(_data["targetSkillData"]);
        return;
    }
    if (_rongHeBtn && target == static_cast<engine::events::EventDispatcher*>(_rongHeBtn.get())) {
        // The button still reports taps while materials are short, so this test is what keeps the
        // training window from opening.
        if (!_hasEnoughCaiLiao) {
            notice("修炼材料不足！");
            return;
        }
        auto window = runtime::make<team::RonghePopWindow>(_popData, team::RonghePopWindow::LAYOUT_TYPE_SKILL);
        // No skill is consumed that could pass on its experience: straight to the question.
        if (_isTaben)
            window->showWarning("-1", true);
        else
            common::VQPopUpManager::addPopUp(window, true);
        return;
    }
    for (size_t slot = 0; slot < _rongHeCells.size(); ++slot) {
        if (target == static_cast<engine::events::EventDispatcher*>(_rongHeCells[slot].get())) {
            onMaterial(slot);
            return;
        }
    }
}

// Shows the details of one material, read again from the page's data rather than from the icon.
// The list must therefore have the same order as the one creatHeadCell was given.
void SkillXiuLianCellRender::onMaterial(size_t slot)
{
    const Value& materials = _data["cailiaoDataArr"];
    if (!materials.isArray() || slot >= materials.length())
        return;
    const Value& entry = materials[slot];
    const Value& content = entry["content"];
    std::string type = textOf(entry["type"]);
    if (type == "role") {
        // Role, skill and equipment windows open only if the content casts to the matching data
        // class; an item's content is passed on without such a test.
        if (auto role = content.as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<team::RoleInfoPanel>(role, nullptr, 1), true);
    } else if (type == "skill") {
        showSkill(content);
    } else if (type == "equip") {
        if (auto equip = content.as<net::data::player::EquipData>())
            common::VQPopUpManager::addPopUp(runtime::make<equip::EquipInfoPanel>(equip, 3, ""), true);
    } else if (type == "item") {
        // The item window takes an object, so the content is wrapped under the key "itemData".
        Value data = Value::newObject();
        data.set("itemData", content);
        common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(data, "物品信息", false), true);
    } else if (type == ItemType::Taben) {
        notice(content.isObject() ? textOf(content["name"]) : std::string());
    }
}

void SkillXiuLianCellRender::flatten()
{
    flattenParts(_rongHeCells, _targetCell.get());
}

void SkillXiuLianCellRender::dispose()
{
    _isTaben = false;
    _targetData = Value::null();
    FusionPageCell::dispose();
}

}
