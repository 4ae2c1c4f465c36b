/*
 * Lays out and runs a popup with one text input, a send button and a close button, leaving the
 * sending itself to the subclass's send(). The Look given at construction sets the texts, the
 * limit and whether closing or sending comes first; it is held by reference and must outlive the
 * window. The prompt sits in the input as ordinary text, so the focus handlers swap it out and in,
 * and typed() tells it from the player's words.
 */
#include "lumo/ui/displays/chat/MessageInputWindow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TextArea.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "runtime/display/Stage.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toplevel/AppConfig.h"

namespace lumo::ui::displays::chat {

using namespace components::layout::vocabulary;

namespace {

MessageInputWindow& self(const Ctx& c) { return c.owner<MessageInputWindow>(); }
// The frame decoration, placed by the base before the content is built.
engine::display::DisplayObject& decorationOf(const Ctx& c) { return self(c).decoration(); }

}

// Rows stand after the rows they measure: input after bg, close after send. In a frame 600 units
// wide, bg is scaled to 540 and starts 30 in; the input, 50 inside bg on each side, is 440 wide.
const components::layout::Row<MessageInputWindow> MessageInputWindow::kLayout[] = {
    { .name = "title", .atlas = "ui_messege", .region = "title",
        .x = wholeCentredIn(owner), .y = r(20),
        .when = [](const Ctx& c) { return self(c).look().title == nullptr; }, .bind = to<&MessageInputWindow::_titleImage> },
    { .name = "bg", .atlas = "ui_messege", .region = "bg",
        .scale = [](const Ctx& c) { return (decorationOf(c).width() - 60 * c.u) / c.unscaledWidth(); },
        .x = [](const Ctx& c) { return decorationOf(c).x() + 30 * c.u; },
        .y = [](const Ctx& c) { return decorationOf(c).y() + 30 * c.u; }, .bind = to<&MessageInputWindow::_inputBg> },
    { .name = "input", .kind = Kind::Custom,
        .width = widthOf("bg", -100),
        .height = heightOf("bg", -100),
        .x = alignLeft("bg", 50), .y = alignTop("bg", 50),
        .bind = to<&MessageInputWindow::_textArea>,
        .make = [](MessageInputWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto input = runtime::make<components::TextArea>();
            auto& editor = input->textEditorProperties();
            editor->setProperty("fontSize", fonts::FontSize::NORMAL());
            editor->setProperty("fontFamily", "Verdana");
            editor->setProperty("color", 0x333333);
            editor->setProperty("editable", true);
            editor->setProperty("maxChars", w.look().limit);
            input->setText(w.look().prompt);
            return input;
        } },
    { .name = "send", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_send", .downIcon = "text_send_down",
        .x = middleOf(owner, 40),
        .y = [](const Ctx& c) { return decorationOf(c).y() + decorationOf(c).height() - c.it().height() - 60 * c.u; },
        .tap = &MessageInputWindow::touchSendBtnHandler, .bind = to<&MessageInputWindow::_sendBtn> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = leftOfMiddle(owner, 40),
        .y = alignTop("send"),
        .tap = &MessageInputWindow::touchCloseBtnHandler, .bind = to<&MessageInputWindow::_guanbiBtn> },
};

MessageInputWindow::MessageInputWindow(const Look& look) : VQPopupWindow(true, 0), _look(look) {}

engine::display::DisplayObject& MessageInputWindow::decoration()
{
    if (_huaWen)
        return *_huaWen;
    return *this;
}

void MessageInputWindow::initialize()
{
    // The title and bg rows take their pictures from this atlas, so it is added before the base
    // initializes.
    addAtlas("ui_messege");
    VQPopupWindow::initialize();
}

void MessageInputWindow::configUI()
{
    // The base comes first: the rows read the position and size of the decoration it places.
    VQPopupWindow::configUI();
    if (_look.title)
        setTitle(_look.title);
    components::layout::build(*this, kLayout);
    if (!_textArea)
        return;
    auto& input = *_textArea;
    if (AppConfig::isIOS) {
        // Later touches come here too, but focusInHandler clears the input only while it holds the
        // prompt. With no focus-out listener on this branch an emptied input stays empty, which
        // typed() treats like the prompt.
        bag().listen(input, engine::events::TouchEvent::TOUCH, runtime::Listener::fn(this, [this] { focusInHandler(); }));
    } else {
        bag().listen(input, toolkit::core::ToolkitEventType::FOCUS_IN, runtime::Listener::fn(this, [this] { focusInHandler(); }));
        bag().listen(input, toolkit::core::ToolkitEventType::FOCUS_OUT, runtime::Listener::fn(this, [this] { focusOutHandler(); }));
    }
    if (_look.returnKey)
        bag().listen(input, toolkit::core::ToolkitEventType::ENTER, runtime::Listener::fn(this, [this] { enterHandler(); }));
}

std::string MessageInputWindow::typed() const
{
    if (!_textArea)
        return {};
    std::string text = _textArea->text();
    // The comparison is exact: a player who types the prompt word for word has typed nothing,
    // while a single space counts as text and is sent.
    return text == _look.prompt ? std::string() : text;
}

void MessageInputWindow::touchSendBtnHandler()
{
    std::string text = typed();
    if (text.empty())
        return;
    // Closing may drop the last other reference to the window. This one keeps it alive until the
    // handler returns, which the closeFirst branch needs to call send() afterwards.
    auto keep = selfRef();
    if (_look.closeFirst) {
        closeWindow();
        send(text);
    } else {
        send(text);
        closeWindow();
    }
}

void MessageInputWindow::touchCloseBtnHandler() { closeWindow(); }

void MessageInputWindow::focusInHandler()
{
    if (_textArea && _textArea->text() == _look.prompt)
        _textArea->setText("");
}

void MessageInputWindow::focusOutHandler()
{
    if (_textArea && _textArea->text().empty())
        _textArea->setText(_look.prompt);
}

// The return key only closes the keyboard: nothing is sent.
void MessageInputWindow::enterHandler()
{
    // The typed text stays in the input and still needs the send button. Without a stage or a
    // focused object there is nothing to let go.
    auto stage = runtime::display::Stage::current();
    if (stage && stage->focus())
        stage->setFocus(nullptr);
}

}
