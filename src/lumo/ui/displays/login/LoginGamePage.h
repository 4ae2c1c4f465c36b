#pragma once

#include "lumo/ui/displays/login/AccountFormPage.h"

namespace lumo::ui::displays::login {

// The own account's form (page code "0003"): the account and password are checked, kept on the
// device (the password in the secure store only) and the login page "00" logs in with them.
// Nothing is sent from here.
class LoginGamePage : public AccountFormPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::LoginGamePage";
    const std::string defaultName = "点击输入用户名";
    const std::string defaultPassword = "点击输入密码";

    std::string className() const override { return NAME; }
    void initUI() override;
    virtual bool validateInput();

    const runtime::Ref<toolkit::controls::TextInput>& nameInput() const { return _nameInput; }
    const runtime::Ref<toolkit::controls::TextInput>& passwordInput() const { return _passwardInput; }
    const runtime::Ref<components::VQButton>& loginButton() const { return _loginField; }
    const runtime::Ref<components::VQButton>& cancelButton() const { return _cancelField; }
    const runtime::Ref<components::VQButton>& createButton() const { return _createField; }
    const runtime::Ref<components::VQButton>& modifyButton() const { return _modifyField; }

private:
    void fillFields();
    void onLoginHandler();

    runtime::Ref<toolkit::controls::TextInput> _nameInput;
    runtime::Ref<toolkit::controls::TextInput> _passwardInput;
    runtime::Ref<components::VQButton> _loginField;
    runtime::Ref<components::VQButton> _cancelField;
    runtime::Ref<components::VQButton> _createField;
    runtime::Ref<components::VQButton> _modifyField;
};

}
