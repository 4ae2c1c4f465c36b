/*
 * Puts a page's background on the game's shared layer and takes it off again when the page goes.
 * The background type drives it: the constructor requests the atlas, initUI fetches it and draws,
 * and createFromCache draws again when the page comes back. The window's own background, _bg, is
 * separate from the shared one and gives the page its height.
 */
#include "lumo/ui/components/UIWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/BgPage.h"
#include "runtime/Errors.h"

namespace lumo::ui::displays {

UIWindow::UIWindow(int32_t bgType) : _bgType(bgType)
{
    // A virtual call made in a constructor reaches UIWindow::init, not an override in a derived
    // class.
    if (_bgType != -1)
        init();
}

void UIWindow::init()
{
    if (_bgType == 2)
        addAtlas("ui_bg_2");
    else if (_bgType == 1)
        addAtlas("ui_bg_1");
}

void UIWindow::initUI()
{
    VQToolkitControl::initUI();
    if (_bgType == 2)
        _bgAtlas = getAtlas("ui_bg_2");
    else if (_bgType == 1)
        _bgAtlas = getAtlas("ui_bg_1");
    setGameBackgroungImage();
}

void UIWindow::setGameBackgroungImage()
{
    drawGameBackgroundImage();
}

void UIWindow::drawGameBackgroundImage()
{
    // Without the game's shared layer there is nothing to draw on, and the page carries on without
    // a background.
    if (!hub() || !hub()->ui() || !hub()->ui()->bg)
        return;
    auto& bg = hub()->ui()->bg;
    bg->bgType = _bgType;
    if (_bgType == 0)
        bg->setDefaultBackgroundImage();
    else if (_bgAtlas) {
        bg->setBackgroundImage(lumo::common::VQUtil::getImage("bg", runtime::Value(std::static_pointer_cast<runtime::Object>(_bgAtlas)), false));
        // Remembered so that dispose can tell this page's image from one another page has put
        // there since.
        _shownBg = bg->backgroundImage();
    }
}

void UIWindow::createFromCache()
{
    VQToolkitControl::createFromCache();
    if (_bgType != -1)
        drawGameBackgroundImage();
}

void UIWindow::setBackground(const std::string& name, const std::string& atlasName)
{
    if (name.empty())
        return;
    if (_bg) {
        // Taken off without being disposed. This happens before the lookup, so a name that gives
        // no image leaves the window with no background and a height of 0.
        removeChild(_bg.get(), false);
        _bg = nullptr;
    }
    auto image = lumo::common::VQUtil::getImage(name, runtime::Value(atlasName), false);
    if (!image)
        return;
    _bg = image;
    addChild(_bg);
}

runtime::Ref<engine::display::Image> UIWindow::addStaticImageXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name, double x, double y, double scaleX, double scaleY)
{
    if (!atlas)
        throw runtime::ArgumentError("addStaticImageXY: no atlas for the image " + name);
    return addStaticImage(atlas->getTexture(name), x, y, false, scaleX, scaleY);
}

double UIWindow::height()
{
    return _bg ? _bg->height() : 0;
}

void UIWindow::setWidth(double value)
{
    if (_bg)
        _bg->setWidth(value);
}

void UIWindow::dispose()
{
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    // A next page that sets no background of its own would keep drawing this one from the
    // atlas released below.
    if (_shownBg && hub() && hub()->ui() && hub()->ui()->bg && hub()->ui()->bg->backgroundImage() == _shownBg)
        hub()->ui()->bg->setDefaultBackgroundImage();
    // The references are dropped only after the shared layer has been compared with _shownBg and,
    // if need be, reset.
    _shownBg = nullptr;
    _bgAtlas = nullptr;
    VQToolkitControl::dispose();
}

}
