#include "lumo/ui/components/VQHelpWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;

VQHelpWindow::VQHelpWindow(runtime::Value data, bool showCloseBtn, int32_t bgType)
    : VQPopupWindow(showCloseBtn, bgType), _data(std::move(data))
{
}

void VQHelpWindow::initialize()
{
    VQPopupWindow::initUI();
}

void VQHelpWindow::configUI()
{
    VQPopupWindow::configUI();
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
    double u = Constants::uiScale();
    runtime::Ref<engine::display::Image> skin;
    if (const auto& atlas = GameUI::atlas_popupwindow2) {
        if (auto texture = atlas->getTexture("contentSkin"))
            skin = runtime::make<engine::display::Image>(texture);
    }
    double decoX = _huaWen ? _huaWen->x() : 0;
    double decoY = _huaWen ? _huaWen->y() : 0;
    double decoW = _huaWen ? _huaWen->width() : _width;
    double decoH = _huaWen ? _huaWen->height() : _height;
    double skinX = decoX + 20 * u;
    double skinY = decoY + 30 * u;
    double skinW = decoW - 40 * u;
    if (skin) {
        skin->setScale(u);
        skin->setX(decoX + (decoW - skin->width()) * 0.5);
        skin->setY(decoY + 30 * u);
        skin->setHeight(decoH - 60 * u);
        addChild(skin);
        skinX = skin->x();
        skinY = skin->y();
        skinW = skin->width();
    }
    _desc = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(skinW - 40 * u), runtime::ecma::toInt32(decoH - 40 * u),
        "", "Verdana", fonts::FontSize::NORMAL(), 0x442E13, false);
    _desc->setTouchable(false);
    _desc->setX(skinX + 20 * u);
    _desc->setY(skinY + 20 * u);
    _desc->setVAlign("top");
    _desc->setHAlign("left");
    addChild(_desc);
    // Without data the window opens empty.
    _desc->setText(_data["text"].isUndefined() ? "" : _data["text"].toString());
    setTitle(_data["title"].isUndefined() ? "" : _data["title"].toString());
}

void VQHelpWindow::dispose()
{
    VQPopupWindow::dispose();
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
}

}
