#include "lumo/ui/displays/login/LoginGamePage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;

namespace {

constexpr FieldStyle kGameField { .width = 400, .height = 60, .paddingBottom = 5, .color = 0x000000 };
constexpr LabelStyle kGameLabel { 70, 0xB86409, true };
constexpr ButtonStyle kGameButton { .skinScale = 2 };

}

namespace {

using namespace forms;

DisplayRef gameField(LoginGamePage&, const Ctx&) { return FormFactory::textInput(kGameField); }
// The lower two buttons hold their words at the left.
DisplayRef leftAligned(const runtime::Ref<components::VQButton>& button)
{
    button->setHorizontalAlign("left");
    button->setPaddingLeft(30 * Constants::RationScreenWidth);
    return button;
}

}

const components::layout::Row<LoginGamePage> LoginGamePage::kLayout[] = {
    { .name = "titleImg", .region = "titleImg", .x = centred, .y = below("titleSkin", 20) },
    // The panel stands in the middle of what the six button heights under it leave.
    { .name = "panel", .region = "contentSkin1", .scale = 2, .x = centred, .y = [](const Ctx& c) {
            auto measure = components::layout::image(c.owner<LoginGamePage>().atlas(), "btn1_upSkin");
            measure->setScale(kGameButton.skinScale * c.u);
            const double top = c["titleImg"].y() + c["titleImg"].height();
            return top + (c.H - top - 6 * measure->height() - 80 * c.u) / 2 - 20 * c.u;
        } },
    { .name = "label0", .kind = Kind::Text, .text = "账号", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 100, .height = 70, .x = alignLeft("panel", 30),
        .y = alignTop("panel", 20) },
    { .name = "name", .kind = Kind::Custom, .x = rightOf("label0"),
        .y = alignTop("label0"), .bind = to<&LoginGamePage::_nameInput>, .make = gameField },
    { .name = "label1", .kind = Kind::Text, .text = "密码", .size = FontSize::H2, .color = 0xB86409, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 100, .height = 70, .x = alignLeft("panel", 30),
        .y = alignTop("panel", 115) },
    { .name = "password", .kind = Kind::Custom, .x = rightOf("label1"),
        .y = alignTop("label1"), .bind = to<&LoginGamePage::_passwardInput>, .make = gameField },
    { .name = "login", .kind = Kind::Custom, .x = alignLeft("panel"), .y = below("panel", 40),
        .tap = &LoginGamePage::onLoginHandler, .bind = to<&LoginGamePage::_loginField>,
        .make = [](LoginGamePage& page, const Ctx&) -> DisplayRef {
            return FormFactory::button(kGameButton, page.atlas(), "btn1_upSkin", "btn1_downSkin", "denglu_up", "denglu_down");
        } },
    { .name = "cancel", .kind = Kind::Custom, .x = alignLeft("panel"), .y = below("login"),
        .tap = &LoginGamePage::onCancel, .bind = to<&LoginGamePage::_cancelField>,
        .make = [](LoginGamePage& page, const Ctx&) -> DisplayRef {
            return FormFactory::button(kGameButton, page.atlas(), "btn2_upSKin", "btn2_downSKin", "cancel_up", "cancel_down");
        } },
    { .name = "create", .kind = Kind::Custom, .x = alignLeft("panel"), .y = below("cancel", 40),
        .tap = &LoginGamePage::onCreate, .bind = to<&LoginGamePage::_createField>,
        .make = [](LoginGamePage& page, const Ctx&) -> DisplayRef {
            return leftAligned(FormFactory::button(kGameButton, page.atlas(), "btn1_upSkin", "btn1_downSkin", "chuangjian_up",
                "chuangjian_down"));
        } },
    { .name = "modify", .kind = Kind::Custom, .x = alignLeft("panel"), .y = below("create"),
        .tap = &LoginGamePage::onModify, .bind = to<&LoginGamePage::_modifyField>,
        .make = [](LoginGamePage& page, const Ctx&) -> DisplayRef {
            return leftAligned(
                FormFactory::button(kGameButton, page.atlas(), "btn2_upSKin", "btn2_downSKin", "xiugai_up", "xiugai_down"));
        } },
};

void LoginGamePage::initUI()
{
    UIWindow::initUI();
    const auto title = buildTitle("text_denglu");
    components::layout::build(*this, kLayout, { .atlas = atlas(), .earlier = &title });
    FormFactory::setEditor(*_nameInput, "returnKeyLabel", runtime::Value("next"));
    FormFactory::setEditor(*_nameInput, "softKeyboardType", runtime::Value("default"));
    FormFactory::setEditor(*_passwardInput, "returnKeyLabel", runtime::Value("done"));
    FormFactory::setEditor(*_passwardInput, "softKeyboardType", runtime::Value("email"));
    _placeholders.add({ .input = _nameInput.ref(), .placeholder = defaultName });
    _placeholders.add({ .input = _passwardInput.ref(), .placeholder = defaultPassword, .masked = true });
    chainFields({ _nameInput, _passwardInput }, [] {});
    fillFields();
}

void LoginGamePage::onCancel() { swapTo("00"); }

void LoginGamePage::onCreate() { swapTo("0002"); }

void LoginGamePage::onModify() { swapTo("0001"); }

void LoginGamePage::fillFields()
{
    std::string account = FormFactory::storedAccount();
    _nameInput->setText(account.empty() ? defaultName : account);
    std::string password = FormFactory::storedPassword();
    if (password.empty()) {
        _placeholders.showPlaceholder(*_passwardInput);
        return;
    }
    _placeholders.setTextLater(password, *_passwardInput);
    _placeholders.setMasked(*_passwardInput, true);
}

bool LoginGamePage::validateInput()
{
    if (valueOf(_nameInput).empty()) {
        notice("请输入您的用户名");
        return false;
    }
    if (valueOf(_passwardInput).empty()) {
        notice("请输入您的密码");
        return false;
    }
    return true;
}

void LoginGamePage::onLoginHandler()
{
    if (!validateInput())
        return;
    FormFactory::storeAccount(_nameInput->text());
    FormFactory::storePassword(_passwardInput->text());
    swapTo("00");
}


}
