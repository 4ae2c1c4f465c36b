#include "lumo/ui/displays/chenghao/ChengHaoCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chenghao {

using lumo::common::Constants;
namespace layout = components::layout;

namespace {

runtime::Ref<engine::display::Image> scaled(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name,
    bool touchable = false)
{
    auto image = atlas ? layout::image(atlas, name, touchable) : nullptr;
    if (image)
        image->setScale(Constants::uiScale());
    return image;
}

template <class T>
void drop(runtime::Ref<T>& part)
{
    if (part) {
        part->removeFromParent(true);
        part = nullptr;
    }
}

}

ChengHaoCell::ChengHaoCell(runtime::Ref<ChengHaoInfo> data, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _data(std::move(data))
{
    const double u = Constants::uiScale();
    if (!_data || !_data->owen) {
        cell = scaled(atlas, "cell");
    } else {
        cell = scaled(atlas, ChengHaoRules::iconOf(_data->id, _data->iconName), true);
        if (cell) {
            cell->setX(6 * u);
            cell->setY(6 * u);
        }
        if (!_data->available) {
            _mask = scaled(atlas, "mask", true);
            if (_mask) {
                _mask->setX(6 * u);
                _mask->setY(6 * u);
            }
        }
        const int32_t rank = ChengHaoRules::frameRank(_data->id, _data->type, _data->level);
        const std::string k = std::to_string(rank);
        level_bg_down = scaled(atlas, "level_bg_" + k);
        if (ChengHaoRules::isRankKind(_data->type))
            level_bg_up = scaled(atlas, "level_icon_" + k);
        _levelIcon = scaled(atlas, "level_jb_" + k);
        if (_levelIcon) {
            const double frameX = level_bg_down ? level_bg_down->x() : 0;
            const double frameY = level_bg_down ? level_bg_down->y() : 0;
            const double frameH = level_bg_down ? level_bg_down->height() : 0;
            _levelIcon->setX(frameX + 1 * u);
            _levelIcon->setY(frameY + frameH - _levelIcon->height() - 5 * u);
            _lvTxt = layout::text(_levelIcon->width(), _levelIcon->height(), std::to_string(_data->level),
                fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
            _lvTxt->setHAlign("center");
            _lvTxt->setVAlign("bottom");
            _lvTxt->setX(_levelIcon->x());
            _lvTxt->setY(_levelIcon->y());
        }
    }
    const runtime::Ref<engine::display::DisplayObject> order[] = { level_bg_down, cell, _mask, level_bg_up, _levelIcon, _lvTxt };
    for (const auto& part : order) {
        if (part)
            addChild(part);
    }
}

void ChengHaoCell::dispose()
{
    drop(level_bg_down);
    drop(level_bg_up);
    drop(cell);
    drop(_levelIcon);
    drop(_lvTxt);
    drop(_mask);
    Sprite::dispose();
}

}
