#include "lumo/ui/displays/setting/HelpItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

runtime::ValueArray HelpItemRender::GetHelpItemDatas()
{
    runtime::Value list = Lang::HelpItemRender_getHelpData();
    return list.isArray() ? list.asArray() : runtime::ValueArray();
}

HelpItemRender::HelpItemRender(runtime::Value item, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _itemobj(std::move(item))
{
}

std::string HelpItemRender::itemName() const { return _itemobj["name"].isNullish() ? "" : _itemobj["name"].toString(); }

std::string HelpItemRender::itemContent() const
{
    return _itemobj["content"].isNullish() ? "" : _itemobj["content"].toString();
}

const std::vector<std::string>& HelpItemRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

void HelpItemRender::createUI()
{
    const double u = Constants::uiScale();
    _bg = addStaticImageXY(_atlas, "item_bg", 0, 0, u, u);
    _renderWidth = _bg->width();
    _renderHeight = _bg->height();
    addChildToLayer(_bg, LAYER_BG);
    _tfName = components::layout::text(_renderWidth, 50 * u, itemName(), FontSize::H2(), 0x392A08);
    _tfName->setTouchable(false);
    _tfName->setVAlign("top");
    _tfName->setHAlign("left");
    _tfName->setMx(30);
    _tfName->setMy(20);
    addChildToLayer(_tfName, LAYER_TEXT);
    _tfContent = components::layout::text(_renderWidth - 50 * u, _renderHeight, itemContent(), FontSize::LITTLE_SMALL(), 0x4F3B26);
    _tfContent->setTouchable(false);
    _tfContent->setX(_tfName->x());
    _tfContent->setY(_tfName->y() + 40 * u);
    _tfContent->setHeight(_renderHeight - _tfContent->y());
    _tfContent->setVAlign("top");
    _tfContent->setHAlign("left");
    addChildToLayer(_tfContent, LAYER_TEXT);
}

}
