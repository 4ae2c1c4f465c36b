#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "toolkit/Forward.h"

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
    const components::layout::Handle<toolkit::controls::TextInput>& nameInput() const { return _input; }
    const components::layout::Handle<toolkit::controls::TextInput>& codeInput() const { return _codeinput; }
    const components::layout::Handle<components::VQButton>& randButton() const { return _randBtn; }
    const components::layout::Handle<components::VQButton>& createBtn() const { return _createBtn; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void randHandler();
    virtual void createHandler();

private:
    static const components::layout::Row<TeamCreateWindow> kLayout[];
    static double fieldWidth(const components::layout::Ctx& c);
    bool _isRename;
    components::layout::Handle<toolkit::controls::TextInput> _input;
    components::layout::Handle<toolkit::controls::TextInput> _codeinput;
    components::layout::Handle<components::VQButton> _randBtn;
    components::layout::Handle<components::VQButton> _createBtn;
};

}
