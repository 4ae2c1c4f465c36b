/*
 * Runs a dialog that takes a typed code, checks it and hands it to the subclass. The subclass
 * gives its wording and prompt measures through texts(), which both the layout and configUI read,
 * and does the sending in send(). onOk filters the entry, checks its length, asks ready() and then
 * sends; the dialog closes only if send() returns true.
 */
#include "lumo/ui/displays/pop/CodeInputWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

// Works byte by byte: the bytes of a multi-byte UTF-8 character lie outside the three ASCII
// ranges, so such a character vanishes whole. "ab-12中" gives "ab12", and text with no letter or
// digit gives an empty string.
std::string CodeInputWindow::restricted(const std::string& text)
{
    std::string kept;
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            kept += c;
    }
    return kept;
}

runtime::Ref<toolkit::controls::TextInput> CodeInputWindow::getTextInput(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    double u = Constants::uiScale();
    auto skin = components::layout::image(atlas, "input_skin");
    auto input = runtime::make<toolkit::controls::TextInput>();
    // Without the skin the input keeps its own size. With it, the skin is scaled and widened
    // first, because the input copies the resulting width and height.
    if (skin) {
        skin->setScaleY(u);
        skin->setWidth(450 * u);
        input->setBackgroundSkin(skin);
        input->setWidth(skin->width());
        input->setHeight(skin->height());
    }
    input->setPaddingBottom(4 * u);
    input->setPaddingLeft(20 * u);
    auto& properties = input->textEditorProperties();
    properties->setProperty("fontFamily", "Verdana");
    properties->setProperty("restrict", RESTRICT);
    properties->setProperty("fontSize", fonts::FontSize::H2());
    properties->setProperty("color", 0x442E13);
    properties->setProperty("editable", true);
    return input;
}

namespace {

using namespace components::layout::vocabulary;

}

// "exit" takes its top from "ok". With a frame 600 wide and a unit of 1, ok starts at 300 + 40 =
// 340 and a 200-wide exit button at 300 - 200 - 40 = 60, which leaves 80 between them.
const components::layout::Row<CodeInputWindow> CodeInputWindow::kLayout[] = {
    // The entry starts 35 units under the prompt's 50-unit field: the line stands at the field's top.
    { .name = "label", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true, .vAlign = "top",
        .width = [](const Ctx& c) { return c.owner<CodeInputWindow>().texts().promptWidth * c.u; }, .height = 50, .x = 60,
        .y = [](const Ctx& c) { return c.owner<CodeInputWindow>().texts().promptY * c.u; }, .bind = to<&CodeInputWindow::_label> },
    { .name = "input", .kind = Kind::Custom, .x = 70, .y = 130, .bind = to<&CodeInputWindow::_inputTxt>,
        .make = [](CodeInputWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return getTextInput(w._atlas); } },
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = places::rightOfMiddle<places::frameWidth<CodeInputWindow>>,
        .y = fromBottom(60, owner),
        .tap = &CodeInputWindow::onOk, .bind = to<&CodeInputWindow::_buyBtn> },
    { .name = "exit", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down",
        .x = places::leftOfMiddle<places::frameWidth<CodeInputWindow>>,
        .y = alignTop("ok"), .tap = &CodeInputWindow::closeWindow, .bind = to<&CodeInputWindow::_exitBtn> },
};

void CodeInputWindow::configUI()
{
    SmallPopupWindow::configUI();
    Texts look = texts();
    setTitle(look.title);
    components::layout::build(*this, kLayout);
    // The prompt is set after the build because the build is what fills _label.
    if (_label)
        _label->setText(look.prompt);
}

void CodeInputWindow::onOk()
{
    // Holds the window through closeWindow, which may drop the last other reference to it.
    auto self = selfRef();
    // The entry is filtered again here, so the tests below count the characters that would really
    // be sent: 70 typed characters with 10 dashes among them count as 60 and pass.
    std::string code = restricted(_inputTxt ? _inputTxt->text() : std::string());
    Texts look = texts();
    auto& hub = game::handlers::GameHandle::getInstance();
    if (code.empty()) {
        hub->addSystemNotice(look.empty);
        return;
    }
    // A code of exactly MAX_LENGTH characters passes; 65 is the first length refused. The dialog
    // stays open after either notice, so the entry can be corrected.
    if (code.size() > static_cast<size_t>(MAX_LENGTH)) {
        hub->addSystemNotice(look.tooLong);
        return;
    }
    // Asked after the code itself has passed, so a bad code gets its notice even while sending is
    // not possible.
    if (!ready())
        return;
    if (send(code))
        closeWindow();
}


}
