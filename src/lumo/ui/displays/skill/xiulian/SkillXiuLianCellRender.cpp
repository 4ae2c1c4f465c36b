#include "lumo/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"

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

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::to;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace {

std::string textOf(const Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// An engraving's icon from its record in the engraving table.
runtime::Ref<components::VQCell> engravingIcon(const Value& record, int32_t poolId)
{
    if (!record.isObject())
        return nullptr;
    return runtime::make<components::TaBenIcon>(record["skillId"].toInt32(), poolId, 1, textOf(record["aptitude"]),
        textOf(record["type"]), false, "right");
}

Value engravingRecord(const std::string& table, int32_t id)
{
    Value engravings = lumo::common::dat::DatTool::getDatObj(table, Value("tuoBen"));
    return engravings.isObject() ? engravings[std::to_string(id)] : Value();
}

void notice(const std::string& text)
{
    if (const auto& hub = data::support::hub())
        hub->addSystemNotice(text);
}

// The details of a skill, as every training page shows them.
void showSkill(const Value& skill)
{
    if (auto record = skill.as<net::data::player::SkillData>())
        common::VQPopUpManager::addPopUp(runtime::make<SkillInfoPanel>(record, 101, "技能信息", Value::null(), true, true), true);
}

}

struct XiuLianCellParts {
    static SkillXiuLianCellRender& cell(const Ctx& c) { return c.owner<SkillXiuLianCellRender>(); }
};

const SkillXiuLianCellRender::Row SkillXiuLianCellRender::kLayout[] = {
    { .name = "centerSkin", .region = "centerSkin",
        .x = [](const Ctx& c) { return (c.W - c.it().width()) * 0.5 - XiuLianCellParts::cell(c)._offsetX; },
        .y = [](const Ctx& c) { return (XiuLianCellParts::cell(c)._ownerHeight - c.it().height()) * 0.5; },
        .bind = to<&SkillXiuLianCellRender::_centerSkin> },
    { .name = "circle", .region = "img_circle",
        .x = [](const Ctx& c) { return c["centerSkin"].x() + (c["centerSkin"].width() - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return c["centerSkin"].y() + (c["centerSkin"].height() - c.it().height()) / 2; },
        .bind = to<&SkillXiuLianCellRender::_circle> },
    { .name = "nameSkin", .region = "targetNameSkin", .scaleX = [](const Ctx& c) { return 1.1 * c.rw * c.u; },
        .x = [](const Ctx& c) { return c["circle"].x() + (c["circle"].width() - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return c["circle"].y() + 170 * c.u; }, .bind = to<&SkillXiuLianCellRender::_targetNameSkin> },
    { .name = "name", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["nameSkin"].x() - 100 * c.u; },
        .y = [](const Ctx& c) { return c["nameSkin"].y(); }, .bind = to<&SkillXiuLianCellRender::_targetName>,
        .make = [](SkillXiuLianCellRender&, const Ctx& c) -> DisplayRef {
            auto field = components::layout::text(c["nameSkin"].width() + 200 * c.u, c["nameSkin"].height(), "",
                FontSize::LITTLE_SMALL(), 0xffdb02);
            field->setHAlign("center");
            field->setVAlign("center");
            field->setTouchable(false);
            return field;
        } },
    { .name = "button", .kind = Kind::Button, .region = "btn_ronghe1", .down = "btn_ronghe2", .disabled = "btn_ronghe3",
        .x = [](const Ctx& c) { return 80 * c.u - XiuLianCellParts::cell(c)._offsetX; },
        .y = [](const Ctx& c) { return c["centerSkin"].y() + 5 * c.u; }, .touch = &SkillXiuLianCellRender::tapPart,
        .bind = to<&SkillXiuLianCellRender::_rongHeBtn>, .noTap = true },
};

SkillXiuLianCellRender::SkillXiuLianCellRender(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX)
    : VQLayerPageListRender(false)
    , _atlas(std::move(atlas))
    , _offsetX(offsetX)
{
    _ownerHeight = ownerHeight;
}

void SkillXiuLianCellRender::initUI()
{
    VQLayerPageListRender::initUI();
    creatUI();
}

void SkillXiuLianCellRender::creatUI()
{
    if (_built || !_atlas)
        return;
    _built = true;
    components::layout::Options options;
    options.atlas = _atlas;
    components::layout::build(*this, kLayout, options);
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
    return cut == std::string::npos ? name : name.substr(0, cut);
}

void SkillXiuLianCellRender::setData(const std::string&, const Value& data)
{
    if (!data.isObject())
        return;
    creatUI();
    _data = data;
    _poolId = data["poolId"].toInt32();
    unflatten();
    creatHeadCell(data["cailiaoDataArr"]);
    int32_t targetId = data["targetId"].toInt32();
    _popData = data["popData"].isObject() ? data["popData"] : Value::newObject();
    _popData.set("targetId", targetId);
    drawTarget(targetId);
    flatten();
}

void SkillXiuLianCellRender::drawTarget(int32_t targetId)
{
    const char* kind = ItemType::getItemTypeByItemid(targetId);
    _targetType = kind ? kind : "";
    if (_targetCell)
        _targetCell->removeFromParent(true);
    if (_targetMask)
        _targetMask->removeFromParent(true);
    _targetCell = nullptr;
    _targetMask = nullptr;
    const auto& center = hub() ? hub()->data() : nullptr;
    auto* skills = center ? center->skillData.get() : nullptr;
    bool owned = false;
    bool engraving = _targetType != ItemType::Skill;
    if (!engraving) {
        _targetCell = runtime::make<components::SkillIcon>(targetId, _poolId, 1);
        owned = skills && skills->isSkillGot(targetId, 99);
        _targetData = lumo::common::dat::DatTool::getDatObj(_targetType, Value(targetId));
    } else {
        owned = skills && skills->isTaBenGot(targetId);
        _targetData = _targetType.empty() ? Value() : engravingRecord(_targetType, targetId);
        _targetCell = engravingIcon(_targetData, _poolId);
    }
    if (_targetName)
        _targetName->setText(shownName(_targetData.isObject() ? textOf(_targetData["name"]) : std::string(), engraving));
    if (!_targetCell)
        return;
    const double s = Constants::uiScale();
    if (!owned) {
        _targetMask = components::layout::image(GameUI::atlas_icon, "head_mask");
        if (_targetMask) {
            _targetMask->setScale(s);
            _targetCell->addChild(_targetMask);
        }
    }
    _targetCell->setX(Constants::StageWidth() * 0.5 - 55 * s - _offsetX);
    _targetCell->setY(_ownerHeight * 0.5 - 55 * s);
    _targetCell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SkillXiuLianCellRender::tapPart));
    addChild(_targetCell);
}

void SkillXiuLianCellRender::creatHeadCell(const Value& materials)
{
    for (auto& cell : _rongHeCells)
        cell->removeFromParent(true);
    _rongHeCells.clear();
    _masks.clear();
    _hasEnoughCaiLiao = true;
    const double s = Constants::uiScale();
    const auto& center = hub() ? hub()->data() : nullptr;
    for (size_t i = 0; i < SLOTS; ++i) {
        // A short list locks the slots it lacks.
        Value entry = materials.isArray() && i < materials.length() ? materials[i] : Value();
        std::string type = entry.isObject() ? textOf(entry["type"]) : "lock";
        int32_t id = entry.isObject() ? entry["id"].toInt32() : 0;
        DisplayRef icon;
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
            _isTaben = true;
        }
        bool missing = false;
        if (cell) {
            icon = cell;
            missing = !entry["has"].toBoolean();
            if (type == "item" && center && center->bagData
                && center->bagData->getItemCount(id) < (entry["count"].isNullish() ? 1 : entry["count"].toNumber()))
                missing = true;
            if (missing) {
                _hasEnoughCaiLiao = false;
                if (auto mask = components::layout::image(GameUI::atlas_icon, "head_mask")) {
                    mask->setScale(s);
                    cell->addChild(mask);
                }
            }
            cell->setCount(entry["count"].isNullish() ? 1 : entry["count"].toInt32());
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SkillXiuLianCellRender::tapPart));
        } else {
            icon = components::layout::image(_atlas, "head_lock");
        }
        if (!icon)
            icon = runtime::make<engine::display::Sprite>();
        double w = icon->width(), h = icon->height();
        switch (i) {
        case 0:
            icon->setX(_centerX - w * s / 2);
            icon->setY(_centerY - 105 * s - h * s);
            break;
        case 1:
            icon->setX(_centerX + 75 * s);
            icon->setY(_centerY + 65 * s);
            break;
        default:
            icon->setX(_centerX - 80 * s - w * s);
            icon->setY(_centerY + 65 * s);
            break;
        }
        addChild(icon);
        _rongHeCells.push_back(icon);
        _masks.push_back(missing);
    }
    _buttonIcon = _hasEnoughCaiLiao ? "btn_ronghe1" : "btn_ronghe3";
    if (_rongHeBtn) {
        _rongHeBtn->setDefaultIcon(components::layout::image(_atlas, _buttonIcon));
        // Shown before the page is flattened again.
        _rongHeBtn->invalidate(toolkit::core::ToolkitControl::INVALIDATION_FLAG_SKIN);
        _rongHeBtn->validate();
    }
}

void SkillXiuLianCellRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    if (_targetCell && target == static_cast<engine::events::EventDispatcher*>(_targetCell.get())) {
        if (_targetType == ItemType::Taben)
            notice(_targetData.isObject() ? textOf(_targetData["desc"]) : std::string());
        else
            showSkill(_data["targetSkillData"]);
        return;
    }
    if (_rongHeBtn && target == static_cast<engine::events::EventDispatcher*>(_rongHeBtn.get())) {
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

void SkillXiuLianCellRender::onMaterial(size_t slot)
{
    const Value& materials = _data["cailiaoDataArr"];
    if (!materials.isArray() || slot >= materials.length())
        return;
    const Value& entry = materials[slot];
    const Value& content = entry["content"];
    std::string type = textOf(entry["type"]);
    if (type == "role") {
        if (auto role = content.as<net::data::player::RoleData>())
            common::VQPopUpManager::addPopUp(runtime::make<team::RoleInfoPanel>(role, nullptr, 1), true);
    } else if (type == "skill") {
        showSkill(content);
    } else if (type == "equip") {
        if (auto equip = content.as<net::data::player::EquipData>())
            common::VQPopUpManager::addPopUp(runtime::make<equip::EquipInfoPanel>(equip, 3, ""), true);
    } else if (type == "item") {
        Value data = Value::newObject();
        data.set("itemData", content);
        common::VQPopUpManager::addPopUp(runtime::make<bag::ItemInfoWindow>(data, "物品信息", false), true);
    } else if (type == ItemType::Taben) {
        notice(content.isObject() ? textOf(content["name"]) : std::string());
    }
}

void SkillXiuLianCellRender::flatten()
{
    for (auto& cell : _rongHeCells) {
        if (auto* icon = dynamic_cast<components::VQCell*>(cell.get()))
            icon->flatten();
    }
    if (_targetCell)
        _targetCell->flatten();
    VQLayerPageListRender::flatten();
}

double SkillXiuLianCellRender::width()
{
    return Constants::StageWidth();
}

double SkillXiuLianCellRender::height()
{
    return _ownerHeight;
}

void SkillXiuLianCellRender::dispose()
{
    _isTaben = false;
    for (auto& cell : _rongHeCells)
        cell->removeFromParent(true);
    _rongHeCells.clear();
    if (_targetCell)
        _targetCell->removeFromParent(true);
    _targetCell = nullptr;
    _targetMask = nullptr;
    _data = Value::null();
    _popData = Value::null();
    _targetData = Value::null();
    _atlas = nullptr;
    VQLayerPageListRender::dispose();
}

}
