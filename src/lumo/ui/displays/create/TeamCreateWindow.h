#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace toolkit::controls {
class TextInput;
}

namespace lumo::ui::displays::create {

// The crew naming window: in creation mode it proposes the server's random name and creates the
// crew with the chosen captain (no close button: a crew must be made); in rename mode it starts
// with the crew's name and renames it. The window stays, with what was typed, when the server
// refuses the name.
class TeamCreateWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.create::TeamCreateWindow";
    static constexpr int32_t MAX_CHARS = 20;

    explicit TeamCreateWindow(bool isRename = false);
    std::string className() const override { return NAME; }

    virtual void onRandName(const std::string& name);
    virtual bool validateName(const std::string& text);

    bool isRename() const { return _isRename; }
    const runtime::Ref<toolkit::controls::TextInput>& nameInput() const { return _input; }
    const runtime::Ref<toolkit::controls::TextInput>& codeInput() const { return _codeinput; }
    const runtime::Ref<components::VQButton>& randButton() const { return _randBtn; }
    const runtime::Ref<components::VQButton>& createBtn() const { return _createBtn; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void randHandler();
    virtual void createHandler();

private:
    bool _isRename;
    runtime::Ref<toolkit::controls::TextInput> _input;
    runtime::Ref<toolkit::controls::TextInput> _codeinput;
    runtime::Ref<components::VQButton> _randBtn;
    runtime::Ref<components::VQButton> _createBtn;
};

}
