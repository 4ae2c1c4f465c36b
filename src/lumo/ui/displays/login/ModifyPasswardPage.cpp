#include "lumo/ui/displays/login/ModifyPasswardPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr FieldStyle kModifyField { .width = 340, .height = 60, .paddingBottom = 5, .color = kRed };
constexpr LabelStyle kModifyLabel { 60, 0x442E13, true };
constexpr ButtonStyle kModifyButton {};

}

void ModifyPasswardPage::initUI()
{
    UIWindow::initUI();
    const double w = Constants::StageWidth();
    const double u = Constants::uiScale();
    auto atlas = this->atlas();
    addChild(FormFactory::coverImage(atlas, "bg"));

    auto titleSkin = FormFactory::scaledImage(atlas, "titleSkin");
    titleSkin->setX((w - titleSkin->width()) / 2);
    titleSkin->setY(23 * u);
    addChild(titleSkin);
    auto title = FormFactory::scaledImage(atlas, "text_xiugai");
    title->setX(titleSkin->x() + (titleSkin->width() - title->width()) / 2);
    title->setY(titleSkin->y() + (titleSkin->height() - title->height()) / 2);
    addChild(title);

    _btn = FormFactory::button(kModifyButton, atlas, "btn_upSkin", "btn_downSkin");
    _btn->setX(titleSkin->x() + 0.1 * titleSkin->width());
    _btn->setY(titleSkin->y() + (titleSkin->height() - _btn->height()) / 2);
    onTriggered(*_btn, [] { swapTo("0108"); });
    addChild(_btn);

    auto panel = FormFactory::scaledImage(atlas, "bg2");
    panel->setX((w - panel->width()) / 2);
    panel->setY(titleSkin->y() + titleSkin->height() + 32 * u);
    addChild(panel);
    auto header = FormFactory::scaledImage(atlas, "text_create");
    header->setY(panel->y() + 20 * u);
    header->setX((panel->width() - header->width()) / 2);
    addChild(header);

    const double base = header->y() + header->height();
    const char* texts[] = { "账号", "旧密码", "新密码", "确认新密码" };
    const double rows[] = { 40, 125, 210, 295 };
    runtime::Ref<toolkit::controls::TextInput>* inputs[] = { nullptr, &_oldPWInput, &_newPWInput, &_checkPWInput };
    for (size_t i = 0; i < 4; ++i) {
        auto label = FormFactory::textField(kModifyLabel, 200 * u, texts[i]);
        label->setX(panel->x() + 40 * u);
        label->setY(base + rows[i] * u);
        addChild(label);
        runtime::Ref<engine::display::DisplayObject> value;
        if (i == 0) {
            _mailInput = FormFactory::textField(kModifyLabel, 340 * u, FormFactory::storedAccount());
            _mailInput->setColor(kBlack);
            value = _mailInput;
        } else {
            value = *inputs[i] = FormFactory::textInput(kModifyField);
        }
        value->setX(label->x() + label->width());
        value->setY(label->y());
        addChild(value);
        auto underline = FormFactory::scaledImage(atlas, "underline");
        underline->setX(value->x() - 10 * u);
        underline->setY(value->y() + value->height() - 12 * u);
        addChild(underline);
    }

    _submit = FormFactory::button(kModifyButton, atlas, "btn3_upSkin", "btn3_downSkin", "tijiao_up", "tijiao_down");
    _submit->setX((w - _submit->width()) / 2);
    _submit->setY(panel->y() + panel->height() - _submit->height() - 16 * u);
    onTriggered(*_submit, [this] { submitHandler(); });
    addChild(_submit);

    for (auto* input : { &_oldPWInput, &_newPWInput, &_checkPWInput }) {
        auto& field = **input;
        FormFactory::setEditor(field, "returnKeyLabel", runtime::Value(input == &_checkPWInput ? "done" : "next"));
        FormFactory::setEditor(field, "softKeyboardType", runtime::Value("email"));
        // The old password is whatever the account signs in with, as the login field takes it;
        // only a new one follows the letters-and-digits rule.
        if (input != &_oldPWInput)
            FormFactory::setEditor(field, "restrict", runtime::Value(FormFactory::PASSWORD_CHARS));
        _placeholders.add({ *input, defaultName, true, kBlack, kRed });
        _placeholders.showPlaceholder(field);
    }
    chainFields({ _oldPWInput, _newPWInput, _checkPWInput }, [] { FormFactory::closeKeyboard(); });
}

bool ModifyPasswardPage::validateInput()
{
    const std::string newPassword = valueOf(_newPWInput);
    const std::string again = valueOf(_checkPWInput);
    return passes({
        { valueOf(_oldPWInput).empty(), "请输入您的旧密码" },
        { newPassword.empty(), "请输入您的新密码" },
        { again.empty(), "请确认您的密码" },
        { newPassword != again, "两次输入的密码不匹配" },
    });
}

void ModifyPasswardPage::submitHandler()
{
    if (!validateInput())
        return;
    // The game client keeps the new password only until the reply and stores it once the change
    // succeeded.
    game::GameClient::inst().requestChangePass(_mailInput->text(), _oldPWInput->text(), _newPWInput->text());
}


}
