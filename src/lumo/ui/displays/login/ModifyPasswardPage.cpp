#include "lumo/ui/displays/login/ModifyPasswardPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr FieldStyle kModifyField { .width = 340, .height = 60, .paddingBottom = 5, .color = kRed };
constexpr LabelStyle kModifyLabel { 60, 0x442E13, true };
constexpr ButtonStyle kModifyButton {};

}

namespace {

using namespace forms;

// Centred on the title bar.
double inTitleY(const Ctx& c) { return c["titleSkin"].y() + (c["titleSkin"].height() - c.it().height()) / 2; }
// The form's lines, counted from the header's bottom.
double modifyLine(const Ctx& c, double row) { return c["header"].y() + c["header"].height() + row * c.u; }
double modifyLabelX(const Ctx& c) { return c["panel"].x() + 40 * c.u; }
// An underline 10 units left of its value and 12 units over the value's bottom.
double underlineX(const Ctx& c, const char* value) { return c[value].x() - 10 * c.u; }
double underlineY(const Ctx& c, const char* value) { return c[value].y() + c[value].height() - 12 * c.u; }
DisplayRef passwordField(ModifyPasswardPage&, const Ctx&) { return FormFactory::textInput(kModifyField); }

}

const components::layout::Row<ModifyPasswardPage> ModifyPasswardPage::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom,
        .make = [](ModifyPasswardPage& page, const Ctx&) -> DisplayRef { return FormFactory::coverImage(page.atlas(), "bg"); } },
    { .name = "titleSkin", .region = "titleSkin", .x = centredX, .y = 23 },
    { .name = "title", .region = "text_xiugai",
        .x = [](const Ctx& c) { return c["titleSkin"].x() + (c["titleSkin"].width() - c.it().width()) / 2; }, .y = inTitleY },
    { .name = "return", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin",
        .x = [](const Ctx& c) { return c["titleSkin"].x() + 0.1 * c["titleSkin"].width(); }, .y = inTitleY,
        .tap = &ModifyPasswardPage::onReturn, .bind = to<&ModifyPasswardPage::_btn> },
    { .name = "panel", .region = "bg2", .x = centredX,
        .y = [](const Ctx& c) { return c["titleSkin"].y() + c["titleSkin"].height() + 32 * c.u; } },
    { .name = "header", .region = "text_create", .x = [](const Ctx& c) { return (c["panel"].width() - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return c["panel"].y() + 20 * c.u; } },
    // Four lines at 40, 125, 210 and 295 units: a label of 200 units, its value right of it,
    // the value's underline.
    { .name = "label0", .kind = Kind::Text, .text = "账号", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = modifyLabelX, .y = [](const Ctx& c) { return modifyLine(c, 40); } },
    { .name = "value0", .kind = Kind::Custom, .x = [](const Ctx& c) { return rightOf(c, "label0"); },
        .y = [](const Ctx& c) { return c["label0"].y(); }, .bind = to<&ModifyPasswardPage::_mailInput>,
        .make = [](ModifyPasswardPage&, const Ctx& c) -> DisplayRef {
            auto account = FormFactory::textField(kModifyLabel, 340 * c.u, FormFactory::storedAccount());
            account->setColor(kBlack);
            return account;
        } },
    { .name = "line0", .region = "underline", .x = [](const Ctx& c) { return underlineX(c, "value0"); },
        .y = [](const Ctx& c) { return underlineY(c, "value0"); } },
    { .name = "label1", .kind = Kind::Text, .text = "旧密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = modifyLabelX, .y = [](const Ctx& c) { return modifyLine(c, 125); } },
    { .name = "value1", .kind = Kind::Custom, .x = [](const Ctx& c) { return rightOf(c, "label1"); },
        .y = [](const Ctx& c) { return c["label1"].y(); }, .bind = to<&ModifyPasswardPage::_oldPWInput>, .make = passwordField },
    { .name = "line1", .region = "underline", .x = [](const Ctx& c) { return underlineX(c, "value1"); },
        .y = [](const Ctx& c) { return underlineY(c, "value1"); } },
    { .name = "label2", .kind = Kind::Text, .text = "新密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = modifyLabelX, .y = [](const Ctx& c) { return modifyLine(c, 210); } },
    { .name = "value2", .kind = Kind::Custom, .x = [](const Ctx& c) { return rightOf(c, "label2"); },
        .y = [](const Ctx& c) { return c["label2"].y(); }, .bind = to<&ModifyPasswardPage::_newPWInput>, .make = passwordField },
    { .name = "line2", .region = "underline", .x = [](const Ctx& c) { return underlineX(c, "value2"); },
        .y = [](const Ctx& c) { return underlineY(c, "value2"); } },
    { .name = "label3", .kind = Kind::Text, .text = "确认新密码", .size = FontSize::H2, .color = 0x442E13, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 200, .height = 60, .x = modifyLabelX, .y = [](const Ctx& c) { return modifyLine(c, 295); } },
    { .name = "value3", .kind = Kind::Custom, .x = [](const Ctx& c) { return rightOf(c, "label3"); },
        .y = [](const Ctx& c) { return c["label3"].y(); }, .bind = to<&ModifyPasswardPage::_checkPWInput>, .make = passwordField },
    { .name = "line3", .region = "underline", .x = [](const Ctx& c) { return underlineX(c, "value3"); },
        .y = [](const Ctx& c) { return underlineY(c, "value3"); } },
    { .name = "submit", .kind = Kind::Button, .region = "btn3_upSkin", .down = "btn3_downSkin", .icon = "tijiao_up",
        .downIcon = "tijiao_down", .x = centredX,
        .y = [](const Ctx& c) { return c["panel"].y() + c["panel"].height() - c.it().height() - 16 * c.u; },
        .tap = &ModifyPasswardPage::submitHandler, .bind = to<&ModifyPasswardPage::_submit> },
};

void ModifyPasswardPage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout, { .atlas = atlas() });
    for (auto* input : { &_oldPWInput, &_newPWInput, &_checkPWInput }) {
        auto& field = **input;
        FormFactory::setEditor(field, "returnKeyLabel", runtime::Value(input == &_checkPWInput ? "done" : "next"));
        FormFactory::setEditor(field, "softKeyboardType", runtime::Value("email"));
        // The old password is whatever the account signs in with, as the login field takes it;
        // only a new one follows the letters-and-digits rule.
        if (input != &_oldPWInput)
            FormFactory::setEditor(field, "restrict", runtime::Value(FormFactory::PASSWORD_CHARS));
        _placeholders.add({ input->ref(), defaultName, true, kBlack, kRed });
        _placeholders.showPlaceholder(field);
    }
    chainFields({ _oldPWInput, _newPWInput, _checkPWInput }, [] { FormFactory::closeKeyboard(); });
}

void ModifyPasswardPage::onReturn() { swapTo("0108"); }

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
    if (!validateInput())
        return;
    // The game client keeps the new password only until the reply and stores it once the change
    // succeeded.
    game::GameClient::inst().requestChangePass(_mailInput->text(), _oldPWInput->text(), _newPWInput->text());
}


}
