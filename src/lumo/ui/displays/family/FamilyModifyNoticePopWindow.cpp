/*
 * Shows a popup with a text field, a send button and a close button, and passes the typed guild
 * notice to the server. configUI builds two tables: kLayout once, and kButtons, whose result is
 * kept so that updateDisplayList can place the buttons again. HintInput is set on the text field
 * and yields the typed text. Sending cuts that text to MAX_CHARS, stores it in the family data,
 * sends the request and closes the window without waiting for the answer.
 */
#include "lumo/ui/displays/family/FamilyModifyNoticePopWindow.h"

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TextArea.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "runtime/display/Stage.h"
#include "toolkit/core/PropertyProxy.h"
#include "toplevel/AppConfig.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;

// The object the background row measures against. Without a frame the object being placed stands
// in, so the expressions still have something to read. With u = 1, a frame 700 wide and a
// background 320 wide unscaled, the scale is (700 − 60) / 320 = 2, which leaves 30 on each side.
engine::display::DisplayObject& frameOf(const Ctx& c)
{
    auto* frame = c.owner<FamilyModifyNoticePopWindow>().frame();
    return frame ? static_cast<engine::display::DisplayObject&>(*frame) : c.it();
}

}

// Both buttons stand on one line, by the close button's height.
double FamilyModifyNoticePopWindow::buttonY(const Ctx& c)
{
    const auto& w = c.owner<FamilyModifyNoticePopWindow>();
    // Until the close button exists, the height of the button being placed is used instead. With u
    // = 1, a flourish at y 100 and 800 high, and a close button 90 high, both buttons stand at 100
    // + 800 − 90 − 60 = 750.
    const double closeHeight = w._guanbiBtn ? w._guanbiBtn->height() : c.it().height();
    return w._huaWen ? w._huaWen->y() + w._huaWen->height() - closeHeight - 60 * c.u : 0;
}

const components::layout::Row<FamilyModifyNoticePopWindow> FamilyModifyNoticePopWindow::kLayout[] = {
    { .name = "bg", .atlas = "ui_messege", .region = "bg",
        .scale = [](const Ctx& c) { return (frameOf(c).width() - 60 * c.u) / c.unscaledWidth(); },
        .x = [](const Ctx& c) { return frameOf(c).x() + 30 * c.u; }, .y = [](const Ctx& c) { return frameOf(c).y() + 30 * c.u; } },
    { .name = "input", .kind = Kind::Custom, .width = widthOf("bg", -100),
        .height = heightOf("bg", -100),
        .x = alignLeft("bg", 50), .y = alignTop("bg", 50),
        .bind = to<&FamilyModifyNoticePopWindow::_textArea>,
        .make = [](FamilyModifyNoticePopWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto area = runtime::make<components::TextArea>();
            auto& editor = area->textEditorProperties();
            editor->setProperty("fontSize", fonts::FontSize::NORMAL());
            editor->setProperty("fontFamily", "Verdana");
            editor->setProperty("color", 0x333333);
            editor->setProperty("editable", true);
            // The field's own limit. touchSendBtnHandler cuts to the same constant again, so the
            // two must stay in step.
            editor->setProperty("maxChars", FamilyModifyNoticePopWindow::MAX_CHARS);
            return area;
        } },
};

// Placed again whenever the frame is laid out: the buttons stand by its centre and flourish.
const components::layout::Row<FamilyModifyNoticePopWindow> FamilyModifyNoticePopWindow::kButtons[] = {
    { .name = "send", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .x = middleOf(owner, 40), .y = buttonY,
        .tap = &FamilyModifyNoticePopWindow::touchSendBtnHandler, .bind = to<&FamilyModifyNoticePopWindow::_sendBtn> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .x = leftOfMiddle(owner, 40),
        .y = buttonY, .tap = &FamilyModifyNoticePopWindow::touchCloseBtnHandler,
        .bind = to<&FamilyModifyNoticePopWindow::_guanbiBtn> },
};

FamilyModifyNoticePopWindow::FamilyModifyNoticePopWindow() : GuildPopup("ui_messege"), defaultText("输入联盟公告,最多35字") {}

FamilyModifyNoticePopWindow::~FamilyModifyNoticePopWindow() = default;

void FamilyModifyNoticePopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("修改联盟公告");
    components::layout::build(*this, kLayout);
    _buttons = components::layout::build(*this, kButtons);
    // HintInput needs a text field to work on. Without one _hint stays null, and
    // touchSendBtnHandler then treats the text as empty.
    if (!_textArea)
        return;
    _hint = std::make_unique<HintInput>(*_textArea, defaultText, MAX_CHARS, AppConfig::isIOS);
    if (!AppConfig::isIOS)
        _textArea->addEventListener("enter", runtime::listener(this, &FamilyModifyNoticePopWindow::enterHandler));
    // Places the buttons once more now that both exist: send stands before close in kButtons, and
    // buttonY wants the close button's height for both.
    updateDisplayList();
}

void FamilyModifyNoticePopWindow::updateDisplayList()
{
    VQPopupWindow::updateDisplayList();
    // Without the flourish buttonY gives 0, and arranging would move both buttons to the top.
    if (_huaWen)
        components::layout::arrange(*this, kButtons, _buttons);
}

void FamilyModifyNoticePopWindow::enterHandler()
{
    // Takes the focus off the text field. Nothing is sent and the window stays open.
    auto* engine = engine::core::Engine::current();
    if (engine && engine->nativeStage())
        engine->nativeStage()->setFocus(nullptr);
}

void FamilyModifyNoticePopWindow::touchSendBtnHandler()
{
    const std::string text = _hint ? cutUnits(_hint->typed(), MAX_CHARS) : std::string();
    // Empty text sends nothing and leaves the window open, so the player can go on typing.
    if (text.empty())
        return;
    // Stored before the request goes out, so the text is in place by the time an answer arrives.
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->data())
        hub->data()->familyData->curNotice = text;
    if (auto* guild = banghui())
        guild->requestChangeNotice(text);
    closeWindow();
}

void FamilyModifyNoticePopWindow::touchCloseBtnHandler() { closeWindow(); }

void FamilyModifyNoticePopWindow::dispose()
{
    // _hint was made on the text field, so it is released first, before the base class disposes of
    // the window.
    _hint.reset();
    VQPopupWindow::dispose();
}

}
