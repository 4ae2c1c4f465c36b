#include "lumo/ui/displays/login/FormFactory.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/display/Stage.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;
using lumo::common::LocalParams;
using lumo::common::VQUtil;

runtime::Ref<toolkit::controls::TextInput> FormFactory::textInput(const FieldStyle& style,
    const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    const double rw = style.paddingByScreenRatio ? Constants::RationScreenWidth : u;
    const double rh = style.paddingByScreenRatio ? Constants::RationScreenHeight : u;
    auto input = runtime::make<toolkit::controls::TextInput>();
    if (style.skin && atlas) {
        auto skin = VQUtil::getImage(style.skin, runtime::Value(atlas));
        skin->setScale(u);
        input->setBackgroundSkin(skin);
        input->setWidth(skin->width());
        input->setHeight(skin->height());
    }
    if (style.width > 0) {
        input->setWidth(style.width * u);
        input->setHeight(style.height * u);
    }
    if (style.paddingTop)
        input->setPaddingTop(style.paddingTop * rh);
    if (style.paddingLeft)
        input->setPaddingLeft(style.paddingLeft * rw);
    if (style.paddingBottom)
        input->setPaddingBottom(style.paddingBottom * rh);
    setEditor(*input, "fontFamily", runtime::Value("Verdana"));
    setEditor(*input, "fontSize", runtime::Value(style.fontPc ? VQUtil::getFontDPI(style.fontPc) : fonts::FontSize::H2()));
    setEditor(*input, "color", runtime::Value(static_cast<double>(style.color)));
    setEditor(*input, "editable", runtime::Value(true));
    if (style.maxChars > 0)
        setEditor(*input, "maxChars", runtime::Value(style.maxChars));
    return input;
}

namespace {

runtime::Ref<engine::text::TextField> labelOf(const LabelStyle& style, double width, double height, const std::string& text,
    bool centreText)
{
    auto field = runtime::make<engine::text::TextField>(static_cast<int32_t>(width), static_cast<int32_t>(height), text,
        "Verdana", fonts::FontSize::H2(), style.color, style.bold);
    field->setHAlign(centreText ? "center" : "left");
    field->setVAlign("top");
    return field;
}

}

runtime::Ref<engine::text::TextField> FormFactory::textField(const LabelStyle& style, double width, const std::string& text,
    bool centreText)
{
    return labelOf(style, width, style.height * Constants::uiScale(), text, centreText);
}

runtime::Ref<engine::text::TextField> FormFactory::textFieldAtMost(const LabelStyle& style, double width,
    const std::string& text, double maxHeight)
{
    // A field lower than the insets gives an empty box, never a wrapped integer.
    const double height = std::min(style.height * Constants::uiScale(), maxHeight);
    return labelOf(style, width, height > 0 ? height : 0, text, false);
}

runtime::Ref<components::VQButton> FormFactory::button(const ButtonStyle& style,
    const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& upSkin, const std::string& downSkin,
    const std::string& upIcon, const std::string& downIcon)
{
    runtime::Value atlasValue(atlas);
    auto button = runtime::make<components::VQButton>();
    auto skin = [&](const std::string& name) {
        auto image = VQUtil::getImage(name, atlasValue);
        return image;
    };
    auto up = skin(upSkin);
    button->setDefaultSkin(up);
    runtime::Ref<engine::display::Image> down;
    if (!downSkin.empty()) {
        down = skin(downSkin);
        button->setDownSkin(down);
    }
    // The button sets its skins to the UI scale; a larger skin scale comes after.
    if (style.skinScale != 1) {
        up->setScale(style.skinScale * Constants::uiScale());
        if (down)
            down->setScale(style.skinScale * Constants::uiScale());
    }
    if (!upIcon.empty())
        button->setDefaultIcon(VQUtil::getImage(upIcon, atlasValue));
    if (!downIcon.empty())
        button->setDownIcon(VQUtil::getImage(downIcon, atlasValue));
    return button;
}

runtime::Ref<engine::display::Image> FormFactory::coverImage(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name)
{
    const double w = Constants::StageWidth();
    const double h = Constants::StageHeight;
    auto image = VQUtil::getImage(name, runtime::Value(atlas));
    image->setScale(std::max(w / image->width(), h / image->height()));
    image->setX(static_cast<int32_t>(w - image->width()) >> 1);
    image->setY(static_cast<int32_t>(h - image->height()) >> 1);
    return image;
}

runtime::Ref<engine::display::Image> FormFactory::scaledImage(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& name, double scale)
{
    auto image = VQUtil::getImage(name, runtime::Value(atlas));
    image->setScale(scale * Constants::uiScale());
    return image;
}

void FormFactory::closeKeyboard()
{
    if (auto* engine = engine::core::Engine::current(); engine && engine->nativeStage() && engine->nativeStage()->focus())
        engine->nativeStage()->setFocus(nullptr);
}

void FormFactory::setEditor(toolkit::controls::TextInput& input, const char* name, const runtime::Value& value)
{
    input.textEditorProperties()->setProperty(name, value);
}

std::string FormFactory::storedAccount()
{
    return LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT).value_or("");
}

std::string FormFactory::storedPassword()
{
    return LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD).value_or("");
}

void FormFactory::storeAccount(const std::string& account)
{
    LocalParams::getInstance().writeString(LocalParams::PARAM_ACCOUNT, account, true);
}

void FormFactory::storePassword(const std::string& password)
{
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, password, true);
}

}
