#include "lumo/ui/displays/login/LoginPage2.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/display/Stage.h"
#include "runtime/Strings.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PopUpManager.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toplevel/Game.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;
using lumo::common::VQUtil;
using common::Loading;
using game::handlers::GameHandle;
using platforms::PlatformConfig;
using platforms::PlatformConstants;
using toolkit::controls::TextInput;

const std::vector<int32_t> LoginPage2::needSelfLoginViewPlatformFlagArr = { PlatformConstants::PLATFORM_YD,
    PlatformConstants::PLATFORM_YD_YYB, PlatformConstants::PLATFORM_YD_2, PlatformConstants::PLATFORM_IOS,
    PlatformConstants::PLATFORM_AppStore, PlatformConstants::PLATFORM_YD_TEST };

namespace {

// The form of this page: fields on the "inputSkin", labels over them.
constexpr FieldStyle kLoginField { .skin = "inputSkin", .paddingTop = 15, .paddingLeft = 30, .paddingByScreenRatio = true };
constexpr LabelStyle kPrompt { 50, 0x000000, false };
constexpr ButtonStyle kLoginButton {};

// The checks of the form, in order; the first failure is the one shown.
struct Check {
    bool password;
    int32_t minLength; // a text shorter fails; 1: an empty one
    int32_t maxLength; // longer fails; 0: no limit
    const char* notice;
};
constexpr Check kChecks[] = {
    { false, 1, 0, "请输入您的用户名" },
    { false, 6, 0, "用户名的长度不能小于6位" },
    { false, 0, 30, "用户名的长度不能超过30位" },
    { true, 1, 0, "请输入您的密码" },
    { true, 6, 0, "密码的长度不能小于6位" },
    { true, 0, 20, "密码的长度不能超过20位" },
};

}

LoginPage2::LoginPage2() : UIWindow(-1) {}

void LoginPage2::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_loading_bg");
    addAtlas("ui_login2");
    addAtlas("ui_logo");
    loadAtlas();
}

namespace {

using namespace components::layout::vocabulary;

}

const components::layout::Row<LoginPage2> LoginPage2::kPage[] = {
    { .name = "bg", .kind = Kind::Custom, .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            return FormFactory::coverImage(page.getAtlas("ui_loading_bg"), "bg");
        } },
    // The channel's logo, or the default one where the atlas has none for it.
    { .name = "logo", .kind = Kind::Custom, .scale = 1, .x = wholeCentred,
        .y = 80, .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            auto atlas = page.getAtlas("ui_logo");
            std::string name = PlatformConstants::logoType > 0 ? "logo_" + std::to_string(PlatformConstants::logoType) : page.defaultLogoName;
            if (!atlas->getRegion(name))
                name = page.defaultLogoName;
            return components::layout::image(atlas, name);
        } },
};

void LoginPage2::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kPage);
    createLoginView(getAtlas("ui_login2"));
}

void LoginPage2::createLoginView(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    auto& bridge = PlatformConfig::platform();
    if (PlatformConstants::platformFlag >= 0) {
        if (bridge->initialized()) {
            platformInitCompleteCallback();
        } else {
            bridge->setInitCallback(runtime::bind(this, [this](const runtime::ValueArray&) { platformInitCompleteCallback(); }));
            bridge->platformInit();
        }
        // A payment may be reported long after this page is gone: the hub answers it.
        bridge->setPayCallback(runtime::bind(GameHandle::getInstance().get(), [](const runtime::ValueArray&) {
            if (auto& client = game::GameClient::inst().client())
                client->modPlayer()->requestUserChargeResult();
        }));
    }
    const auto& own = needSelfLoginViewPlatformFlagArr;
    if (std::find(own.begin(), own.end(), PlatformConstants::platformFlag) != own.end()) {
        createSelfLoginView(atlas);
        return;
    }
    bridge->setLogoutCallback(runtime::bind(this, [this](const runtime::ValueArray&) { logoutCallback(); }));
    bridge->setLoginCallback(runtime::bind(this, [this](const runtime::ValueArray& values) { loginCallback(values); }));
}

void LoginPage2::platformInitCompleteCallback()
{
    Loading::hideLoading();
    if (PlatformConstants::platformFlag > 0) {
        auto& bridge = PlatformConfig::platform();
        bridge->setInitCallback(nullptr);
        bridge->login();
    }
    isTouchToLoginEnabled = true;
    if (!_listeningToStage && stage()) {
        bag().listen(*stage(), engine::events::TouchEvent::TOUCH, runtime::listener(this, &LoginPage2::onTouchStage));
        _listeningToStage = true;
    }
}

void LoginPage2::onTouchStage(engine::events::TouchEvent& event)
{
    auto* touch = event.getTouch(stage());
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED || !isTouchToLoginEnabled)
        return;
    isTouchToLoginEnabled = false;
    bag().timeout(runtime::bind(this, &LoginPage2::reenableTouchLogin), 3000);
    PlatformConfig::platform()->login();
}

void LoginPage2::reenableTouchLogin()
{
    isTouchToLoginEnabled = true;
}

void LoginPage2::loginCallback(const runtime::ValueArray& values)
{
    if (!values.empty() && values.size() <= 10) {
        game::GameClient::inst().requestLogin(values);
    } else {
        runtime::ValueArray firstTwo;
        for (size_t i = 0; i < 2; ++i)
            firstTwo.push_back(i < values.size() ? values[i] : runtime::Value());
        game::GameClient::inst().requestLogin(firstTwo);
    }
    Loading::showLoading(10, "");
    isTouchToLoginEnabled = false;
    if (_listeningToStage && stage()) {
        stage()->removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &LoginPage2::onTouchStage));
        _listeningToStage = false;
    }
}

void LoginPage2::logoutCallback()
{
    Loading::hideLoading();
    toolkit::core::PopUpManager::removeAllPopup();
    guide::GuideManager::getInstance().hideGuide();
    common::UICacheManager2::getInstance().destory();
    if (const auto& data = center())
        data->clearClintData();
    components::layout::drop(_channelPanel);
    if (hub() && hub()->ui())
        hub()->ui()->swapPage("00");
}

// --- own form ---

runtime::Ref<TextInput> LoginPage2::getTextInput(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    auto input = FormFactory::textInput(kLoginField, atlas);
    TextInput* raw = input.get();
    input->addEventListener(toolkit::core::ToolkitEventType::ENTER,
        runtime::Listener::fn(this, [this, raw] { keyDownHandler(raw); }));
    input->addEventListener(toolkit::core::ToolkitEventType::FOCUS_OUT,
        runtime::Listener::fn(this, [this, raw] { focusEventHandle(raw, false); }));
    input->addEventListener(toolkit::core::ToolkitEventType::FOCUS_IN,
        runtime::Listener::fn(this, [this, raw] { focusEventHandle(raw, true); }));
    return input;
}

// The hint stands 30·rw into its field and 15·rh below its top: its box keeps that inset on
// the far sides too, so the hint ends inside the field instead of running past its end and
// down onto the buttons under the form.
runtime::Ref<engine::text::TextField> LoginPage2::getTextField(engine::display::DisplayObject& field, const std::string& text)
{
    const double insetX = 30 * Constants::RationScreenWidth, insetY = 15 * Constants::RationScreenHeight;
    auto hint = FormFactory::textFieldAtMost(kPrompt, std::max(0.0, field.width() - 2 * insetX), text,
        field.height() - 2 * insetY);
    hint->setTouchable(false);
    // One line; a hint wider or taller than its box in the device's font shrinks to fit
    // rather than losing its end to a second line no one sees.
    hint->setAutoScale(true);
    return hint;
}

namespace {

// The two buttons of a mode stand 50 units either side of the middle, 20 ratio units over the
// bottom; the fields stand over them, the prompts 30 and 15 ratio units into their fields.
double promptY(const Ctx& c, const char* field) { return c[field].y() + 15 * c.r; }

}

const components::layout::Row<LoginPage2> LoginPage2::kSelfLogin[] = {
    { .name = "login", .kind = Kind::Button, .region = "denglu_upSkin", .down = "denglu_downSkin", .x = leftOfShare(1, 2, 50),
        .y = fromStageBottom(r(20)), .tap = &LoginPage2::onLoginHandler,
        .bind = to<&LoginPage2::_loginBtn> },
    { .name = "register", .kind = Kind::Button, .region = "zhuce_upSkin", .down = "zhuce_downSkin", .x = share(1, 2, 50),
        .y = alignTop("login"), .tap = &LoginPage2::onRegisterHandler, .bind = to<&LoginPage2::_registerBtn> },
    { .name = "submit", .kind = Kind::Button, .region = "tijiao_upSkin", .down = "tijiao_downSkin",
        .x = alignLeft("login"), .y = alignTop("login"), .hidden = true, .tap = &LoginPage2::onSubmitHandler,
        .bind = to<&LoginPage2::_submitBtn> },
    { .name = "return", .kind = Kind::Button, .region = "fanhui_upSkin", .down = "fanhui_downSkin", .x = share(1, 2, 50),
        .y = alignTop("login"), .hidden = true, .tap = &LoginPage2::onReturnHandler, .bind = to<&LoginPage2::_returnBtn> },
    // The account field over the password field (both of one skin), the password field 5 units
    // clear of the buttons: 5 into them, the buttons' tops covered the field's lower edge.
    { .name = "name", .kind = Kind::Custom, .x = centred,
        .y = [](const Ctx& c) { return (c["login"].y() - c.it().height() - 5 * c.u) - c.it().height(); },
        .bind = to<&LoginPage2::_nameInput>, .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            auto input = page.getTextInput(page._formAtlas);
            FormFactory::setEditor(*input, "returnKeyLabel", runtime::Value("next"));
            FormFactory::setEditor(*input, "softKeyboardType", runtime::Value("email"));
            return input;
        } },
    // The forgotten-password button rides above the account field's right end.
    { .name = "forget", .kind = Kind::Button, .region = "forget",
        .x = alignRight("name"),
        .y = above("name"), .below = "name",
        .tap = &LoginPage2::onForgetAccountHandler, .bind = to<&LoginPage2::_forgetBtn> },
    { .name = "password", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = above("login", 5), .bind = to<&LoginPage2::_passwordInput>,
        .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            auto input = page.getTextInput(page._formAtlas);
            FormFactory::setEditor(*input, "displayAsPassword", runtime::Value(true));
            FormFactory::setEditor(*input, "returnKeyLabel", runtime::Value("done"));
            FormFactory::setEditor(*input, "softKeyboardType", runtime::Value("email"));
            return input;
        } },
    { .name = "namePrompt", .kind = Kind::Custom, .x = alignLeft("name", rw(30)),
        .y = alignTop("name", r(15)), .hidden = true, .bind = to<&LoginPage2::_namePrompt>,
        .make = [](LoginPage2& page, const Ctx& c) -> DisplayRef { return page.getTextField(c["name"], page.defaultName); } },
    { .name = "passwordPrompt", .kind = Kind::Custom, .x = alignLeft("name", rw(30)),
        .y = alignTop("password", r(15)), .hidden = true, .bind = to<&LoginPage2::_passwordPrompt>,
        .make = [](LoginPage2& page, const Ctx& c) -> DisplayRef {
            return page.getTextField(c["name"], page.defaultPassword);
        } },
    // The registration mode's person fields; their lines are set when the mode shows.
    { .name = "personName", .kind = Kind::Custom, .x = wholeCentred,
        .hidden = true, .bind = to<&LoginPage2::_personNameInput>, .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            auto input = page.getTextInput(page._formAtlas);
            FormFactory::setEditor(*input, "returnKeyLabel", runtime::Value("next"));
            FormFactory::setEditor(*input, "softKeyboardType", runtime::Value("email"));
            return input;
        } },
    { .name = "personCode", .kind = Kind::Custom, .x = wholeCentred,
        .hidden = true, .bind = to<&LoginPage2::_personCodeInput>, .make = [](LoginPage2& page, const Ctx&) -> DisplayRef {
            auto input = page.getTextInput(page._formAtlas);
            FormFactory::setEditor(*input, "returnKeyLabel", runtime::Value("done"));
            FormFactory::setEditor(*input, "softKeyboardType", runtime::Value("email"));
            return input;
        } },
    { .name = "personNameTips", .kind = Kind::Custom, .x = alignLeft("personName", rw(30)),
        .hidden = true, .bind = to<&LoginPage2::_personNameTips>, .make = [](LoginPage2& page, const Ctx& c) -> DisplayRef {
            return page.getTextField(c["personName"], page._defaultPersonName);
        } },
    { .name = "personCodeTips", .kind = Kind::Custom, .x = alignLeft("personCode", rw(30)),
        .hidden = true, .bind = to<&LoginPage2::_personCodeTips>, .make = [](LoginPage2& page, const Ctx& c) -> DisplayRef {
            return page.getTextField(c["personCode"], page._defaultPersonCode);
        } },
};

namespace {

// Each field of a mode stands on the one below it, 5 units into it; the lowest 5 units clear of
// the buttons, which are drawn over it.
template <const char* Below>
double onField(const Ctx& c)
{
    const double into = std::string_view(Below) == "login" ? -5 : 5;
    return c[Below].y() - c.it().height() + into * c.u;
}
template <const char* Field>
double onItsField(const Ctx& c)
{
    return promptY(c, Field);
}
constexpr char kLogin[] = "login", kName[] = "name", kPassword[] = "password", kPersonName[] = "personName",
               kPersonCode[] = "personCode";

}

// A mode moves the fields, then every hint onto its field (a hidden one too: it may show again
// in this mode) and the forgotten-password button above the account field.
const components::layout::Row<LoginPage2> LoginPage2::kLoginMode[] = {
    { .name = kPassword, .y = onField<kLogin> },
    { .name = kName, .y = above(kPassword) },
};
const components::layout::Row<LoginPage2> LoginPage2::kRegisterMode[] = {
    { .name = kPersonCode, .y = onField<kLogin> },
    { .name = kPersonName, .y = onField<kPersonCode> },
    { .name = kPassword, .y = onField<kPersonName> },
    { .name = kName, .y = onField<kPassword> },
};
const components::layout::Row<LoginPage2> LoginPage2::kModeHints[] = {
    { .name = "namePrompt", .y = onItsField<kName> },
    { .name = "passwordPrompt", .y = onItsField<kPassword> },
    { .name = "personNameTips", .y = onItsField<kPersonName> },
    { .name = "personCodeTips", .y = onItsField<kPersonCode> },
    { .name = "forget", .y = above(kName) },
};

void LoginPage2::createSelfLoginView(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    _formAtlas = atlas;
    _form = components::layout::build(*this, kSelfLogin, { .atlas = atlas });
    _formAtlas = nullptr;
    bag().timeout(runtime::bind(this, &LoginPage2::initInput), 100);
}

void LoginPage2::setLoginBtnVisible(bool show)
{
    for (auto* object : std::initializer_list<engine::display::DisplayObject*> { _loginBtn.get(), _registerBtn.get(), _forgetBtn.get() })
        if (object)
            object->setVisible(show);
    for (auto* object : std::initializer_list<engine::display::DisplayObject*> { _submitBtn.get(), _returnBtn.get(),
             _personNameInput.get(), _personCodeInput.get(), _personNameTips.get(), _personCodeTips.get() })
        if (object)
            object->setVisible(!show);
}

void LoginPage2::setPos(bool isRegister)
{
    if (!_loginBtn)
        return;
    if (isRegister)
        components::layout::arrange(*this, kRegisterMode, _form);
    else
        components::layout::arrange(*this, kLoginMode, _form);
    components::layout::arrange(*this, kModeHints, _form);
}

void LoginPage2::initInput()
{
    if (!_nameInput)
        return;
    std::string account = FormFactory::storedAccount();
    std::string password = FormFactory::storedPassword();
    _nameInput->setText(account);
    _namePrompt->setVisible(account.empty());
    _passwordInput->setText(password);
    _passwordPrompt->setVisible(password.empty());
}

runtime::Ref<engine::text::TextField> LoginPage2::promptOf(const TextInput* input) const
{
    if (!input)
        return nullptr;
    if (input == _nameInput.get())
        return _namePrompt;
    if (input == _passwordInput.get())
        return _passwordPrompt;
    if (input == _personNameInput.get())
        return _personNameTips;
    if (input == _personCodeInput.get())
        return _personCodeTips;
    return nullptr;
}

void LoginPage2::focusEventHandle(TextInput* input, bool focusIn)
{
    auto prompt = promptOf(input);
    if (!prompt)
        return;
    if (focusIn)
        prompt->setVisible(false);
    else
        prompt->setVisible(input->text().empty());
}

void LoginPage2::keyDownHandler(TextInput* input)
{
    if (input == _nameInput.get() && _passwordInput) {
        _passwordInput->setFocus();
    } else if (input == _passwordInput.get()) {
        FormFactory::closeKeyboard();
    }
}

bool LoginPage2::validateInput()
{
    const std::string account = _nameInput ? _nameInput->text() : std::string();
    const std::string password = _passwordInput ? _passwordInput->text() : std::string();
    for (const Check& check : kChecks) {
        // Characters, as the player counts them.
        int32_t length = runtime::str::length(check.password ? password : account);
        bool fails = (check.minLength && length < check.minLength) || (check.maxLength && length > check.maxLength);
        if (fails) {
            GameHandle::getInstance()->addSystemNotice(check.notice);
            return false;
        }
    }
    return true;
}

void LoginPage2::onLoginHandler()
{
    if (!validateInput())
        return;
    FormFactory::storeAccount(_nameInput->text());
    FormFactory::storePassword(_passwordInput->text());
    game::GameClient::inst().requestLogin(
        { runtime::Value(_nameInput->text()), runtime::Value(_passwordInput->text()), runtime::Value(Game::CID) });
    Loading::showLoading(10, "");
}

void LoginPage2::onRegisterHandler()
{
    _nameInput->setText("");
    _passwordInput->setText("");
    _namePrompt->setVisible(true);
    _passwordPrompt->setVisible(true);
    setLoginBtnVisible(false);
    setPos(true);
}

void LoginPage2::onSubmitHandler()
{
    if (!validateInput())
        return;
    game::GameClient::inst().requestCreateAccount(_nameInput->text(), _passwordInput->text(), "", _personNameInput->text(),
        _personCodeInput->text());
    Loading::showLoading(10, "");
}

void LoginPage2::onReturnHandler()
{
    setLoginBtnVisible(true);
    setPos(false);
    callater(runtime::bind(this, &LoginPage2::initInput));
}

void LoginPage2::onForgetAccountHandler()
{
    if (!_nameInput || _nameInput->text().empty())
        return;
    game::GameClient::inst().forgetAccount(_nameInput->text());
    Loading::showLoading(10, "");
}

// The server list replaces the form: its pieces leave the page.
void LoginPage2::clearLoginView()
{
    using components::layout::drop;
    for (auto* button : { &_loginBtn, &_registerBtn, &_submitBtn, &_returnBtn, &_forgetBtn })
        drop(*button);
    for (auto* input : { &_nameInput, &_passwordInput, &_personNameInput, &_personCodeInput })
        drop(*input);
    for (auto* field : { &_namePrompt, &_passwordPrompt, &_personNameTips, &_personCodeTips })
        drop(*field);
    _form = {};
}

const components::layout::Row<LoginPage2> LoginPage2::kChannel[] = {
    { .name = "channel", .kind = Kind::Custom, .x = centred,
        .y = fromStageBottom(r(30)), .bind = to<&LoginPage2::_channelPanel>,
        .make = [](LoginPage2& page, const Ctx&) -> DisplayRef { return runtime::make<SelectetChanelPage>(page._channelData); } },
    { .name = "switch", .kind = Kind::Button, .atlas = "ui_login2", .region = "switchBtn", .x = components::layout::rw(470),
        .when = [](const Ctx&) { return PlatformConfig::platform()->needSwitchAccountBtn(); },
        .tap = &LoginPage2::onSwitchAccountHandler, .bind = to<&LoginPage2::_switchBtn> },
};

void LoginPage2::showChanelView(const runtime::Value& data)
{
    clearLoginView();
    components::layout::drop(_channelPanel);
    _channelData = data;
    components::layout::build(*this, kChannel);
    _channelData = runtime::Value();
}

void LoginPage2::onSwitchAccountHandler()
{
    PlatformConfig::platform()->switchAccount();
    Loading::showLoading(10, "");
}


}
