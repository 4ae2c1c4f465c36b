/*
 * Builds the password change form from one static table and sends the change once the input passes
 * its checks. The build fills the handles named in the rows, so initUI can set up the native
 * editors, placeholders and focus chain only after it. On submit, control goes from submitHandler
 * through validateInput to the game client, and a failed rule ends it there. The account is shown
 * as plain text from storage, so the player can edit only the three password fields.
 */
#include "lumo/ui/displays/login/ModifyPasswardPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

// The input fields are made in red, and both colours go to the placeholder helper along with each
// field.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
// The width of 340 is repeated for the account text in the value0 row; change both together to
// keep the four values equally wide.
constexpr FieldStyle kModifyField { .width = 340, .height = 60, .paddingBottom = 5, .color = kRed };
// Height, colour and weight repeat what the label rows below spell out (60, 0x442E13, bold), so a
// new look has to be set in both places.
constexpr LabelStyle kModifyLabel { 60, 0x442E13, true };
constexpr ButtonStyle kModifyButton {};

}

namespace {

using namespace forms;

// Shared by the three password rows. It needs neither argument but takes both, because that is how
// a row calls its maker; each call makes a new field.
DisplayRef passwordField(ModifyPasswardPage&, const Ctx&) { return FormFactory::textInput(kModifyField); }

}

// Rows refer to each other by name, and each names only rows above it. Keep that order when adding
// one, since the functions read the finished position and size of the element they name. The lines
// stand 85 units apart: the second starts at 125, its field of 60 ends at 185, the underline is
// drawn 12 higher at 173, and the third line starts at 210.
const components::layout::Row<ModifyPasswardPage> ModifyPasswardPage::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom,
        .make = [](ModifyPasswardPage& page, const Ctx&) -> DisplayRef { return FormFactory::coverImage(page.atlas(), "bg"); } },
    { .name = "titleSkin", .region = "titleSkin", .x = centred, .y = 23 },
    { .name = "title", .region = "text_xiugai",
        .x = centreX("titleSkin"), .y = centreY("titleSkin") },
    { .name = "return", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin",
        .x = [](const Ctx& c) { return c["titleSkin"].x() + 0.1 * c["titleSkin"].width(); }, .y = centreY("titleSkin"),
        .tap = &ModifyPasswardPage::onReturn, .bind = to<&ModifyPasswardPage::_btn> },
    { .name = "panel", .region = "bg2", .x = centred,
        .y = below("titleSkin", 32) },
    { .name = "header", .region = "text_create", .x = centredIn("panel"),
        .y = alignTop("panel", 20) },
    // Four lines at 40, 125, 210 and 295 units: a label of 200 units, its value right of it,
    // the value's underline.
    { .name = "label0", .kind = Kind::Text, .text = "账号", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = alignLeft("panel", 40), .y = below("header", 40) },
    { .name = "value0", .kind = Kind::Custom, .x = rightOf("label0"),
        .y = alignTop("label0"), .bind = to<&ModifyPasswardPage::_mailInput>,
        .make = [](ModifyPasswardPage&, const Ctx& c) -> DisplayRef {
            // The factory takes a finished width here, so the 340 units are scaled first; with a
            // scale of 0.5 the text is 170 wide.
            auto account = FormFactory::textField(kModifyLabel, 340 * c.u, FormFactory::storedAccount());
            // Replaces the brown of the label style, so the account reads as a value and not as
            // another label.
            account->setColor(kBlack);
            return account;
        } },
    { .name = "line0", .region = "underline", .x = alignLeft("value0", -10),
        .y = below("value0", -12) },
    { .name = "label1", .kind = Kind::Text, .text = "旧密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = alignLeft("panel", 40), .y = below("header", 125) },
    { .name = "value1", .kind = Kind::Custom, .x = rightOf("label1"),
        .y = alignTop("label1"), .bind = to<&ModifyPasswardPage::_oldPWInput>, .make = passwordField },
    { .name = "line1", .region = "underline", .x = alignLeft("value1", -10),
        .y = below("value1", -12) },
    { .name = "label2", .kind = Kind::Text, .text = "新密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = alignLeft("panel", 40), .y = below("header", 210) },
    { .name = "value2", .kind = Kind::Custom, .x = rightOf("label2"),
        .y = alignTop("label2"), .bind = to<&ModifyPasswardPage::_newPWInput>, .make = passwordField },
    { .name = "line2", .region = "underline", .x = alignLeft("value2", -10),
        .y = below("value2", -12) },
    { .name = "label3", .kind = Kind::Text, .text = "确认新密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = alignLeft("panel", 40), .y = below("header", 295) },
    { .name = "value3", .kind = Kind::Custom, .x = rightOf("label3"),
        .y = alignTop("label3"), .bind = to<&ModifyPasswardPage::_checkPWInput>, .make = passwordField },
    { .name = "line3", .region = "underline", .x = alignLeft("value3", -10),
        .y = below("value3", -12) },
    { .name = "submit", .kind = Kind::Button, .region = "btn3_upSkin", .down = "btn3_downSkin", .icon = "tijiao_up",
        .downIcon = "tijiao_down", .x = centred,
        .y = alignBottom("panel", -16),
        .tap = &ModifyPasswardPage::submitHandler, .bind = to<&ModifyPasswardPage::_submit> },
};

// The handles are empty until the build has run, so everything that touches a field must come
// after it.
void ModifyPasswardPage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout, { .atlas = atlas() });
    // The loop goes over pointers to the handles, so that a field can be told from the others by
    // its address. The first star below reaches the handle, the second the input it holds.
    for (auto* input : { &_oldPWInput, &_newPWInput, &_checkPWInput }) {
        auto& field = **input;
        // Only the last field closes the form with "done"; the order matches the chain at the end
        // of this method.
        FormFactory::setEditor(field, "returnKeyLabel", runtime::Value(input == &_checkPWInput ? "done" : "next"));
        FormFactory::setEditor(field, "softKeyboardType", runtime::Value("email"));
        // The old password is whatever the account signs in with, as the login field takes it;
        // only a new one follows the letters-and-digits rule.
        if (input != &_oldPWInput)
            FormFactory::setEditor(field, "restrict", runtime::Value(FormFactory::PASSWORD_CHARS));
        // The third value marks the field as masked. The field is registered first, so that the
        // helper knows its text and colours when it is told to show the placeholder.
        _placeholders.add({ input->ref(), defaultName, true, kBlack, kRed });
        _placeholders.showPlaceholder(field);
    }
    // Follows the order on screen, and the function given closes the keyboard when the chain is
    // through.
    chainFields({ _oldPWInput, _newPWInput, _checkPWInput }, [] { FormFactory::closeKeyboard(); });
}

// Leaves without checking or sending what was typed.
void ModifyPasswardPage::onReturn() { swapTo("0108"); }

// Each entry pairs a condition that means failure with its notice, and the order decides which
// notice the player sees. With an empty confirmation both the third and the fourth condition hold,
// and the player is asked to confirm rather than told of a mismatch. With "abc123" and "abc124"
// only the fourth holds.
bool ModifyPasswardPage::validateInput()
{
    const std::string newPassword = valueOf(_newPWInput);
    const std::string again = valueOf(_checkPWInput);
    return passes({
        { valueOf(_oldPWInput).empty(), "请输入您的旧密码" },
        { newPassword.empty(), "请输入您的新密码" },
        { again.empty(), "请确认您的密码" },
        { newPassword != again, "两次输入的密码不匹配" },
    });
}

void ModifyPasswardPage::submitHandler()
{
    // The request below reads the raw text of the fields, which is right only after this check has
    // found that each holds real input.
    if (!validateInput())
        return;
    // The game client keeps the new password only until the reply and stores it once the change
    // succeeded.
    game::GameClient::inst().requestChangePass(_mailInput->text(), _oldPWInput->text(), _newPWInput->text());
}


}
