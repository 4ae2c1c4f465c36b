#include "lumo/ui/displays/pop/CodeInputWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

std::string CodeInputWindow::restricted(const std::string& text)
{
    std::string kept;
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            kept += c;
    }
    return kept;
}

runtime::Ref<toolkit::controls::TextInput> CodeInputWindow::getTextInput(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    double u = Constants::uiScale();
    auto skin = parts::image("input_skin", atlas);
    auto input = runtime::make<toolkit::controls::TextInput>();
    if (skin) {
        skin->setScaleY(u);
        skin->setWidth(450 * u);
        input->setBackgroundSkin(skin);
        input->setWidth(skin->width());
        input->setHeight(skin->height());
    }
    input->setPaddingBottom(4 * u);
    input->setPaddingLeft(20 * u);
    auto& properties = input->textEditorProperties();
    properties->setProperty("fontFamily", "Verdana");
    properties->setProperty("restrict", RESTRICT);
    properties->setProperty("fontSize", fonts::FontSize::H2());
    properties->setProperty("color", 0x442E13);
    properties->setProperty("editable", true);
    return input;
}

void CodeInputWindow::configUI()
{
    SmallPopupWindow::configUI();
    double u = Constants::uiScale();
    Texts look = texts();
    setTitle(look.title);
    _label = parts::text(parts::toInt(look.promptWidth * u), parts::toInt(50 * u), look.prompt, fonts::FontSize::NORMAL(), 0xFFFFFE, true);
    _label->setX(60 * u);
    _label->setTouchable(false);
    _label->setY(look.promptY * u);
    addChild(_label);
    _inputTxt = getTextInput(_atlas);
    _inputTxt->setX(70 * u);
    _inputTxt->setY(130 * u);
    addChild(_inputTxt);
    _buyBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _buyBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &CodeInputWindow::onTrigger));
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &CodeInputWindow::onTrigger));
    double bgWidth = _bg ? _bg->width() : width();
    double bgHeight = _bg ? _bg->height() : height();
    _buyBtn->setY(bgHeight - _buyBtn->height() - 60 * u);
    _exitBtn->setX(bgWidth * 0.5 - _exitBtn->width() - 40 * u);
    _exitBtn->setY(_buyBtn->y());
    _buyBtn->setX(bgWidth * 0.5 + 40 * u);
}

void CodeInputWindow::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    if (!_buyBtn || event.currentTarget() != _buyBtn.get()) {
        closeWindow();
        return;
    }
    std::string code = restricted(_inputTxt ? _inputTxt->text() : std::string());
    Texts look = texts();
    auto& hub = game::handlers::GameHandle::getInstance();
    if (code.empty()) {
        hub->addSystemNotice(look.empty);
        return;
    }
    if (code.size() > static_cast<size_t>(MAX_LENGTH)) {
        hub->addSystemNotice(look.tooLong);
        return;
    }
    if (!ready())
        return;
    if (send(code))
        closeWindow();
}

void CodeInputWindow::dispose()
{
    parts::drop(_label);
    parts::drop(_inputTxt);
    parts::drop(_buyBtn);
    parts::drop(_exitBtn);
    SmallPopupWindow::dispose();
}

}
