/*
 * Builds one naming form for two uses, told apart by _isRename. Once the pieces are built, the
 * name field is filled with the present name or with a random one requested from the server, whose
 * answer arrives later in onRandName(). The confirm button sends the typed name either as a rename
 * request or, with an optional invitation code, to the creation manager. Handles of pieces whose
 * row was skipped stay empty, so the handlers test them before use.
 */
#include "lumo/ui/displays/create/TeamCreateWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::create {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;

namespace {

constexpr const char* kCreateAtlas = "ui_create";
constexpr uint32_t kTextColour = 0xFFFFFE;
constexpr login::FieldStyle kField { .skin = "inputSkin", .paddingTop = 12, .paddingLeft = 16, .color = 0xF28201, .fontPc = 7,
    .maxChars = TeamCreateWindow::MAX_CHARS };

// Yields an empty string while the data centre, the player or the name is absent, so callers need
// no null test.
std::string crewName()
{
    const auto& data = TeamCreateWindow::center();
    auto player = data ? data->player : nullptr;
    return player && player->name ? *player->name : std::string();
}

}

TeamCreateWindow::TeamCreateWindow(bool isRename) : VQPopupWindow(isRename), _isRename(isRename)
{
    _height = Constants::StageHeight - 400 * Constants::uiScale();
}

void TeamCreateWindow::initialize()
{
    // Registered ahead of the base call, since nothing in this class loads the atlas afterwards.
    addAtlas(kCreateAtlas);
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;

// The texts at their ratio positions, 30 design pixels high, in the design font size `pc`.
template <int PC>
double designFont(const Ctx&)
{
    // The size is a template argument so that designFont<9> can stand in the table as a plain
    // function of the context.
    return VQUtil::getFontDPI(PC);
}
template <int W>
double designWidth(const Ctx&)
{
    return VQUtil::numberDPITransPC(W);
}
double lineHeight(const Ctx&) { return VQUtil::numberDPITransPC(30); }
bool asksForTheCode(const Ctx& c)
{
    // The settings pointer is tested before it is read. The hint, label and field of the code
    // share this condition, so they appear or stay away together.
    return !c.owner<TeamCreateWindow>().isRename() && game::GlobalVars::setting && game::GlobalVars::setting->openInv;
}

}

// The name field fills the line between its label and the random-name button, 20 units short.
double TeamCreateWindow::fieldWidth(const Ctx& c)
{
    // The button is placed right of the field and so does not exist yet; its width comes from an
    // unplaced image scaled by c.u. With a window 600 wide, a label of 80, a scaled button of 60
    // and c.u 1 the field gets 440.
    auto button = components::layout::image(c.owner<TeamCreateWindow>().getAtlas(kCreateAtlas), "btn_upSkin");
    const double buttonWidth = button ? button->width() * c.u : 0;
    return c.owner<TeamCreateWindow>()._width - c["label"].width() - buttonWidth - 20 * c.u;
}

const components::layout::Row<TeamCreateWindow> TeamCreateWindow::kLayout[] = {
    { .name = "heading", .region = "text_chuangjianduiwu",
        .x = centredIn(owner), .y = r(10),
        .when = [](const Ctx& c) { return !c.owner<TeamCreateWindow>()._isRename; } },
    { .name = "hint", .kind = Kind::Text, .text = "请输入新的船队名称。", .size = designFont<9>, .color = kTextColour, .hAlign = "left",
        .vAlign = "top", .width = designWidth<200>, .height = lineHeight, .x = rw(50), .y = r(114), .touchable = true },
    { .name = "label", .kind = Kind::Text, .text = "船队名:", .size = designFont<8>, .color = kTextColour, .hAlign = "left",
        .vAlign = "top", .width = designWidth<40>, .height = lineHeight, .x = rw(40), .y = r(202), .touchable = true },
    { .name = "input", .kind = Kind::Custom, .width = fieldWidth,
        .x = [](const Ctx& c) {
            // The label's box has a fixed design width, so the field starts after the measured
            // text and not after the box. Should the piece be no text field, the offset is 0.
            auto* label = dynamic_cast<engine::text::TextField*>(&c["label"]);
            return c["label"].x() + (label ? label->textBounds().width : 0);
        },
        .y = r(195), .bind = to<&TeamCreateWindow::_input>, .make = [](TeamCreateWindow& window, const Ctx& c) -> DisplayRef {
            auto input = login::FormFactory::textInput(kField, window.getAtlas(kCreateAtlas));
            // The same function gives the row's width and this limit; changing one alone would let
            // them disagree.
            input->setMaxWidth(fieldWidth(c));
            return input;
        } },
    // The random-name button right of the field, its middle on the field's where the field is
    // taller.
    { .name = "rand", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin",
        .x = rightOf("input"),
        .y = [](const Ctx& c) {
            // A field 100 high beside a button 50 high is above the limit of 60, so the button
            // moves down by (100 - 60) / 2 = 20. With a button 90 high the limit is 108 and the
            // tops align.
            const double skinHeight = c["input"].height();
            const double button = c.it().height();
            return skinHeight > 1.2 * button ? c["input"].y() + (skinHeight - 1.2 * button) / 2 : c["input"].y();
        },
        .tap = &TeamCreateWindow::randHandler, .bind = to<&TeamCreateWindow::_randBtn> },
    { .name = "create", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .downIcon = "text_ok_down",
        .x = centredIn(owner),
        .y = fromBottom(100, owner),
        .tap = &TeamCreateWindow::createHandler, .bind = to<&TeamCreateWindow::_createBtn> },
    { .name = "codeHint", .kind = Kind::Text, .text = "请输入好友邀请码(可为空)。", .size = designFont<9>, .color = kTextColour,
        .hAlign = "left", .vAlign = "top", .width = designWidth<200>, .height = lineHeight, .x = rw(50), .y = r(264),
        .when = asksForTheCode, .touchable = true },
    { .name = "codeLabel", .kind = Kind::Text, .text = "邀请码:", .size = designFont<8>, .color = kTextColour, .hAlign = "left",
        .vAlign = "top", .width = designWidth<40>, .height = lineHeight, .x = rw(40), .y = r(318), .when = asksForTheCode,
        .touchable = true },
    { .name = "code", .kind = Kind::Custom, .x = alignLeft("input"), .y = r(310), .when = asksForTheCode,
        .bind = to<&TeamCreateWindow::_codeinput>, .make = [](TeamCreateWindow& window, const Ctx&) -> DisplayRef {
            return login::FormFactory::textInput(kField, window.getAtlas(kCreateAtlas));
        } },
};

void TeamCreateWindow::configUI()
{
    VQPopupWindow::configUI();
    if (_isRename)
        setTitle("战船更名");
    components::layout::build(*this, kLayout, { .atlas = getAtlas(kCreateAtlas) });
    // Without a name field there is nothing to fill, and no random name is requested.
    if (!_input)
        return;
    if (_isRename)
        _input->setText(crewName());
    else
        randHandler();
}

void TeamCreateWindow::randHandler()
{
    // Only sends the request; the field keeps its text until onRandName() brings the answer.
    if (auto& client = game::GameClient::inst().client())
        client->modAccount()->requestRandomName("m");
    Loading::showLoading(10, "");
}

void TeamCreateWindow::onRandName(const std::string& name)
{
    // The answer may come after the window has left the stage or before its atlas is loaded. The
    // name is then dropped, but the loading display is still taken down below.
    if (stage() && atlasLoadComplete() && _input)
        _input->setText(name);
    Loading::hideLoading();
}

// Accepts every text, the empty one too; createHandler() refuses an empty name on its own. Being
// virtual, it is the place for a subclass to add rules.
bool TeamCreateWindow::validateName(const std::string&)
{
    return true;
}

void TeamCreateWindow::createHandler()
{
    // A missing field counts as an empty name, and an empty name ends the tap without a notice.
    const std::string name = _input ? _input->text() : std::string();
    if (!validateName(name) || name.empty())
        return;
    auto& hub = GameHandle::getInstance();
    if (_isRename) {
        // An unchanged name is answered locally with a notice, and no request goes out.
        if (name == crewName()) {
            hub->addSystemNotice("请输入新的船队名称。");
            return;
        }
        if (auto& client = game::GameClient::inst().client())
            client->modPlayer()->requestPlayerRename(name);
    } else {
        // The code field exists only where the settings ask for a code; otherwise an empty code is
        // passed on.
        hub->data()->playerCreateData->onCreatePlayer(name, _codeinput ? _codeinput->text() : std::string());
    }
    // The early returns above skip this, so a name turned down here leaves the form usable at
    // once.
    Loading::showLoading(10, "");
}

}
