/*
 * Builds the start-up background and logo when the sprite first reaches the stage. The listener
 * calls initUI, which loads each atlas, takes an image from it, then scales, places and adds it,
 * the background first so that the logo lies above it. A texture name missing from its atlas gives
 * a null image, which is skipped or, for the logo, replaced by the default one.
 */
#include "lumo/welcome/WelcomeBG.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/WelcomeAssets.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"

namespace lumo::welcome {

using engine::display::Image;

WelcomeBG::WelcomeBG()
    : defaultLogoName("logo_8")
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &WelcomeBG::onAddToStage));
}

void WelcomeBG::onAddToStage()
{
    // Removed before building, so adding the sprite to the stage again does not add a second set
    // of images.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::Listener(this, &WelcomeBG::onAddToStage));
    initUI();
}

runtime::Ref<Image> WelcomeBG::getImage(const std::string& name, engine::textures::TextureAtlas& atlas, bool touchable)
{
    auto texture = atlas.getTexture(name);
    if (!texture)
        return nullptr;
    auto image = runtime::make<Image>(texture);
    image->setTouchable(touchable);
    return image;
}

void WelcomeBG::initUI()
{
    const double stageWidth = Constants_Welcome::StageWidth;
    const double stageHeight = Constants_Welcome::StageHeight;
    auto bgAtlas = WelcomeAssets::atlas(UI_LOADING_BGXML, UI_LOADING_BGCTF);
    if (auto bg = getImage("bg", *bgAtlas, false)) {
        // The larger ratio covers both axes: a 500x400 image on a 1000x600 stage takes max(2, 1.5)
        // = 2 and becomes 1000x800. The position is worked out afterwards from the scaled size,
        // here y = -200 >> 1 = -100.
        bg->setScale(std::max(stageWidth / bg->width(), stageHeight / bg->height()));
        bg->setX(runtime::ecma::toInt32(stageWidth - bg->width()) >> 1);
        bg->setY(runtime::ecma::toInt32(stageHeight - bg->height()) >> 1);
        addChild(bg);
    }
    auto logoAtlas = WelcomeAssets::atlas(UI_LOGOXML, UI_LOGOCTF);
    int32_t logoType = platforms::PlatformConstants::logoType;
    // Type 3 asks for "logo_3"; 0 and the initial -1 ask for the default name.
    std::string logoName = logoType >= 1 ? "logo_" + std::to_string(logoType) : defaultLogoName;
    auto logo = getImage(logoName, *logoAtlas, false);
    if (!logo)
        logo = getImage(defaultLogoName, *logoAtlas, false);
    if (logo) {
        logo->setScale(Constants_Welcome::uiScale());
        logo->setY(80);
        logo->setX(runtime::ecma::toInt32(stageWidth - logo->width()) >> 1);
        addChild(logo);
    }
}

void WelcomeBG::dispose()
{
    if (_border) {
        _border->removeFromParent(true);
        _border = nullptr;
    }
    Sprite::dispose();
}

}
