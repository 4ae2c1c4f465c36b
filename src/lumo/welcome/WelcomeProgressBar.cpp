/*
 * Shows progress by clipping a full-width bar image instead of resizing it. A value set before
 * initialize is only stored, since the image does not exist until then.
 */
#include "lumo/welcome/WelcomeProgressBar.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "runtime/geom/Rectangle.h"

namespace lumo::welcome {

WelcomeProgressBar::WelcomeProgressBar(runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas))
{
}

void WelcomeProgressBar::initialize()
{
    ToolkitControl::initialize();
    _image = runtime::make<engine::display::Image>(_atlas->getTexture("progress_bar"));
    addChild(_image);
    clipTo(_value);
}

double WelcomeProgressBar::shownFraction(int32_t v)
{
    // The two slopes meet at 80: 10 gives 40, 20 gives 80, 60 gives 90 and 100 gives 100.
    return v <= 20 ? 4.0 * v : 80 + (v - 20) * 0.25;
}

void WelcomeProgressBar::setValue(int32_t v)
{
    // Values out of range are dropped, not clamped, so 101 leaves the bar where it was.
    if (v == _value || v < 0 || v > 100)
        return;
    _value = v;
    if (_image)
        clipTo(shownFraction(v));
}

void WelcomeProgressBar::clipTo(double percent)
{
    auto texture = _image->texture();
    double scale = Constants_Welcome::uiScale();
    setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, texture->width() * scale * percent / 100, texture->height() * scale));
}

void WelcomeProgressBar::dispose()
{
    if (_image) {
        _image->removeFromParent(true);
        _image = nullptr;
    }
    _atlas = nullptr;
    ToolkitControl::dispose();
}

}
