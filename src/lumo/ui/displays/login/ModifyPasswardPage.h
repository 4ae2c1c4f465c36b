#pragma once

#include "lumo/ui/displays/login/AccountFormPage.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::login {

// The own account's password change (page code "0001"): the old password, the new one twice,
// checked and sent through the game client, which opens the settings page when the change
// succeeded. The return button always leads to the settings page.
class ModifyPasswardPage : public AccountFormPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::ModifyPasswardPage";
    const std::string defaultName = "必填";

    std::string className() const override { return NAME; }
    void initUI() override;
    virtual bool validateInput();

    const runtime::Ref<components::VQButton>& returnButton() const { return _btn; }
    const runtime::Ref<components::VQButton>& submitButton() const { return _submit; }
    const runtime::Ref<engine::text::TextField>& accountText() const { return _mailInput; }
    const runtime::Ref<toolkit::controls::TextInput>& oldPWInput() const { return _oldPWInput; }
    const runtime::Ref<toolkit::controls::TextInput>& newPWInput() const { return _newPWInput; }
    const runtime::Ref<toolkit::controls::TextInput>& checkPWInput() const { return _checkPWInput; }

private:
    void submitHandler();

    runtime::Ref<components::VQButton> _btn;
    runtime::Ref<engine::text::TextField> _mailInput;
    runtime::Ref<toolkit::controls::TextInput> _oldPWInput;
    runtime::Ref<toolkit::controls::TextInput> _newPWInput;
    runtime::Ref<toolkit::controls::TextInput> _checkPWInput;
    runtime::Ref<components::VQButton> _submit;
};

}
