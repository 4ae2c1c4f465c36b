#include "lumo/ui/components/ItemCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Value;

ItemCell::ItemCell(int32_t itemId, int32_t poolId) : _itemId(itemId), _poolId(poolId) { createItem(); }

void ItemCell::createItem()
{
    Value record = lumo::common::dat::DatTool::getItemObj(_itemId);
    if (record.isNullish())
        return;
    double u = Constants::uiScale();
    const char* type = lumo::common::enum_::ItemType::getItemTypeByItemid(_itemId);
    int32_t grade = record["aptitude"].toInt32();
    // Equipment of a grade outside 1 to 4 falls back to the ungraded background.
    bool graded = type && std::string_view(type) == lumo::common::enum_::ItemType::ZhuangBei && grade >= 1 && grade <= 4;
    std::string bgName = graded ? "head_" + std::to_string(grade) : "head_5";
    for (auto [name, mx, my] : { std::tuple { bgName, 0.0, 0.0 },
             { std::string("icon_item"), double(Constants::icon_offsetX), double(Constants::icon_offsetY) } }) {
        if (auto image = addStaticImageMXY(GameUI::atlas_icon, name, mx, my, u, u))
            addChild(image);
    }
    auto picture = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(_itemId, _poolId);
    picture->setMx(Constants::icon_offsetX);
    picture->setMy(Constants::icon_offsetY);
    picture->setScale(u);
    addChild(picture);
}

}
