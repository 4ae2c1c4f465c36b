#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chat {

// What the chat line window and the leave-a-message window share: an input that starts with a
// prompt (cleared on focus, or on the first touch where the platform has no focus events, and
// counting as nothing typed), send and close buttons under it. The text goes as typed.
class MessageInputWindow : public components::VQPopupWindow {
public:
    // What tells the two windows apart, one row each.
    struct Look {
        const char* title;    // the title line's text; null for the title picture
        const char* prompt;
        int32_t limit;        // characters the editor takes, in UTF-16 units
        bool returnKey;       // the return key lets go of the focus
        bool closeFirst;      // the window closes before it sends
    };

    const Look& look() const { return _look; }
    // What the player wrote: the empty text while the prompt shows.
    std::string typed() const;

    void touchSendBtnHandler();
    void touchCloseBtnHandler();
    void focusInHandler();
    void focusOutHandler();
    void enterHandler();

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::TextArea>& textArea() const { return _textArea; }
    const Handle<components::VQButton>& sendButton() const { return _sendBtn; }
    const Handle<components::VQButton>& closeWindowButton() const { return _guanbiBtn; }
    const Handle<engine::display::Image>& titleImage() const { return _titleImage; }
    // The frame decoration the content is placed in (the window itself without one).
    engine::display::DisplayObject& decoration();

protected:
    explicit MessageInputWindow(const Look& look);

    void initialize() override;
    void configUI() override;
    // Sends a text the player wrote.
    virtual void send(const std::string& text) = 0;

private:
    static const components::layout::Row<MessageInputWindow> kLayout[];

    const Look& _look;
    Handle<engine::display::Image> _titleImage;
    Handle<engine::display::Image> _inputBg;
    Handle<components::TextArea> _textArea;
    Handle<components::VQButton> _sendBtn;
    Handle<components::VQButton> _guanbiBtn;
};

}
