#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/login/AccountFormPage.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::login {

// The own account's password change (page code "0001"): the old password, the new one twice,
// checked and sent through the game client, which opens the settings page when the change
// succeeded. The return button always leads to the settings page.
class ModifyPasswardPage : public PasswordFormPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::ModifyPasswardPage";
    std::string className() const override { return NAME; }
    void initUI() override;
    virtual bool validateInput();

    const Handle<components::VQButton>& returnButton() const { return _btn; }
    const Handle<engine::text::TextField>& accountText() const { return _mailInput; }
    const Handle<toolkit::controls::TextInput>& checkPWInput() const { return _checkPWInput; }

private:
    static const components::layout::Row<ModifyPasswardPage> kLayout[];
    void submitHandler();
    void onReturn();

    Handle<engine::text::TextField> _mailInput;
    Handle<toolkit::controls::TextInput> _checkPWInput;
};

}
