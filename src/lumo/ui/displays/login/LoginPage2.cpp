#include "lumo/ui/displays/login/LoginPage2.h"

#include <algorithm>
#include <cmath>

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

double halfInt(double value)
{
    return static_cast<int32_t>(value) >> 1;
}

void disposeOf(runtime::Ref<engine::display::DisplayObject> object)
{
    if (object)
        object->removeFromParent(true);
}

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

void LoginPage2::initUI()
{
    UIWindow::initUI();
    const double w = Constants::StageWidth();
    const double u = Constants::uiScale();
    addChild(FormFactory::coverImage(getAtlas("ui_loading_bg"), "bg"));

    auto logoAtlas = getAtlas("ui_logo");
    std::string logoName = PlatformConstants::logoType > 0 ? "logo_" + std::to_string(PlatformConstants::logoType) : defaultLogoName;
    if (!logoAtlas->getRegion(logoName))
        logoName = defaultLogoName;
    auto logo = VQUtil::getImage(logoName, runtime::Value(logoAtlas));
    logo->setScale(u);
    logo->setY(80 * u);
    logo->setX(halfInt(w - logo->width()));
    addChild(logo);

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
    if (_channelPanel) {
        auto panel = std::move(_channelPanel);
        _channelPanel = nullptr;
        panel->removeFromParent(true);
    }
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

runtime::Ref<engine::text::TextField> LoginPage2::getTextField(double width, const std::string& text)
{
    auto field = FormFactory::textField(kPrompt, width, text);
    field->setTouchable(false);
    // The field holds one line; a hint wider than it in the device's font shrinks to fit
    // rather than losing its end to a second line no one sees.
    field->setAutoScale(true);
    return field;
}

void LoginPage2::createSelfLoginView(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    const double w = Constants::StageWidth();
    const double h = Constants::StageHeight;
    const double s = Constants::uiScale();
    const double rw = Constants::RationScreenWidth;
    const double rh = Constants::RationScreenHeight;

    _loginBtn = FormFactory::button(kLoginButton, atlas, "denglu_upSkin", "denglu_downSkin");
    _registerBtn = FormFactory::button(kLoginButton, atlas, "zhuce_upSkin", "zhuce_downSkin");
    _submitBtn = FormFactory::button(kLoginButton, atlas, "tijiao_upSkin", "tijiao_downSkin");
    _returnBtn = FormFactory::button(kLoginButton, atlas, "fanhui_upSkin", "fanhui_downSkin");
    const double leftX = w / 2 - _loginBtn->width() - 50 * s;
    const double rightX = w / 2 + 50 * s;
    const double buttonsY = h - _loginBtn->height() - 20 * rh;
    for (auto* button : { &_loginBtn, &_submitBtn })
        (*button)->setX(leftX);
    for (auto* button : { &_registerBtn, &_returnBtn })
        (*button)->setX(rightX);
    for (auto* button : { &_loginBtn, &_registerBtn, &_submitBtn, &_returnBtn }) {
        (*button)->setY(buttonsY);
        addChild(*button);
    }
    _submitBtn->setVisible(false);
    _returnBtn->setVisible(false);

    _nameInput = getTextInput(atlas);
    _passwordInput = getTextInput(atlas);
    _nameInput->setX((w - _nameInput->width()) / 2);
    _passwordInput->setX(_nameInput->x());
    _passwordInput->setY(_loginBtn->y() - _passwordInput->height() + 5 * s);
    _nameInput->setY(_passwordInput->y() - _nameInput->height());

    _namePrompt = getTextField(_nameInput->width(), defaultName);
    _passwordPrompt = getTextField(_nameInput->width(), defaultPassword);
    _namePrompt->setX(_nameInput->x() + 30 * rw);
    _passwordPrompt->setX(_nameInput->x() + 30 * rw);
    _namePrompt->setY(_nameInput->y() + 15 * rh);
    _passwordPrompt->setY(_passwordInput->y() + 15 * rh);
    _namePrompt->setVisible(false);
    _passwordPrompt->setVisible(false);

    _personNameInput = getTextInput(atlas);
    _personCodeInput = getTextInput(atlas);
    FormFactory::setEditor(*_personNameInput, "returnKeyLabel", runtime::Value("next"));
    FormFactory::setEditor(*_personCodeInput, "returnKeyLabel", runtime::Value("done"));
    for (auto* input : { &_personNameInput, &_personCodeInput })
        FormFactory::setEditor(**input, "softKeyboardType", runtime::Value("email"));
    _personNameTips = getTextField(_personNameInput->width(), _defaultPersonName);
    _personCodeTips = getTextField(_personCodeInput->width(), _defaultPersonCode);
    _personNameInput->setX(halfInt(w - _personNameInput->width()));
    _personCodeInput->setX(halfInt(w - _personCodeInput->width()));
    _personNameTips->setX(_personNameInput->x() + 30 * rw);
    _personCodeTips->setX(_personCodeInput->x() + 30 * rw);

    _forgetBtn = FormFactory::button(kLoginButton, atlas, "forget", "");
    _forgetBtn->addEventListener(engine::events::Event::TRIGGERED,
        runtime::Listener::fn(this, [this] { onForgetAccountHandler(); }));
    addChild(_forgetBtn);
    _forgetBtn->setY(_nameInput->y() - _forgetBtn->height());
    _forgetBtn->setX(_nameInput->x() + _nameInput->width() - _forgetBtn->width());

    addChild(_nameInput);
    addChild(_passwordInput);
    addChild(_namePrompt);
    addChild(_passwordPrompt);
    addChild(_personNameInput);
    addChild(_personCodeInput);
    addChild(_personNameTips);
    addChild(_personCodeTips);

    setLoginBtnVisible(true);
    FormFactory::setEditor(*_passwordInput, "displayAsPassword", runtime::Value(true));
    bag().timeout(runtime::bind(this, &LoginPage2::initInput), 100);

    FormFactory::setEditor(*_nameInput, "returnKeyLabel", runtime::Value("next"));
    FormFactory::setEditor(*_passwordInput, "returnKeyLabel", runtime::Value("done"));
    for (auto* input : { &_nameInput, &_passwordInput })
        FormFactory::setEditor(**input, "softKeyboardType", runtime::Value("email"));

    _loginBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, [this] { onLoginHandler(); }));
    _registerBtn->addEventListener(engine::events::Event::TRIGGERED,
        runtime::Listener::fn(this, [this] { onRegisterHandler(); }));
    _submitBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, [this] { onSubmitHandler(); }));
    _returnBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, [this] { onReturnHandler(); }));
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
    const double s = Constants::uiScale();
    const double rh = Constants::RationScreenHeight;
    if (!isRegister) {
        _passwordInput->setY(_loginBtn->y() - _passwordInput->height() + 5 * s);
        _nameInput->setY(_passwordInput->y() - _nameInput->height());
    } else {
        _personCodeInput->setY(_loginBtn->y() - _personCodeInput->height() + 5 * s);
        _personNameInput->setY(_personCodeInput->y() - _personNameInput->height() + 5 * s);
        _passwordInput->setY(_personNameInput->y() - _passwordInput->height() + 5 * s);
        _nameInput->setY(_passwordInput->y() - _nameInput->height() + 5 * s);
    }
    for (auto* input : { &_nameInput, &_passwordInput, &_personNameInput, &_personCodeInput })
        if (auto prompt = promptOf(input->get()); prompt && prompt->visible())
            prompt->setY((*input)->y() + 15 * rh);
    // The forgotten-password button rides above the account field.
    if (_forgetBtn)
        _forgetBtn->setY(_nameInput->y() - _forgetBtn->height());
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

void LoginPage2::clearLoginView()
{
    for (auto* button : { &_loginBtn, &_registerBtn, &_submitBtn, &_returnBtn, &_forgetBtn }) {
        disposeOf(*button);
        *button = nullptr;
    }
    for (auto* input : { &_nameInput, &_passwordInput, &_personNameInput, &_personCodeInput }) {
        disposeOf(*input);
        *input = nullptr;
    }
    for (auto* field : { &_namePrompt, &_passwordPrompt, &_personNameTips, &_personCodeTips }) {
        disposeOf(*field);
        *field = nullptr;
    }
}

void LoginPage2::showChanelView(const runtime::Value& data)
{
    clearLoginView();
    if (_channelPanel)
        _channelPanel->removeFromParent(true);
    _channelPanel = runtime::make<SelectetChanelPage>(data);
    _channelPanel->setX((Constants::StageWidth() - _channelPanel->width()) / 2);
    _channelPanel->setY(Constants::StageHeight - _channelPanel->height() - 30 * Constants::RationScreenHeight);
    addChild(_channelPanel);
    if (PlatformConfig::platform()->needSwitchAccountBtn()) {
        _switchBtn = FormFactory::button(kLoginButton, getAtlas("ui_login2"), "switchBtn", "");
        _switchBtn->setMx(470);
        _switchBtn->addEventListener(engine::events::Event::TRIGGERED,
            runtime::Listener::fn(this, [this] { onSwitchAccountHandler(); }));
        addChild(_switchBtn);
    }
}

void LoginPage2::onSwitchAccountHandler()
{
    PlatformConfig::platform()->switchAccount();
    Loading::showLoading(10, "");
}

void LoginPage2::dispose()
{
    clearLoginView();
    if (_channelPanel) {
        _channelPanel->removeFromParent(true);
        _channelPanel = nullptr;
    }
    UIWindow::dispose();
}

}
