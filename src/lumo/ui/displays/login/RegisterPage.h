#pragma once

#include "lumo/ui/displays/login/AccountFormPage.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::login {

// The stand-alone registration page (page code "0002"): account, password, confirmation and
// mobile number. Its register button checks the form and registers through the account service;
// an accepted account is stored and the login page opens with it filled in. Its top button leads
// back to the account login page.
class RegisterPage : public AccountFormPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::RegisterPage";
    const std::string defaultName = "必填";

    std::string className() const override { return NAME; }
    void initUI() override;

    const runtime::Ref<components::VQButton>& topButton() const { return _btn; }
    const runtime::Ref<components::VQButton>& submitButton() const { return _submit; }
    const runtime::Ref<toolkit::controls::TextInput>& mailInput() const { return _mailInput; }
    const runtime::Ref<toolkit::controls::TextInput>& oldPWInput() const { return _oldPWInput; }
    const runtime::Ref<toolkit::controls::TextInput>& newPWInput() const { return _newPWInput; }
    const runtime::Ref<toolkit::controls::TextInput>& phoneInput() const { return _phoneInput; }

    // The form's rules in order; the first that fails shows its notice.
    bool validateInput();
    void submitHandler();

private:
    runtime::Ref<components::VQButton> _btn;
    runtime::Ref<toolkit::controls::TextInput> _mailInput;
    runtime::Ref<toolkit::controls::TextInput> _oldPWInput;
    runtime::Ref<toolkit::controls::TextInput> _newPWInput;
    runtime::Ref<toolkit::controls::TextInput> _phoneInput;
    runtime::Ref<components::VQButton> _submit;
};

}
