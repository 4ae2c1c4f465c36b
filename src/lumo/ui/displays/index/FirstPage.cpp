#include "lumo/ui/displays/index/FirstPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/activity/ActivityDataManager.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/HeadListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/index/CountBadge.h"
#include "lumo/ui/displays/index/PanBox.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Random.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::index {

using lumo::common::Constants;
using lumo::common::VQUtil;
using engine::events::Event;
using game::handlers::GameHandle;
using runtime::ecma::toInt32;

namespace {

constexpr auto kTeamRes = ClientDataType::TEAM_RES;
constexpr auto kRewardItems = ClientDataType::REWARD_ITEMS_UPDATE;

// The feature buttons' pages and skins.
constexpr const char* kRenDaoPage = "0503";
constexpr const char* kRewardPage = "0901";

// The integer half of (w − width): the difference truncated, then shifted right by one bit.
double centred(double w, double width)
{
    return toInt32(w - width) >> 1;
}

bool switchOn(bool net::data::SwitchSetting::*flag)
{
    const auto& setting = game::GlobalVars::setting;
    return setting && (*setting).*flag;
}

}

// Advances its page while the page lives; a page that is gone takes it out of the juggler.
class FirstPage::Ship : public runtime::Object, public engine::animation::IAnimatable {
public:
    explicit Ship(FirstPage& page) : mPage(std::static_pointer_cast<FirstPage>(page.selfRef())) {}
    void advanceTime(double time) override
    {
        if (auto page = mPage.lock(); page && !page->isDisposed()) {
            page->advanceTime(time);
        } else if (auto* juggler = engine::core::Engine::currentJuggler()) {
            juggler->remove(this);
        }
    }

private:
    std::weak_ptr<FirstPage> mPage;
};

FirstPage::FirstPage()
    : UIWindow(0)
    , _speed(Constants::uiScale())
    , _direction(toInt32(Constants::uiScale()))
{
    forward(kTeamRes, &FirstPage::onTeamRes);
    forward(kRewardItems, &FirstPage::onRewardItems);
    reservePool();
}

void FirstPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_index");
    loadAtlas();
}

void FirstPage::reservePool()
{
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &FirstPage::imgLoadComplete));
}

void FirstPage::releasePool()
{
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
}

runtime::Ref<components::VQButton> FirstPage::featureButton(const char* up, const char* down, double x, double y)
{
    auto button = common::VQCommonUI::getButton(_indexAtlas, up, down);
    button->setX(x);
    button->setY(y);
    addChild(button);
    return button;
}

void FirstPage::initUI()
{
    UIWindow::initUI();
    _indexAtlas = getAtlas("ui_index");
    const double u = Constants::uiScale();
    const double w = Constants::StageWidth();
    const double b = Constants::MainBoardHeight();
    const double r = Constants::RationScreenHeight;
    const runtime::Value atlas(_indexAtlas);

    auto bg = VQUtil::getImage("bg", atlas);
    bg->setScaleY(u);
    bg->setWidth(w);
    bg->setX(centred(w, bg->width()));
    bg->setY(65 * r);

    const double band = 66 * r + 113 * u;
    auto leftCap = VQUtil::getImage("tab_left", atlas);
    leftCap->setScale(u);
    leftCap->setX(0);
    leftCap->setY(band + (124 * u - leftCap->height()) / 2);
    auto rightCap = VQUtil::getImage("tab_left", atlas);
    rightCap->setScale(u);
    rightCap->setScaleX(-u);
    rightCap->setY(leftCap->y());
    rightCap->setX(w);

    _list = runtime::make<components::VQList>();
    _list->setWidth(w - 2 * leftCap->width());
    _list->setHeight(123 * u);
    _list->setX(leftCap->x() + leftCap->width());
    _list->setY(band);
    auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
    layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(10 * u);
    _list->setLayout(layout);
    _list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));

    auto pan = VQUtil::getImage("pan", atlas);
    pan->setScale(u);
    pan->setY(b - pan->height() + 90 * u);
    pan->setX(centred(w, pan->width()));

    _chuan = VQUtil::getImage("chuan", atlas);
    _chuan->setScale(u);
    _chuanWidth = toInt32(_chuan->width());
    _chuan->setY(_list->y() + _list->height() + 200 * u);
    _chuan->setX(w - _chuanWidth);

    addChild(_chuan);
    addChild(bg);
    addChild(_list);
    addChild(leftCap);
    addChild(rightCap);

    auto strip = runtime::make<toolkit::core::ToolkitControl>();
    strip->setY(pan->y());
    strip->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, w, pan->height() - 25 * u));
    _panBox = runtime::make<PanBox>(_indexAtlas);
    _panBox->setX(w * 0.5);
    _panBox->setY(pan->height() + 50 * u);
    addChild(pan);
    strip->addChild(_panBox);
    addChild(strip);

    onTeamRes(storedValue(kTeamRes));
    startSailing();

    const double rowY = _list->y() + _list->height() + 10 * u;
    _rendaoBtn = featureButton("tianquebei_normal", "tianquebei_down", 0, rowY);
    const double bw = _rendaoBtn->width();
    const double x1 = bw + (w - 40 * u - 4 * bw) / 3;
    _rendaoBtn->setX(x1);
    _rendaoBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::swapToRenDaoPage));

    if (switchOn(&net::data::SwitchSetting::openXBD)) {
        _lianyuedaoBtn = featureButton("lianyuedao_normal", "lianyuedao_down", 2 * x1, rowY);
        _lianyuedaoBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::swapToLianYueDaoPage));
    }
    _openLT = switchOn(&net::data::SwitchSetting::openLT);
    if (_openLT) {
        _getRewardBtn = featureButton("btn_reward", "btn_reward", 3 * x1, rowY);
        _getRewardBtn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &FirstPage::btnTouchEventHandle));
        _getRewardBtn->setVisible(false);
        runtime::Value count = stored(kRewardItems);
        if (!count.isUndefined())
            showGainTip(count);
        else
            data::support::send([](net::client::VQClient& client) { client.modLTHuodong()->requestLTGainNum(); });
    }
    if (switchOn(&net::data::SwitchSetting::openFB)) {
        _fbBtn = featureButton("fb_normal", "fb_down", 25 * u, rowY);
        _fbBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::swapToFBPage));
    }
    if (_indexAtlas->getTexture("btn_activity")) {
        // Without the reward button the activity button takes the reward slot.
        const double ax = _getRewardBtn ? _getRewardBtn->x() : 3 * x1;
        const double ay = _getRewardBtn ? _getRewardBtn->y() + _getRewardBtn->height() : rowY;
        _activityBtn = featureButton("btn_activity", "btn_activity_down", ax, ay);
        _activityBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::onActivity));
    }
}

void FirstPage::onTeamRes(const runtime::Value& data)
{
    if (!data.toBoolean() || !atlasLoadComplete())
        return;
    _data = data;
    fillList();
}

void FirstPage::fillList()
{
    if (!_list || !stage() || !_indexAtlas || !_data.toBoolean())
        return;
    auto data = center();
    if (!data || !data->roleData)
        return;
    _handle = data->roleData;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::HeadListRender>());
    _list->setDataProvider(_handle->getRoleHeadListData(_data, _poolid, "normal"));
}

void FirstPage::onRewardItems(const runtime::Value& data)
{
    if (_openLT && data.toBoolean() && atlasLoadComplete())
        showGainTip(data);
}

void FirstPage::showGainTip(const runtime::Value& data)
{
    hideGainTip();
    if (data.isNullish() || !_getRewardBtn)
        return;
    _getRewardBtn->setVisible(true);
    const int32_t num = data["num"].toInt32();
    if (num <= 0)
        return;
    const double u = Constants::uiScale();
    const int32_t digits = CountBadge::digitsOf(num);
    auto picture = CountBadge::pictureForDigits(std::min(3, digits));
    if (digits >= 3)
        picture->setWidth(20 * u * digits);
    _gainTip = CountBadge::create(picture, num, { 60 * u, std::nan(""), -30 * u, 0, "center" });
    _gainTip->setX(_getRewardBtn->x() + 75 * u);
    _gainTip->setY(_getRewardBtn->y() + 5 * u);
    addChild(_gainTip);
}

void FirstPage::hideGainTip()
{
    if (!_gainTip)
        return;
    auto tip = std::move(_gainTip);
    _gainTip = nullptr;
    tip->removeFromParent(true);
}

void FirstPage::setLianyuedaoBtnVisible(int32_t value)
{
    if (_lianyuedaoBtn)
        _lianyuedaoBtn->setVisible(value == 1);
}

void FirstPage::imgLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

void FirstPage::advanceTime(double)
{
    if (!_chuan)
        return;
    _chuan->setX(_chuan->x() - _speed);
    _direction = -_direction;
    _chuan->setY(_chuan->y() + _direction * runtime::mathRandom());
    if (!(_chuan->x() > -_chuanWidth))
        _chuan->setX(Constants::StageWidth());
}

void FirstPage::startSailing()
{
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!juggler)
        return;
    if (!_ship)
        _ship = runtime::make<Ship>(*this);
    if (!juggler->contains(_ship.get()))
        juggler->add(_ship);
}

void FirstPage::stopSailing()
{
    if (!_ship)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(_ship.get());
}

bool FirstPage::sailing() const
{
    auto* juggler = engine::core::Engine::currentJuggler();
    return _ship && juggler && juggler->contains(_ship.get());
}

void FirstPage::btnTouchEventHandle(engine::events::TouchEvent& event)
{
    auto* touch = stage() ? event.getTouch(stage()) : nullptr;
    if (touch && touch->phase() == engine::events::TouchPhase::ENDED && event.currentTarget() == _getRewardBtn.get())
        hub()->ui()->swapPage(kRewardPage);
}

void FirstPage::onActivity()
{
    if (!_activityBtn)
        return;
    const double u = Constants::uiScale();
    if (!_activityPanel) {
        _activityPanel = runtime::make<engine::display::Sprite>();
        _activityPanel->setX(_activityBtn->x());
        _activityPanel->setY(_activityBtn->y());
        _activityPanel->setVisible(false);
        addChild(_activityPanel);
    }
    if (_activityPanel->visible()) {
        _activityPanel->setVisible(false);
        return;
    }
    _activityPanel->setX(_activityBtn->x());
    _activityPanel->setY(_activityBtn->y());
    _activityPanel->setVisible(true);
    if (!_sevenSignBtn) {
        _sevenSignBtn = common::VQCommonUI::getButton(_indexAtlas, "btn_7", "btn_7_down");
        _sevenSignBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::showSevenSign));
        _activityPanel->addChild(_sevenSignBtn);
    }
    if (!_monthSignBtn) {
        _monthSignBtn = common::VQCommonUI::getButton(_indexAtlas, "btn_month", "btn_month_down");
        _monthSignBtn->setX(110 * u);
        _monthSignBtn->addEventListener(Event::TRIGGERED, runtime::listener(this, &FirstPage::showMonthSign));
        _activityPanel->addChild(_monthSignBtn);
    }
    auto slide = runtime::make<engine::animation::Tween>(_activityPanel, 0.2, engine::animation::Transitions::LINEAR);
    slide->moveTo(_activityBtn->x() - 220 * u, _activityPanel->y());
    bag().tween(slide);
}

void FirstPage::showSevenSign()
{
    common::VQPopUpManager::addPopUp(runtime::make<qiandao::QianDaoPopWindow>(), true);
}

void FirstPage::showMonthSign()
{
    if (auto data = center(); data && data->activityDataM)
        data->activityDataM->requestOpen();
}

void FirstPage::swapToFBPage()
{
    if (auto data = center(); data && data->fbDataM)
        data->fbDataM->requestOpenFB();
}

void FirstPage::swapToLianYueDaoPage()
{
    if (auto data = center(); data && data->lianyuedaoData)
        data->lianyuedaoData->requestOpenMystery();
}

void FirstPage::swapToRenDaoPage()
{
    hub()->ui()->swapPage(kRenDaoPage);
}

void FirstPage::addToCache()
{
    UIWindow::addToCache();
    stopSailing();
    if (_panBox)
        _panBox->onAddToCache();
}

void FirstPage::createFromCache()
{
    UIWindow::createFromCache();
    releasePool();
    reservePool();
    onTeamRes(storedValue(kTeamRes));
    startSailing();
    if (_openLT)
        showGainTip(stored(kRewardItems));
}

void FirstPage::dispose()
{
    stopSailing();
    _ship = nullptr;
    for (auto* button : { &_activityBtn, &_lianyuedaoBtn, &_getRewardBtn, &_fbBtn, &_rendaoBtn }) {
        if (*button)
            (*button)->removeFromParent(true);
        *button = nullptr;
    }
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    if (_chuan) {
        _chuan->removeFromParent(true);
        _chuan = nullptr;
    }
    if (_panBox) {
        _panBox->removeFromParent(true);
        _panBox = nullptr;
    }
    releasePool();
    _handle = nullptr;
    _data = runtime::Value::null();
    UIWindow::dispose();
}

}
