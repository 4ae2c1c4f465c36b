/*
 * Builds count badges in two steps: a caller takes a background picture, chosen by digit count or
 * the plain one, and create() lays a centred text field over it and wraps both in a new sprite. No
 * state is kept between calls. The picture's size and position must be final before create(),
 * which reads them once to place the text.
 */
#include "lumo/ui/displays/index/CountBadge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/display/Scale3Image.h"

namespace lumo::ui::displays::index {

using lumo::common::Constants;
using lumo::common::VQUtil;

int32_t CountBadge::digitsOf(int32_t count)
{
    // A minus sign counts as a character: 0 gives 1, 42 gives 2 and -5 also gives 2.
    return static_cast<int32_t>(std::to_string(count).size());
}

runtime::Ref<engine::display::DisplayObject> CountBadge::plainPicture()
{
    auto picture = VQUtil::getImage("bg_point", runtime::Value(GameUI::atlas_icon));
    picture->setScale(Constants::uiScale());
    return picture;
}

runtime::Ref<engine::display::DisplayObject> CountBadge::pictureForDigits(int32_t digits)
{
    const double u = Constants::uiScale();
    runtime::Value atlas(GameUI::atlas_icon);
    runtime::Ref<engine::display::DisplayObject> picture;
    if (digits <= 1) {
        picture = VQUtil::getImage("bg_point", atlas);
        picture->setScaleX(u);
    } else if (digits == 2) {
        picture = VQUtil::getImage("bg_point2", atlas);
        picture->setScaleX(u);
    } else {
        picture = VQUtil::getScale3Image("bg_point3", atlas, 5, 20, "horizontal");
        picture->setWidth(20 * u * digits);
    }
    // Set after the width and for all three pictures, so the height does not depend on which one
    // was chosen.
    picture->setHeight(30 * u);
    return picture;
}

runtime::Ref<engine::display::Sprite> CountBadge::create(const runtime::Ref<engine::display::DisplayObject>& picture,
    int32_t count, const TextBox& box)
{
    double height = std::isnan(box.height) ? picture->height() : box.height;
    // The width is cut to whole pixels: a picture 45.5 wide with 60 extra gives a field of 105.
    auto text = runtime::make<engine::text::TextField>(static_cast<int32_t>(picture->width() + box.extraWidth),
        static_cast<int32_t>(height), std::to_string(count), fonts::FontManager::labelFont()->name(),
        fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    text->setVAlign(box.vAlign);
    text->setHAlign("center");
    text->setX(picture->x() + box.dx);
    text->setY(picture->y() + box.dy);
    text->setTouchable(false);
    auto badge = runtime::make<engine::display::Sprite>();
    badge->addChild(picture);
    badge->addChild(text);
    return badge;
}

}
