/*
 * Declares the popup in which the guild notice is typed and sent. configUI fills the handles for
 * the text field and the buttons and creates _hint on top of the field, updateDisplayList keeps
 * the buttons in place, and dispose lets go of _hint before the window. The public handlers are
 * the targets of the two buttons and of the enter event.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

class HintInput;

// The leader's notice editor: up to 35 characters, kept as the notice to show once the server
// agrees, then sent.
class FamilyModifyNoticePopWindow : public GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyModifyNoticePopWindow";
    static constexpr int32_t MAX_CHARS = 35;

    FamilyModifyNoticePopWindow();
    // Defined in the .cpp file because destroying _hint needs the complete HintInput, which is
    // only forward-declared here.
    ~FamilyModifyNoticePopWindow() override;
    std::string className() const override { return NAME; }

    const std::string defaultText;

    void touchSendBtnHandler();
    void touchCloseBtnHandler();
    void enterHandler();
    void dispose() override;

    const components::layout::Handle<components::TextArea>& textArea() const { return _textArea; }
    const components::layout::Handle<components::VQButton>& sendButton() const { return _sendBtn; }
    const components::layout::Handle<components::VQButton>& guanbiButton() const { return _guanbiBtn; }
    engine::display::Image* frame() const { return _huaWen.get(); }

protected:
    void configUI() override;
    void updateDisplayList() override;

private:
    static const components::layout::Row<FamilyModifyNoticePopWindow> kLayout[];
    static const components::layout::Row<FamilyModifyNoticePopWindow> kButtons[];
    static double buttonY(const components::layout::Ctx& c);

    // The button rows as built, kept so that updateDisplayList can arrange the same buttons again
    // instead of making new ones.
    components::layout::Built _buttons;

    components::layout::Handle<components::TextArea> _textArea;
    components::layout::Handle<components::VQButton> _sendBtn;
    components::layout::Handle<components::VQButton> _guanbiBtn;
    std::unique_ptr<HintInput> _hint;
};

}
