#include "lumo/ui/components/RenDaoCell.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/ui/GameUI.h"

namespace lumo::ui::displays::rendao {

using lumo::common::Constants;
using runtime::Ref;

RenDaoCell::RenDaoCell(int32_t itemid, int32_t poolId, bool, bool multiScale)
    : _itemid(itemid), _poolId(poolId), _multiScale(multiScale)
{
}

Ref<engine::display::DisplayObject> RenDaoCell::part(const char* region)
{
    if (!GameUI::atlas_icon)
        return nullptr;
    // The pictures take the touches meant for the cell (its hosts listen on the cell).
    auto image = lumo::common::VQUtil::getImage(region, runtime::Value(GameUI::atlas_icon), true);
    if (image && _multiScale) {
        image->setScaleX(Constants::uiScale());
        image->setScaleY(Constants::uiScale());
    }
    if (image)
        addChild(image);
    return image;
}

void RenDaoCell::clearContent()
{
    removeChildren(0, -1, true);
    _countPlate = nullptr;
    _countText = nullptr;
}

void RenDaoCell::setItemid(int32_t value)
{
    if (value == _itemid)
        return;
    _itemid = value;
    setFengYin(_fengYin);
}

void RenDaoCell::setCount(int32_t value)
{
    count = value;
    if (_countText)
        _countText->setText(std::to_string(value));
}

void RenDaoCell::setFengYin(bool value)
{
    _fengYin = value;
    clearContent();
    if (value) {
        part("rendao_feng");
        return;
    }
    part("rendao_cell_bg");
    if (_itemid >= 26000001) {
        auto spirit = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RISpiritIcon>(_itemid, _poolId);
        addChild(spirit);
    }
    _countPlate = part("rendao_count");
    _countText = runtime::make<engine::text::TextField>(40, 20, std::to_string(count));
    addChild(_countText);
}

void RenDaoCell::setShowCount(bool value)
{
    if (_countPlate)
        _countPlate->setVisible(value);
    if (_countText)
        _countText->setVisible(value);
}

}
