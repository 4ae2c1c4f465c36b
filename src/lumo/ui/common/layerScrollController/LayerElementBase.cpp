/*
 * Collects an element's pieces in lists that run parallel to its layer names: the position of a
 * name in getLayerNames() picks the list in layerPieces(). The static image helpers only make
 * pictures; a piece reaches a list through addChildToLayer, and the container later reads the
 * lists by name.
 */
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Errors.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"

namespace lumo::ui::common::layerScrollController {

using engine::display::Image;

namespace {

runtime::Ref<Image> staticImage(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name,
    double scaleX, double scaleY)
{
    if (!atlas)
        throw runtime::ArgumentError("LayerElementBase: no atlas for the image " + name);
    auto image = runtime::make<Image>(atlas->getTexture(name));
    image->setTouchable(false);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    return image;
}

}

runtime::Ref<Image> LayerElementBase::addStaticImageMXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name, double mx, double my, double scaleX, double scaleY)
{
    auto image = staticImage(atlas, name, scaleX, scaleY);
    image->setMx(mx);
    image->setMy(my);
    return image;
}

runtime::Ref<Image> LayerElementBase::addStaticImageXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name, double x, double y, double scaleX, double scaleY)
{
    auto image = staticImage(atlas, name, scaleX, scaleY);
    image->setX(x);
    image->setY(y);
    return image;
}

const std::vector<std::string>& LayerElementBase::getLayerNames()
{
    // Filled only when empty, so a subclass that sets _vecLayerNames before the first call keeps
    // its own names.
    if (_vecLayerNames.empty())
        _vecLayerNames = { "red", "green", "black", "blue" };
    return _vecLayerNames;
}

std::vector<ILayerElement::Pieces>& LayerElementBase::layerPieces()
{
    // The lists are sized once, on first use. A name added to the layer names afterwards has no
    // list, and the bounds check in getChildrenByName then answers null.
    if (!_piecesMade) {
        _piecesMade = true;
        _vecLayerDobjs.assign(getLayerNames().size(), Pieces {});
    }
    return _vecLayerDobjs;
}

ILayerElement::Pieces* LayerElementBase::getChildrenByName(const std::string& name)
{
    const auto& names = getLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        return nullptr;
    auto& pieces = layerPieces();
    auto index = static_cast<size_t>(it - names.begin());
    return index < pieces.size() ? &pieces[index] : nullptr;
}

void LayerElementBase::addChildToLayer(const runtime::Ref<engine::display::DisplayObject>& child, const std::string& name)
{
    if (!child)
        return;
    if (Pieces* pieces = getChildrenByName(name))
        pieces->push_back(child);
}

void LayerElementBase::dispose()
{
    _layerScrollContainer.reset();
    Sprite::dispose();
}

std::string LayerElementBase::getLayerIconNameByIndex(int32_t index)
{
    return "layerRI_" + std::to_string(index);
}

std::string LayerElementBase::getFaceLayerIconNameById(int32_t id)
{
    // The remainder spreads ids over ten layers: id 23 gives "layerRI_3" and id 40 gives
    // "layerRI_0". The element must declare these names itself, or addChildToLayer drops the
    // picture.
    return getLayerIconNameByIndex(id % 10);
}

std::string LayerElementBase::getSkillIconLayerIconNameById(int32_t id)
{
    // Three layers here: id 7 gives "layerRI_1", id 9 "layerRI_0".
    return getLayerIconNameByIndex(id % 3);
}

std::string LayerElementBase::getEquipIconLayerIconNameById(int32_t id)
{
    return getLayerIconNameByIndex(id % 3);
}

}
