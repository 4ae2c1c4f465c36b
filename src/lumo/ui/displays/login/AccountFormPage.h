#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/login/FieldPlaceholders.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::login {

// What the own-account pages (account login, registration, password change) share: the
// "ui_register" atlas, the placeholders of their fields, the return key moving along the form
// and their buttons leading to other pages.
class AccountFormPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_register";

    AccountFormPage() : UIWindow(-1) {}
    void dispose() override;

    // The forms' element handles, which their accessors hand to tests and the end-to-end road.
    template <class T>
    using Handle = components::layout::Handle<T>;

    // The field's text, or "" while it shows its placeholder.
    std::string valueOf(const runtime::Ref<toolkit::controls::TextInput>& input) const;

protected:
    void initialize() override;
    runtime::Ref<engine::textures::TextureAtlas> atlas() { return getAtlas(ATLAS); }
    // The background over the whole stage, the title bar ("titleSkin") at the top left and the
    // title picture `text` centred on the page; the page's own table reads them as earlier rows.
    components::layout::Built buildTitle(const char* text);
    // "enter" in a field moves the focus to the next one; in the last one `onLast` runs.
    void chainFields(const std::vector<runtime::Ref<toolkit::controls::TextInput>>& fields,
        std::function<void()> onLast = nullptr);
    static void swapTo(const std::string& code);
    static void notice(const std::string& text);
    // A form's rules in order: the notice of the first that fails shows, and the form passes
    // when none fails.
    struct Rule {
        bool fails;
        const char* notice;
    };
    static bool passes(std::initializer_list<Rule> rules);
    FieldPlaceholders _placeholders { *this };

private:
    static const components::layout::Row<AccountFormPage> kTitle[];
    const char* _titleText = "";
};

// The registration and the password change: every field required, a button at the top back
// to the page they came from, two password fields and submit.
class PasswordFormPage : public AccountFormPage {
public:
    const std::string defaultName = "必填";

    const Handle<components::VQButton>& submitButton() const { return _submit; }
    const Handle<toolkit::controls::TextInput>& oldPWInput() const { return _oldPWInput; }
    const Handle<toolkit::controls::TextInput>& newPWInput() const { return _newPWInput; }

protected:
    Handle<components::VQButton> _btn;
    Handle<toolkit::controls::TextInput> _oldPWInput;
    Handle<toolkit::controls::TextInput> _newPWInput;
    Handle<components::VQButton> _submit;
};

}
