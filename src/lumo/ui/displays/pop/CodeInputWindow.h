#pragma once

#include <string>

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::pop {

// What the gift-code and the invitation-code dialogs share: a prompt, an entry of letters and
// digits, ok and close. A code of 1 to MAX_LENGTH characters goes to send().
class CodeInputWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* RESTRICT = "[A-Za-z0-9]";
    static constexpr int32_t MAX_LENGTH = 64;

    // The entry's text as the editor keeps it while typing: only ASCII letters and digits
    // (a pasted character outside them is dropped).
    static std::string restricted(const std::string& text);
    static runtime::Ref<toolkit::controls::TextInput> getTextInput(const runtime::Ref<engine::textures::TextureAtlas>& atlas);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<toolkit::controls::TextInput>& input() const { return _inputTxt; }
    const Handle<components::VQButton>& okButton() const { return _buyBtn; }
    const Handle<components::VQButton>& exitButton() const { return _exitBtn; }
    const Handle<engine::text::TextField>& label() const { return _label; }

protected:
    struct Texts {
        const char* title;
        const char* prompt;
        double promptWidth;
        double promptY;
        const char* empty;
        const char* tooLong;
    };

    CodeInputWindow() : SmallPopupWindow(true) {}
    virtual Texts texts() const = 0;
    // Sends a checked code; false leaves the dialog open.
    virtual bool send(const std::string& code) = 0;
    // Whether ok may send now.
    virtual bool ready() const { return true; }

    void configUI() override;
    virtual void onOk();

    Handle<engine::text::TextField> _label;
    Handle<toolkit::controls::TextInput> _inputTxt;
    Handle<components::VQButton> _buyBtn;
    Handle<components::VQButton> _exitBtn;

private:
    static const components::layout::Row<CodeInputWindow> kLayout[];
};

}
