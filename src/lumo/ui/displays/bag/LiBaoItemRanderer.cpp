#include "lumo/ui/displays/bag/LiBaoItemRanderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/ResultItems.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::bag {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

Value roleRecord(int32_t roleId)
{
    const auto& data = game::handlers::GameHandle::getInstance()->data();
    if (!data || !data->roleData)
        return Value::undefined();
    return data->roleData->roleRecord(roleId);
}

Value tableItem(const char* table, int32_t itemid) { return DatTool::getDatObj(table, Value("items"))[std::to_string(itemid)]; }

// How a row names an item of a kind: its record, and the text put after the record's name (or
// the whole name where no record is read). The first row of the kind decides.
struct NameRule {
    const char* kind;
    Value (*record)(int32_t itemid);
    const char* suffix;
};
const NameRule NAME_RULES[] = {
    { ItemType::Stone, [](int32_t id) { return tableItem("Stone", id); }, "" },
    { ItemType::Spirit, [](int32_t id) { return tableItem("Spirit", id); }, "" },
    { ItemType::Soul, [](int32_t id) { return roleRecord(id - 1000000); }, "的灵魂" },
    // An equipment fragment is named after the piece it makes.
    { ItemType::ZhuangBeiSuiPian, [](int32_t id) { return DatTool::getItemObj(id + 9000000); }, "碎片" },
    { ItemType::TaBenSuiPian, nullptr, "刻印 碎片" },
    { ItemType::Taben, nullptr, "刻印" },
    { ItemType::Role, [](int32_t id) { return roleRecord(id); }, "" },
    { ItemType::Skill, [](int32_t id) { return DatTool::getItemObj(id); }, "" },
    { ItemType::ZhuangBei, [](int32_t id) { return DatTool::getItemObj(id); }, "" },
};
constexpr int32_t SPIRIT_ROW_HEIGHT = 120;

}

LiBaoItemRanderer::LiBaoItemRanderer(Value itemData, int32_t poolId, uint32_t textColor)
    : _itemData(std::move(itemData)), _poolId(poolId), _textcolor(textColor & 0xFFFFFF)
{
}

const std::vector<std::string>& LiBaoItemRanderer::getLayerNames()
{
    return resultRowLayers();
}

std::string LiBaoItemRanderer::nameOf(int32_t itemid)
{
    if (itemid == -1)
        return "元宝";
    if (itemid == -2)
        return "苏兰";
    const char* kind = ItemType::getItemTypeByItemid(itemid);
    if (!kind)
        return "";
    const std::string_view kindName = kind;
    for (const auto& rule : NAME_RULES) {
        if (kindName != rule.kind)
            continue;
        if (!rule.record)
            return rule.suffix;
        const Value record = rule.record(itemid);
        // No record: the row is left unnamed rather than named by its suffix alone.
        if (!record.isObject())
            return "";
        return data::support::textOf(record["name"]) + rule.suffix;
    }
    const Value record = DatTool::getItemObj(itemid);
    return record.isObject() && record.has("info") ? data::support::textOf(record["info"]["name"]) : "";
}

void LiBaoItemRanderer::initUI()
{
    const double u = Constants::uiScale();
    const int32_t id = data::support::fieldOf(_itemData, "itemid").toInt32();
    addItemIcon(id, _poolId, getIconType(id), 35, 25);
    auto format = [&](uint32_t color) {
        Value f = Value::newObject();
        f.set("width", 200 * u);
        f.set("height", 2.0 * fonts::FontSize::NORMAL());
        f.set("size", ROW_NORMAL_POINTS);
        f.set("color", int32_t(color));
        f.set("fontName", "Verdana");
        return f;
    };
    _name = addTextField(nameOf(id), 150 * u, 30 * u, format(_textcolor));
    const uint32_t amountColor = _textcolor == SKIN_TEXT ? SKIN_AMOUNT : _textcolor;
    _amount = addTextField(std::to_string(data::support::fieldOf(_itemData, "quantity").toInt32()), 150 * u, 80 * u, format(amountColor));
    _renderWidth = _name ? _name->x() + _name->width() : 0;
    const char* kind = ItemType::getItemTypeByItemid(id);
    if (kind && std::string_view(kind) == ItemType::Spirit)
        _renderHeight = SPIRIT_ROW_HEIGHT * u;
    else if (!std::isnan(_iconHeight))
        // Texts that reach below the icon's height make the row as tall as they are, so the
        // next line's names start below this row's amount.
        _renderHeight = std::max(_iconHeight, _amount ? _amount->y() + _amount->textBounds().bottom() : 0.0);
    else
        // An item whose icon could not be made (no record) is as tall as its texts.
        _renderHeight = _amount ? _amount->y() + _amount->height() : 0;
}

}
