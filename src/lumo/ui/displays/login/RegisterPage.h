#pragma once

#include "lumo/ui/displays/login/AccountFormPage.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::login {

// The stand-alone registration page (page code "0002"): account, password, confirmation and
// mobile number. Its register button checks the form and registers through the account service;
// an accepted account is stored and the login page opens with it filled in. Its top button leads
// back to the account login page.
class RegisterPage : public PasswordFormPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::RegisterPage";
    std::string className() const override { return NAME; }
    void initUI() override;

    const Handle<components::VQButton>& topButton() const { return _btn; }
    const Handle<toolkit::controls::TextInput>& mailInput() const { return _mailInput; }
    const Handle<toolkit::controls::TextInput>& phoneInput() const { return _phoneInput; }

    // The form's rules in order; the first that fails shows its notice.
    bool validateInput();
    void submitHandler();

private:
    static const components::layout::Row<RegisterPage> kLayout[];
    void onTop();

    Handle<toolkit::controls::TextInput> _mailInput;
    Handle<toolkit::controls::TextInput> _phoneInput;
};

}
