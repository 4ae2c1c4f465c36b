/*
 * Builds three dialogs: VQPopupWindow with a stretched frame, SmallPopupWindow with an evenly
 * scaled one, and VQHelpWindow, which puts a title and text from its data into the first. In the
 * first two, initialize requests the atlases, and initUI makes the frame, decoration, title and
 * close button before it calls configUI, where a subclass adds its content and can rely on those
 * parts. Frame and decoration pictures may be missing, so sizes fall back to stored or nominal
 * values. Closing removes the window through VQPopUpManager and then lets the manager bring up a
 * waiting one.
 */
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components {

using common::Loading;
using common::VQPopUpManager;
using engine::events::Event;
using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {

// The scale-9 helper takes the atlas as a script value, so the reference is cast up to Object
// first; it still shares ownership of the same atlas.
runtime::Value atlasValue(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    return runtime::Value(std::static_pointer_cast<runtime::Object>(atlas));
}

// Gives null for a missing atlas, an empty name or an unknown region, so callers test the result
// before they place it.
runtime::Ref<engine::display::Image> imageOf(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& name)
{
    if (!atlas || name.empty())
        return nullptr;
    auto texture = atlas->getTexture(name);
    return texture ? runtime::make<engine::display::Image>(texture) : nullptr;
}

// The field starts empty and is filled by setTitle. Its size is cut to whole numbers, so a width
// of 622.9 becomes 622; the text is centred within that width, which is why callers pass the full
// frame width.
runtime::Ref<engine::text::TextField> titleLine(double width, double height, uint32_t colour)
{
    auto field = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(width), runtime::ecma::toInt32(height), "",
        "Verdana", fonts::FontSize::H1(), colour, false);
    field->setHAlign("center");
    field->setVAlign("top");
    return field;
}

runtime::Ref<VQButton> closeButtonOf(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    return layout::button(atlas, "btn_close_upskin", "btn_close_downskin");
}

}

// ---- VQPopupWindow ----

VQPopupWindow::VQPopupWindow(bool showCloseBtn, int32_t)
    : UIWindow(-1), _showCloseBtn(showCloseBtn),
      _width(Constants::StageWidth() - 20 * Constants::uiScale()),
      _height(std::min<double>(Constants::StageHeight, 874 * Constants::uiScale()))
{
}

void VQPopupWindow::initialize()
{
    UIWindow::initialize();
    loadAtlas();
}

void VQPopupWindow::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _atlas = GameUI::atlas_popupwindow;
    // The region is checked before the scale-9 image is made from it. Its middle, from 80 to 543
    // across and 80 to 794 down, takes up the stretching, so the borders keep their proportions at
    // any window size.
    if (_atlas && _atlas->getTexture("popup_bg")) {
        auto frame = VQUtil::getScale9Image("popup_bg", atlasValue(_atlas), runtime::geom::Rectangle(80, 80, 463, 714));
        frame->setWidth(_width);
        frame->setHeight(_height);
        _bg = frame;
        // Index 0 puts the frame behind everything else in the window.
        addChildAt(_bg, 0);
    }
    _huaWen = imageOf(_atlas, "contentHuaWeb");
    if (_huaWen) {
        _huaWen->setMx(4);
        _huaWen->setMy(60);
        _huaWen->setWidth(_width - 9 * u);
        // The height depends on y, so the position must be set first. With a scale of 1, a window
        // 874 high and y at 60, it is 874 - 60 - 55 = 759.
        _huaWen->setHeight(_height - _huaWen->y() - 55 * u);
        addChild(_huaWen);
    }
    _titleField = titleLine(_width, VQUtil::numberDPITransPC(40), 0x000000);
    _titleField->setMy(20);
    addChild(_titleField);
    if (_showCloseBtn) {
        _closeBtn = closeButtonOf(_atlas);
        // The button's right edge meets the frame's right edge; without a frame picture the stored
        // width stands in for it.
        _closeBtn->setX((_bg ? _bg->width() : _width) - _closeBtn->width());
        _closeBtn->setMy(-10);
        addChild(_closeBtn);
        _closeBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &VQPopupWindow::onCloseHandler));
    }
    Loading::hideLoading();
    // The title field and decoration exist by now, so configUI may measure them or call setTitle.
    // Pending data is flushed after it and so finds the controls that configUI made.
    configUI();
    flushPendingData();
    // The deferred pass reads the size when it runs, so a configSize call made in the meantime is
    // taken into account.
    callater([this] { updateDisplayList(); });
}

void VQPopupWindow::setShowCloseBtn(bool value)
{
    if (value == _showCloseBtn)
        return;
    _showCloseBtn = value;
    if (!value || _closeBtn)
        return;
    _closeBtn = closeButtonOf(_atlas);
    double frameWidth = _bg ? _bg->width() : _width;
    // An eighth of the button hangs over the right and top edges: for a frame 600 wide and a
    // button 80 by 80, x is 530 and y is -10.
    _closeBtn->setX(frameWidth - _closeBtn->width() * 7 / 8);
    _closeBtn->setY(-_closeBtn->height() / 8);
    addChild(_closeBtn);
    _closeBtn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &VQPopupWindow::onCloseHandler));
}

// Before the frame exists this only stores the size, which initUI then uses to build. Afterwards
// the frame and title follow at once, and the decoration in the deferred updateDisplayList.
void VQPopupWindow::configSize(double w, double h)
{
    _width = w;
    _height = h;
    if (!_bg)
        return;
    _bg->setWidth(_width);
    _bg->setHeight(_height);
    if (_titleField)
        _titleField->setWidth(_width);
    callater([this] { updateDisplayList(); });
}

void VQPopupWindow::updateDisplayList()
{
    if (!_huaWen)
        return;
    double u = Constants::uiScale();
    // These margins repeat the ones in initUI, so a change to one place needs the same change in
    // the other.
    _huaWen->setWidth(_width - 9 * u);
    _huaWen->setHeight(_height - _huaWen->y() - 55 * u);
}

void VQPopupWindow::setTitle(const std::string& value)
{
    if (_titleField)
        _titleField->setText(value);
}

void VQPopupWindow::setTitleColor(uint32_t value)
{
    if (_titleField)
        _titleField->setColor(value);
}

void VQPopupWindow::onCloseHandler(Event&)
{
    closeWindow();
}

void VQPopupWindow::closeWindow()
{
    // Holds a reference across the removal, which may release the last one held elsewhere while
    // this method is still running.
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    // The next dialog is asked for only after this one has left the manager.
    VQPopUpManager::popDelay();
    Loading::hideLoading();
}

// Clears the references as it goes, so a later setTitle or setTitleColor finds no field and does
// nothing.
void VQPopupWindow::dispose()
{
    if (_closeBtn) {
        _closeBtn->dispose();
        _closeBtn = nullptr;
    }
    if (_titleField) {
        _titleField->removeFromParent(true);
        _titleField = nullptr;
    }
    _huaWen = nullptr;
    UIWindow::dispose();
}

// ---- SmallPopupWindow ----

SmallPopupWindow::SmallPopupWindow(bool showCloseBtn) : UIWindow(-1), _showCloseBtn(showCloseBtn)
{
}

void SmallPopupWindow::initialize()
{
    UIWindow::initialize();
    // The atlas has to be named before loadAtlas is called, and under the same name that initUI
    // passes to getAtlas.
    addAtlas("ui_small_popup_window");
    loadAtlas();
}

void SmallPopupWindow::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _atlas = getAtlas("ui_small_popup_window");
    if (auto frame = imageOf(_atlas, "bg")) {
        frame->setScale(u);
        _bg = frame;
        addChildAt(_bg, 0);
    }
    _contentSkin = imageOf(_atlas, "contentSkin");
    if (_contentSkin) {
        _contentSkin->setScale(u);
        // Set after the scale, which would otherwise overwrite it: the skin keeps its scaled width
        // and is stretched or squeezed to 260 units in height.
        _contentSkin->setHeight(260 * u);
        // The shift halves the whole-number gap and rounds down, which keeps x on a whole pixel:
        // 623 - 590 = 33 gives 16.
        _contentSkin->setX(runtime::ecma::toInt32(width() - _contentSkin->width()) >> 1);
        _contentSkin->setMy(45);
        addChild(_contentSkin);
    }
    _titleField = titleLine(width(), VQUtil::numberDPITransPC(30), 0xCBBA84);
    _titleField->setMy(10);
    addChild(_titleField);
    if (_showCloseBtn) {
        _closeBtn = closeButtonOf(_atlas);
        _closeBtn->setX(width() - _closeBtn->width());
        _closeBtn->setMy(-10);
        addChild(_closeBtn);
        _closeBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &SmallPopupWindow::onCloseHandler));
    }
    configUI();
    flushPendingData();
    Loading::hideLoading();
}

// Falls back to a nominal 623 by 354 units, scaled, so the title and close button can be placed
// even when the frame picture is missing.
double SmallPopupWindow::width()
{
    return _bg ? _bg->width() : 623 * Constants::uiScale();
}

double SmallPopupWindow::height()
{
    return _bg ? _bg->height() : 354 * Constants::uiScale();
}

double SmallPopupWindow::frameWidth() { return _bg ? _bg->width() : width(); }

// With contentWidth and contentHeight this describes the area for a subclass's content. Without a
// content skin, that area is the whole frame, starting at 0.
double SmallPopupWindow::contentY() const { return _contentSkin ? _contentSkin->y() : 0; }

double SmallPopupWindow::contentWidth() { return _contentSkin ? _contentSkin->width() : frameWidth(); }

double SmallPopupWindow::contentHeight() { return _contentSkin ? _contentSkin->height() : height(); }

void SmallPopupWindow::setTitle(const std::string& value)
{
    if (_titleField)
        _titleField->setText(value);
}

void SmallPopupWindow::setTitleColor(uint32_t value)
{
    if (_titleField)
        _titleField->setColor(value);
}

void SmallPopupWindow::onCloseHandler(Event&)
{
    closeWindow();
}

void SmallPopupWindow::closeWindow()
{
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    VQPopUpManager::popDelay();
}

// The window's own parts go before the base is disposed. With the references cleared, contentY
// returns 0 again and the title setters do nothing.
void SmallPopupWindow::dispose()
{
    if (_contentSkin) {
        _contentSkin->removeFromParent(true);
        _contentSkin = nullptr;
    }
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

// ---- VQHelpWindow ----

VQHelpWindow::VQHelpWindow(runtime::Value data, bool showCloseBtn, int32_t bgType)
    : VQPopupWindow(showCloseBtn, bgType), _data(std::move(data))
{
}

// Builds the window at once through initUI and requests no atlas of its own. The pictures come
// from the atlases held by GameUI, so those must be in place by now for the frame and skin to
// appear.
void VQHelpWindow::initialize()
{
    VQPopupWindow::initUI();
}

void VQHelpWindow::configUI()
{
    VQPopupWindow::configUI();
    // Removes the text field of an earlier run, so that calling this again does not stack two
    // texts.
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
    double u = Constants::uiScale();
    auto skin = imageOf(GameUI::atlas_popupwindow2, "contentSkin");
    // The decoration's box is the reference for the layout; without one, the whole window is used.
    double decoX = _huaWen ? _huaWen->x() : 0;
    double decoY = _huaWen ? _huaWen->y() : 0;
    double decoW = _huaWen ? _huaWen->width() : _width;
    double decoH = _huaWen ? _huaWen->height() : _height;
    // These values stand in for a missing skin: the same 20-unit side margins and 30-unit top
    // margin, without a picture.
    double skinX = decoX + 20 * u;
    double skinY = decoY + 30 * u;
    double skinW = decoW - 40 * u;
    if (skin) {
        skin->setScale(u);
        // The skin is centred by its scaled width, so the scale comes first. A decoration 600 wide
        // and a skin 560 wide leave 20 on each side.
        skin->setX(decoX + (decoW - skin->width()) * 0.5);
        skin->setY(decoY + 30 * u);
        skin->setHeight(decoH - 60 * u);
        addChild(skin);
        skinX = skin->x();
        skinY = skin->y();
        skinW = skin->width();
    }
    // The text is inset 20 units from each side of the skin: at a scale of 1, a skin 560 wide
    // gives a field 520 wide.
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
