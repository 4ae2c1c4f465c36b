#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::equip::jinglian {

using lumo::common::Constants;

EquipJingLianCell::EquipJingLianCell(int32_t itemId, int32_t poolId, int32_t dengJie, int32_t jindu,
    runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _itemId(itemId), _poolId(poolId), _dengJie(dengJie), _jindu(jindu), _atlas(std::move(atlas))
{
    createItem();
}

runtime::Ref<engine::display::Image> EquipJingLianCell::addStaticImageMXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name, double mx, double my, double scaleX, double scaleY)
{
    if (!atlas || !atlas->getTexture(name))
        return nullptr;
    auto image = components::layout::image(atlas, name, true);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    addChild(image);
    return image;
}

void EquipJingLianCell::createItem()
{
    const double s = Constants::uiScale();
    int32_t grade = 0;
    const char* kind = lumo::common::enum_::ItemType::getItemTypeByItemid(_itemId);
    if (kind && std::string(kind) == lumo::common::enum_::ItemType::ZhuangBei) {
        runtime::Value row = lumo::common::dat::DatTool::getItemObj(_itemId);
        grade = row.isObject() ? row["aptitude"].toInt32() : 0;
        if (grade >= 1 && grade <= 4)
            addStaticImageMXY(GameUI::atlas_icon, "head_" + std::to_string(grade), 0, 0, s, s);
    } else {
        addStaticImageMXY(GameUI::atlas_icon, "head_5", 0, 0, s, s);
    }
    // Odd ids take the second frame, even ids the first; only the four grades have frames.
    if (grade >= 1 && grade <= 4)
        _frame = addStaticImageMXY(GameUI::atlas_equip, "equip_" + std::to_string(grade) + "_" + std::to_string(_itemId % 2 + 1), 3, 2, s, s);
    _itemIcon = runtime::make<lumo::common::image::RIItemSmallIcon>(_itemId, _poolId);
    _itemIcon->setScale(s);
    _itemIcon->setX(2 * s);
    _itemIcon->setY(2 * s);
    addChild(_itemIcon);
    if (grade == 1 || grade == 2)
        createDownIcon(grade);
}

void EquipJingLianCell::createDownIcon(int32_t grade)
{
    if (!_atlas)
        return;
    const double s = Constants::uiScale();
    _dLeftIcon = components::layout::image(_atlas, "icon_left_down_" + std::to_string(grade));
    if (_dLeftIcon) {
        _dLeftIcon->setScale(s);
        _dLeftIcon->setX(s);
        _dLeftIcon->setY(76 * s);
        addChild(_dLeftIcon);
        auto number = components::layout::text(runtime::ecma::toInt32(_dLeftIcon->width() + 20 * s),
            runtime::ecma::toInt32(_dLeftIcon->height()), std::to_string(_jindu), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
        number->setHAlign("center");
        number->setVAlign("bottom");
        number->setX(_dLeftIcon->x() - 10 * s);
        number->setY(_dLeftIcon->y());
        addChild(number);
    }
    if (_dengJie >= 1) {
        _dRightIcon = components::layout::image(_atlas, "icon_right_down_" + std::to_string(_dengJie) + "_" + std::to_string(grade));
        if (_dRightIcon) {
            _dRightIcon->setScale(s);
            _dRightIcon->setX(115 * s - _dRightIcon->width());
            _dRightIcon->setY(105 * s - _dRightIcon->height());
            addChild(_dRightIcon);
        }
    }
}

void EquipJingLianCell::dispose()
{
    for (auto* piece : { &_dLeftIcon, &_dRightIcon }) {
        if (*piece) {
            (*piece)->removeFromParent(true);
            *piece = nullptr;
        }
    }
    if (_itemIcon) {
        _itemIcon->removeFromParent(true);
        _itemIcon = nullptr;
    }
    _frame = nullptr;
    components::VQCell::dispose();
}

}
