#include "lumo/ui/displays/login/RegisterPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "runtime/Bind.h"
#include "runtime/Strings.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

constexpr FieldStyle kRegisterField { .width = 340, .height = 60, .paddingBottom = 5, .color = 0x000000 };
constexpr LabelStyle kRegisterLabel { 60, 0xB86409, true };
constexpr ButtonStyle kRegisterButton {};
// The native editor's character class of the mobile number.
constexpr const char* kDigits = "0-9";
constexpr int32_t kPasswordMin = 6;
constexpr int32_t kPasswordMax = 16;

}

void RegisterPage::initUI()
{
    UIWindow::initUI();
    const double w = Constants::StageWidth();
    const double h = Constants::StageHeight;
    const double s = Constants::uiScale();
    auto atlas = this->atlas();
    auto titleSkin = addTitle("text_chuangjian");
    auto header = FormFactory::scaledImage(atlas, "text_create");
    header->setY(titleSkin->y() + titleSkin->height());
    addChild(header);

    _btn = FormFactory::button(kRegisterButton, atlas, "btn_upSkin", "btn_downSkin");
    _btn->setMx(100);
    _btn->setMy(20);
    onTriggered(*_btn, [] { swapTo("0003"); });
    addChild(_btn);

    auto panel = FormFactory::scaledImage(atlas, "contentSkin2", 2);
    panel->setX((w - panel->width()) / 2);
    header->setX(panel->x());
    panel->setY(header->y() + header->height() + 10 * s);
    addChildAt(panel, getChildIndex(header.get()));

    _submit = FormFactory::button(kRegisterButton, atlas, "btn3_upSkin", "btn3_downSkin", "zhuche_up", "zhuche_down");
    _submit->setX((w - _submit->width()) / 2);
    _submit->setY(h - _submit->height() - 70 * s);
    onTriggered(*_submit, [this] { submitHandler(); });
    addChild(_submit);

    const char* texts[] = { "账号", "密码", "确认密码", "手机号" };
    const double rows[] = { 20, 115, 205, 293 };
    runtime::Ref<toolkit::controls::TextInput>* inputs[] = { &_mailInput, &_oldPWInput, &_newPWInput, &_phoneInput };
    for (size_t i = 0; i < 4; ++i) {
        auto label = FormFactory::textField(kRegisterLabel, 180 * s, texts[i]);
        label->setX(panel->x() + 30 * s);
        label->setY(panel->y() + rows[i] * s);
        addChild(label);
        auto& input = *inputs[i] = FormFactory::textInput(kRegisterField);
        input->setX(label->x() + label->width());
        input->setY(label->y());
        addChild(input);
    }

    struct Editor {
        runtime::Ref<toolkit::controls::TextInput>& input;
        const char* restrict;
        const char* returnKey;
        const char* keyboard;
    } editors[] = {
        { _mailInput, nullptr, "next", "default" },
        { _oldPWInput, FormFactory::PASSWORD_CHARS, "next", "email" },
        { _newPWInput, FormFactory::PASSWORD_CHARS, "next", "email" },
        { _phoneInput, kDigits, "done", "number" },
    };
    for (auto& editor : editors) {
        if (editor.restrict)
            FormFactory::setEditor(*editor.input, "restrict", runtime::Value(editor.restrict));
        FormFactory::setEditor(*editor.input, "returnKeyLabel", runtime::Value(editor.returnKey));
        FormFactory::setEditor(*editor.input, "softKeyboardType", runtime::Value(editor.keyboard));
    }
    // The mobile number has no placeholder.
    _placeholders.add({ .input = _mailInput, .placeholder = defaultName });
    _placeholders.add({ .input = _oldPWInput, .placeholder = defaultName, .masked = true });
    _placeholders.add({ .input = _newPWInput, .placeholder = defaultName, .masked = true });
    for (auto* input : { &_mailInput, &_oldPWInput, &_newPWInput })
        (*input)->setText(defaultName);
    chainFields({ _mailInput, _oldPWInput, _newPWInput, _phoneInput });
}

bool RegisterPage::validateInput()
{
    const std::string account = valueOf(_mailInput);
    const std::string password = valueOf(_oldPWInput);
    const std::string again = valueOf(_newPWInput);
    const std::string mobile = _phoneInput->text();
    // Characters, as the player counts them.
    const int32_t length = runtime::str::length(password);
    return passes({
        { account.empty(), "请输入您的账号" },
        { password.empty(), "请输入您的密码" },
        { length < kPasswordMin, "密码长度不能小于6位" },
        { length > kPasswordMax, "密码长度不能超过16位" },
        { again.empty(), "请确认您的密码" },
        { again != password, "两次输入的密码不匹配" },
        { !mobile.empty() && !common::VQCommonUI::validateMobile(mobile), "您输入的手机号码有误" },
    });
}

void RegisterPage::submitHandler()
{
    if (!validateInput())
        return;
    // The account service's answer is the game client's to show; an accepted account is stored
    // there, and the login page fills its form with it.
    game::GameClient::inst().requestCreateAccount(valueOf(_mailInput), valueOf(_oldPWInput), _phoneInput->text(), "", "",
        runtime::bind(this, [] { swapTo("00"); }));
    common::Loading::showLoading(10, "");
}


}
