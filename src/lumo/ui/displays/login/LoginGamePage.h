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

    const Handle<toolkit::controls::TextInput>& nameInput() const { return _nameInput; }
    const Handle<toolkit::controls::TextInput>& passwordInput() const { return _passwardInput; }
    const Handle<components::VQButton>& loginButton() const { return _loginField; }
    const Handle<components::VQButton>& cancelButton() const { return _cancelField; }
    const Handle<components::VQButton>& createButton() const { return _createField; }
    const Handle<components::VQButton>& modifyButton() const { return _modifyField; }

private:
    void fillFields();
    void onLoginHandler();

    static const components::layout::Row<LoginGamePage> kLayout[];
    void onCancel();
    void onCreate();
    void onModify();

    Handle<toolkit::controls::TextInput> _nameInput;
    Handle<toolkit::controls::TextInput> _passwardInput;
    Handle<components::VQButton> _loginField;
    Handle<components::VQButton> _cancelField;
    Handle<components::VQButton> _createField;
    Handle<components::VQButton> _modifyField;
};

}
