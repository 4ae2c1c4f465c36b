#include "lumo/ui/displays/chongzhu/Icon.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chongzhu {

using lumo::common::Constants;

namespace {
// Just short of white: the number keeps its own colour where white is tinted.
constexpr uint32_t NUMBER_COLOUR = 0xFFFFFE;
}

Icon::Icon(const std::string& icon, int32_t count, const runtime::Ref<engine::textures::TextureAtlas>& atlas) : _atlas(atlas)
{
    const double u = Constants::uiScale();
    auto image = replaceImage(icon);
    double w = image ? image->width() : 0, h = image ? image->height() : 0;
    if (image)
        addChild(image);
    auto field = components::layout::text(runtime::ecma::toInt32(w + 20 * u), runtime::ecma::toInt32(h), std::to_string(count),
        fonts::FontSize::NORMAL(), NUMBER_COLOUR);
    field->setHAlign("left");
    field->setX(image ? image->x() + w : 0);
    field->setY(image ? image->y() : 0);
    addChild(field);
    _cTf = field;
}

runtime::Ref<engine::display::Image> Icon::replaceImage(const std::string& icon)
{
    if (auto old = _icon.ref())
        old->removeFromParent(true);
    auto image = components::layout::image(_atlas, icon);
    if (image)
        image->setScale(Constants::uiScale());
    _icon = image;
    return image;
}

void Icon::update(const std::string& icon, int32_t count)
{
    if (auto image = replaceImage(icon))
        addChild(image);
    setText(std::to_string(count));
}

void Icon::setIcon(const std::string& icon)
{
    if (auto image = replaceImage(icon))
        addChildAt(image, 0);
}

void Icon::setText(const std::string& text)
{
    if (_cTf)
        _cTf->setText(text);
}

void Icon::dispose()
{
    removeChildren(0, -1, true);
    _atlas = nullptr;
    Sprite::dispose();
}

}
