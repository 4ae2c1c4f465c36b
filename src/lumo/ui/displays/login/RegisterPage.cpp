/*
 * Builds the registration form, checks it and asks the game client to create the account. The
 * title comes from the base page and is handed to the table build, so the rows can be placed
 * against it. After the build, initUI sets up each native editor, fills in the placeholders and
 * chains the fields. A submit runs the rules first, and only a form that passes reaches the
 * request, whose callback opens the login page.
 */
#include "lumo/ui/displays/login/RegisterPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "runtime/Bind.h"
#include "runtime/Strings.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

// One style for all four fields, so account, passwords and mobile number look alike and have the
// same size.
constexpr FieldStyle kRegisterField { .width = 340, .height = 60, .paddingBottom = 5, .color = 0x000000 };
constexpr LabelStyle kRegisterLabel { 60, 0xB86409, true };
constexpr ButtonStyle kRegisterButton {};
// The native editor's character class of the mobile number.
constexpr const char* kDigits = "0-9";
// Both bounds are allowed: 6 and 16 characters pass, 5 and 17 fail. The notices in validateInput
// spell the numbers out, so they must change along with these.
constexpr int32_t kPasswordMin = 6;
constexpr int32_t kPasswordMax = 16;

}

namespace {

using namespace forms;

// The maker of all four field rows. What sets the fields apart, such as allowed characters and
// keyboard, is applied later in initUI.
DisplayRef registerField(RegisterPage&, const Ctx&) { return FormFactory::textInput(kRegisterField); }

}

// The first row is measured from "titleSkin", which is not in this table but comes in with the
// title built before it. The other rows name only rows above them, so a new row belongs under
// those it is measured from.
const components::layout::Row<RegisterPage> RegisterPage::kLayout[] = {
    { .name = "header", .region = "text_create", .y = below("titleSkin") },
    { .name = "top", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin", .x = components::layout::rw(100),
        .y = components::layout::r(20), .tap = &RegisterPage::onTop, .bind = to<&RegisterPage::_btn> },
    // The panel is measured by the header over it.
    { .name = "panel", .region = "contentSkin2", .scale = 2, .x = centred,
        .y = below("header", 10), .below = "header" },
    { .name = "submit", .kind = Kind::Button, .region = "btn3_upSkin", .down = "btn3_downSkin", .icon = "zhuche_up",
        .downIcon = "zhuche_down", .x = centred, .y = fromStageBottom(70),
        .tap = &RegisterPage::submitHandler, .bind = to<&RegisterPage::_submit> },
    // Four lines at 20, 115, 205 and 293 units into the panel: a label of 180 units, its field
    // right of it.
    { .name = "label0", .kind = Kind::Text, .text = "账号", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 180, .height = 60, .x = alignLeft("panel", 30), .y = alignTop("panel", 20) },
    { .name = "mail", .kind = Kind::Custom, .x = rightOf("label0"),
        .y = alignTop("label0"), .bind = to<&RegisterPage::_mailInput>, .make = registerField },
    { .name = "label1", .kind = Kind::Text, .text = "密码", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 180, .height = 60, .x = alignLeft("panel", 30), .y = alignTop("panel", 115) },
    { .name = "password", .kind = Kind::Custom, .x = rightOf("label1"),
        .y = alignTop("label1"), .bind = to<&RegisterPage::_oldPWInput>, .make = registerField },
    { .name = "label2", .kind = Kind::Text, .text = "确认密码", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 180, .height = 60, .x = alignLeft("panel", 30), .y = alignTop("panel", 205) },
    { .name = "again", .kind = Kind::Custom, .x = rightOf("label2"),
        .y = alignTop("label2"), .bind = to<&RegisterPage::_newPWInput>, .make = registerField },
    { .name = "label3", .kind = Kind::Text, .text = "手机号", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 180, .height = 60, .x = alignLeft("panel", 30), .y = alignTop("panel", 293) },
    { .name = "phone", .kind = Kind::Custom, .x = rightOf("label3"),
        .y = alignTop("label3"), .bind = to<&RegisterPage::_phoneInput>, .make = registerField },
};

void RegisterPage::initUI()
{
    UIWindow::initUI();
    // The title has to exist before the table is built, and its result must stay alive during the
    // build, which gets only a pointer to it.
    const auto title = buildTitle("text_chuangjian");
    const auto built = components::layout::build(*this, kLayout, { .atlas = atlas(), .earlier = &title });
    // The header lines up with the left of the panel, which is made after it to lie beneath it.
    if (auto header = built["header"], panel = built["panel"]; header && panel)
        header->setX(panel->x());

    // One line for each field, in the order of the form. The inputs are references to the page's
    // handles, which the build above has already filled.
    struct Editor {
        Handle<toolkit::controls::TextInput>& input;
        // Null leaves the editor free to take any character, as for the account.
        const char* restrict;
        const char* returnKey;
        const char* keyboard;
    } editors[] = {
        { _mailInput, nullptr, "next", "default" },
        { _oldPWInput, FormFactory::PASSWORD_CHARS, "next", "email" },
        { _newPWInput, FormFactory::PASSWORD_CHARS, "next", "email" },
        { _phoneInput, kDigits, "done", "number" },
    };
    for (auto& editor : editors) {
        // Skipped for the account, whose null must not be passed on as a value.
        if (editor.restrict)
            FormFactory::setEditor(*editor.input, "restrict", runtime::Value(editor.restrict));
        FormFactory::setEditor(*editor.input, "returnKeyLabel", runtime::Value(editor.returnKey));
        FormFactory::setEditor(*editor.input, "softKeyboardType", runtime::Value(editor.keyboard));
    }
    // The mobile number has no placeholder.
    _placeholders.add({ .input = _mailInput.ref(), .placeholder = defaultName });
    // Masked marks a field whose typed text is to be hidden, so the two passwords carry it and the
    // account does not.
    _placeholders.add({ .input = _oldPWInput.ref(), .placeholder = defaultName, .masked = true });
    _placeholders.add({ .input = _newPWInput.ref(), .placeholder = defaultName, .masked = true });
    // The placeholder is put in as the field's real text. Code that wants the player's input must
    // therefore ask valueOf, since text() would return the prompt of an untouched field.
    for (auto* input : { &_mailInput, &_oldPWInput, &_newPWInput })
        (*input)->setText(defaultName);
    // The chain ends at the mobile number, the one field whose return key reads "done".
    chainFields({ _mailInput, _oldPWInput, _newPWInput, _phoneInput });
}

// Goes back without checking or sending the form.
void RegisterPage::onTop() { swapTo("0003"); }

// All conditions are worked out first, and the first true one decides the notice. An empty
// password also has a length below 6, so its own rule must stay ahead of the length rule. For
// "abc12" the length is 5, and the player is told that 6 is the least.
bool RegisterPage::validateInput()
{
    const std::string account = valueOf(_mailInput);
    const std::string password = valueOf(_oldPWInput);
    const std::string again = valueOf(_newPWInput);
    // Read directly, because this field has no placeholder that could be mistaken for input.
    const std::string mobile = _phoneInput->text();
    // Characters, as the player counts them.
    const int32_t length = runtime::str::length(password);
    // The mobile number is optional: when it is empty, the last condition is false before the
    // number check is called.
    return passes({
        { account.empty(), "请输入您的账号" },
        { password.empty(), "请输入您的密码" },
        { length < kPasswordMin, "密码长度不能小于6位" },
        { length > kPasswordMax, "密码长度不能超过16位" },
        { again.empty(), "请确认您的密码" },
        { again != password, "两次输入的密码不匹配" },
        { !mobile.empty() && !common::VQCommonUI::validateMobile(mobile), "您输入的手机号码有误" },
    });
}

// The account and password go out through valueOf, as they were checked. The page changes only in
// the callback, so the form stays up while the answer is awaited.
void RegisterPage::submitHandler()
{
    if (!validateInput())
        return;
    // The account service's answer is the game client's to show; an accepted account is stored
    // there, and the login page fills its form with it.
    game::GameClient::inst().requestCreateAccount(valueOf(_mailInput), valueOf(_oldPWInput), _phoneInput->text(), "", "",
        runtime::bind(this, [] { swapTo("00"); }));
    // Covers the form once the request is on its way; a form that failed its rules returns earlier
    // and stays open for correction.
    common::Loading::showLoading(10, "");
}


}
