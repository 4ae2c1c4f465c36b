#pragma once

#include "lumo/ui/displays/login/AccountFormPage.h"
#include "engine/Forward.h"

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

    const Handle<components::VQButton>& topButton() const { return _btn; }
    const Handle<components::VQButton>& submitButton() const { return _submit; }
    const Handle<toolkit::controls::TextInput>& mailInput() const { return _mailInput; }
    const Handle<toolkit::controls::TextInput>& oldPWInput() const { return _oldPWInput; }
    const Handle<toolkit::controls::TextInput>& newPWInput() const { return _newPWInput; }
    const Handle<toolkit::controls::TextInput>& phoneInput() const { return _phoneInput; }

    // The form's rules in order; the first that fails shows its notice.
    bool validateInput();
    void submitHandler();

private:
    static const components::layout::Row<RegisterPage> kLayout[];
    void onTop();

    Handle<components::VQButton> _btn;
    Handle<toolkit::controls::TextInput> _mailInput;
    Handle<toolkit::controls::TextInput> _oldPWInput;
    Handle<toolkit::controls::TextInput> _newPWInput;
    Handle<toolkit::controls::TextInput> _phoneInput;
    Handle<components::VQButton> _submit;
};

}
