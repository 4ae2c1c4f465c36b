#include "lumo/ui/displays/baoshi/GemStoneCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"

namespace lumo::ui::displays::baoshi {

namespace {

constexpr const char* SEALED = "stone_fengyin";
constexpr const char* EMPTY = "stone_heise";
// Pictures exist for the ten-level kinds only.
constexpr int32_t FIRST_PICTURED = 27010001;

}

GemStoneCell::GemStoneCell(int32_t itemid, int32_t poolid, bool locked) : _itemid(itemid), _poolid(poolid)
{
    if (locked)
        setBackground(SEALED);
    else
        showStoneIcon();
}

std::string GemStoneCell::getAttrType(const std::string& attr)
{
    const auto* row = GemStoneDataManger::attrOf(attr);
    return row ? row->cellBg : EMPTY;
}

void GemStoneCell::setBackground(const std::string& name)
{
    _cellBg = components::layout::image(GameUI::atlas_icon, name);
    if (_cellBg) {
        _cellBg->setScale(lumo::common::Constants::uiScale());
        addChild(_cellBg);
    }
}

void GemStoneCell::showStoneIcon()
{
    runtime::Value row = GemStoneDataManger::stoneRecord(_itemid);
    if (!row.isObject()) {
        setBackground(EMPTY);
        return;
    }
    setBackground(getAttrType(row["attrType"].isString() ? row["attrType"].asString() : std::string()));
    if (_itemid >= FIRST_PICTURED) {
        _icon = runtime::make<lumo::common::image::RIStoneIcon>(_itemid, _poolid);
        _icon->setScale(lumo::common::Constants::uiScale());
        if (_cellBg) {
            _icon->setX(_cellBg->x());
            _icon->setY(_cellBg->y());
        }
        addChild(_icon);
    }
}

void GemStoneCell::dispose()
{
    if (_cellBg) {
        _cellBg->removeFromParent(true);
        _cellBg = nullptr;
    }
    if (_icon) {
        _icon->removeFromParent(true);
        _icon = nullptr;
    }
    toolkit::core::ToolkitControl::dispose();
}

}
