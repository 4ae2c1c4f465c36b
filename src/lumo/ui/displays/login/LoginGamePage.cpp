#include "lumo/ui/displays/login/LoginGamePage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

constexpr FieldStyle kGameField { .width = 400, .height = 60, .paddingBottom = 5, .color = 0x000000 };
constexpr LabelStyle kGameLabel { 70, 0xB86409, true };
constexpr ButtonStyle kGameButton { .skinScale = 2 };

}

void LoginGamePage::initUI()
{
    UIWindow::initUI();
    const double w = Constants::StageWidth();
    const double h = Constants::StageHeight;
    const double u = Constants::uiScale();
    auto atlas = this->atlas();
    auto titleSkin = addTitle("text_denglu");
    auto titleImg = FormFactory::scaledImage(atlas, "titleImg");
    titleImg->setX((w - titleImg->width()) / 2);
    titleImg->setY(titleSkin->y() + titleSkin->height() + 20 * u);
    addChild(titleImg);

    _loginField = FormFactory::button(kGameButton, atlas, "btn1_upSkin", "btn1_downSkin", "denglu_up", "denglu_down");
    _cancelField = FormFactory::button(kGameButton, atlas, "btn2_upSKin", "btn2_downSKin", "cancel_up", "cancel_down");
    _createField = FormFactory::button(kGameButton, atlas, "btn1_upSkin", "btn1_downSkin", "chuangjian_up", "chuangjian_down");
    _modifyField = FormFactory::button(kGameButton, atlas, "btn2_upSKin", "btn2_downSKin", "xiugai_up", "xiugai_down");
    for (auto* button : { &_createField, &_modifyField }) {
        (*button)->setHorizontalAlign("left");
        (*button)->setPaddingLeft(30 * Constants::RationScreenWidth);
    }

    auto panel = FormFactory::scaledImage(atlas, "contentSkin1", 2);
    panel->setX((w - panel->width()) / 2);
    const double top = titleImg->y() + titleImg->height();
    const double buttonHeight = _loginField->height();
    panel->setY(top + (h - top - 6 * buttonHeight - 80 * u) / 2 - 20 * u);
    addChild(panel);
    for (auto* button : { &_loginField, &_cancelField, &_createField, &_modifyField })
        (*button)->setX(panel->x());
    _loginField->setY(panel->y() + panel->height() + 40 * u);
    _cancelField->setY(_loginField->y() + _loginField->height());
    _createField->setY(_cancelField->y() + _cancelField->height() + 40 * u);
    _modifyField->setY(_createField->y() + _createField->height());

    const char* texts[] = { "账号", "密码" };
    const double rows[] = { 20, 115 };
    runtime::Ref<toolkit::controls::TextInput>* inputs[] = { &_nameInput, &_passwardInput };
    for (size_t i = 0; i < 2; ++i) {
        auto label = FormFactory::textField(kGameLabel, 100 * u, texts[i]);
        label->setX(panel->x() + 30 * u);
        label->setY(panel->y() + rows[i] * u);
        addChild(label);
        auto& input = *inputs[i] = FormFactory::textInput(kGameField);
        input->setX(label->x() + label->width());
        input->setY(label->y());
        addChild(input);
    }
    FormFactory::setEditor(*_nameInput, "returnKeyLabel", runtime::Value("next"));
    FormFactory::setEditor(*_nameInput, "softKeyboardType", runtime::Value("default"));
    FormFactory::setEditor(*_passwardInput, "returnKeyLabel", runtime::Value("done"));
    FormFactory::setEditor(*_passwardInput, "softKeyboardType", runtime::Value("email"));
    _placeholders.add({ .input = _nameInput, .placeholder = defaultName });
    _placeholders.add({ .input = _passwardInput, .placeholder = defaultPassword, .masked = true });
    chainFields({ _nameInput, _passwardInput }, [] {});

    for (auto* button : { &_loginField, &_cancelField, &_createField, &_modifyField })
        addChild(*button);
    onTriggered(*_loginField, [this] { onLoginHandler(); });
    onTriggered(*_cancelField, [] { swapTo("00"); });
    onTriggered(*_createField, [] { swapTo("0002"); });
    onTriggered(*_modifyField, [] { swapTo("0001"); });
    fillFields();
}

void LoginGamePage::fillFields()
{
    std::string account = FormFactory::storedAccount();
    _nameInput->setText(account.empty() ? defaultName : account);
    std::string password = FormFactory::storedPassword();
    if (password.empty()) {
        _placeholders.showPlaceholder(*_passwardInput);
        return;
    }
    _placeholders.setTextLater(password, *_passwardInput);
    _placeholders.setMasked(*_passwardInput, true);
}

bool LoginGamePage::validateInput()
{
    if (valueOf(_nameInput).empty()) {
        notice("请输入您的用户名");
        return false;
    }
    if (valueOf(_passwardInput).empty()) {
        notice("请输入您的密码");
        return false;
    }
    return true;
}

void LoginGamePage::onLoginHandler()
{
    if (!validateInput())
        return;
    FormFactory::storeAccount(_nameInput->text());
    FormFactory::storePassword(_passwardInput->text());
    swapTo("00");
}


}
