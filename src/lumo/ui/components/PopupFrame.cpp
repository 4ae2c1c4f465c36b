/*
 * Supplies dialog bases with a title line, a close button and pictures from one atlas. A subclass
 * sets the atlas first, then calls the add methods for the parts it wants; the constructor only
 * records whether a close button is wanted. A tap on the button runs onCloseHandler, which leads
 * to closeWindow and so to disposal of the parts.
 */
#include "lumo/ui/components/PopupFrame.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using common::VQPopUpManager;
using engine::events::Event;

PopupFrame::PopupFrame(bool showCloseBtn) : UIWindow(-1), _showCloseBtn(showCloseBtn) {}

runtime::Ref<engine::display::Image> PopupFrame::frameImage(const std::string& name) const
{
    if (!_atlas || name.empty())
        return nullptr;
    auto texture = _atlas->getTexture(name);
    return texture ? runtime::make<engine::display::Image>(texture) : nullptr;
}

runtime::Ref<VQButton> PopupFrame::makeButton(const std::string& icon, const std::string& upSkin, const std::string& downSkin) const
{
    // The pressed icon is named after the normal one, so "ok" pairs with "ok_down". An empty icon
    // keeps both names empty, as the suffix alone would otherwise be looked up as a region.
    return layout::button(_atlas, upSkin, downSkin, icon, icon.empty() ? std::string() : icon + "_down");
}

void PopupFrame::addTitleLine(double width, double height, uint32_t colour, double my)
{
    _titleField = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(width), runtime::ecma::toInt32(height), "",
        "Verdana", fonts::FontSize::H1(), colour, false);
    _titleField->setHAlign("center");
    _titleField->setVAlign("top");
    _titleField->setMy(my);
    addChild(_titleField);
}

void PopupFrame::addCloseButton(double right)
{
    _closeBtn = makeButton("", "btn_close_upskin", "btn_close_downskin");
    // The width is known only once the skins are set, so x follows the making of the button: a
    // right edge of 600 and a width of 60 give 540.
    _closeBtn->setX(right - _closeBtn->width());
    _closeBtn->setMy(-10);
    addChild(_closeBtn);
    _closeBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &PopupFrame::onCloseHandler));
}

void PopupFrame::setTitle(const std::string& value)
{
    // The text is not kept when there is no title line yet, so addTitleLine has to come before
    // this call.
    if (_titleField)
        _titleField->setText(value);
}

void PopupFrame::setTitleColor(uint32_t value)
{
    if (_titleField)
        _titleField->setColor(value);
}

void PopupFrame::onCloseHandler(Event&)
{
    closeWindow();
}

void PopupFrame::closeWindow()
{
    // Removal can drop the last reference held elsewhere, so this one keeps the window alive until
    // the method ends.
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    VQPopUpManager::popDelay();
}

void PopupFrame::dispose()
{
    if (_closeBtn) {
        _closeBtn->dispose();
        _closeBtn = nullptr;
    }
    if (_titleField) {
        _titleField->removeFromParent(true);
        _titleField = nullptr;
    }
    UIWindow::dispose();
}

}
