/*
 * Builds the home screen from layout tables and keeps it in step with two pieces of stored data,
 * the crew and the count of waiting rewards. Both reach the page twice over: forwarded when they
 * arrive, and read from the store when the page is built or comes back from the cache, so an early
 * arrival is not lost. The background ship is moved by a small helper in the juggler, and the crew
 * heads load through a texture pool reserved for this page. Leaving for the cache stops the ship;
 * coming back takes a fresh pool, refills the strip and starts the ship again.
 */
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
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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
#include "toolkit/controls/Scroller.h"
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

// Each key serves both as the message forwarded to the page and as the store entry read later, so
// the two paths deliver the same data.
constexpr auto kTeamRes = ClientDataType::TEAM_RES;
constexpr auto kRewardItems = ClientDataType::REWARD_ITEMS_UPDATE;

// The feature buttons' pages and skins.
constexpr const char* kRenDaoPage = "0503";
constexpr const char* kRewardPage = "0901";

// Reads as off while no settings object exists, so a button that depends on a switch is left out
// rather than shown by default.
bool switchOn(bool net::data::SwitchSetting::*flag)
{
    const auto& setting = game::GlobalVars::setting;
    return setting && (*setting).*flag;
}


}

// Advances its page while the page lives; a page that is gone takes it out of the juggler.
class FirstPage::Ship : public runtime::Object, public engine::animation::IAnimatable {
public:
    // The page is held weakly, because the page itself owns the ship: a strong reference back
    // would keep both alive for good.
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

// The speed keeps the fraction of the UI scale while the direction drops it: at a scale of 1.5 the
// ship moves 1.5 pixels a frame and its vertical jitter factor is 1. The pool is reserved here,
// before any list exists, since fillList passes its id on.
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
    // An id of -1 means no pool is held, so a second release in a row does nothing.
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
}

namespace {

using namespace components::layout::vocabulary;

// The top of the crew strip, shared by the list and its caps. The left cap needs it as a function
// because its row comes before the list's. With r and u both 1 the band starts at 179, and a cap
// 60 high in the 124 high band stands at 179 + 32 = 211.
double listBand(const Ctx& c) { return 66 * c.r + 113 * c.u; }
// The first slot: x₁ = w + (W − 40·u − 4·w) / 3, w the spirit-shell button's width.
double firstSlot(const Ctx& c) { return c["rendao"].x(); }

}

// Rows name only rows above them, so a row that others refer to must stay before them. Stacking is
// separate from this order: "below" puts the list under the left cap and the ship under the
// background. The right cap is the left picture mirrored with a scaleX of -1, so it starts at the
// right edge and extends to the left.
const FirstPage::Row FirstPage::kScene[] = {
    { .name = "bg", .region = "bg", .scaleY = 1, .width = fill,
        .x = wholeCentred, .y = r(65) },
    { .name = "leftCap", .region = "tab_left", .x = 0,
        .y = [](const Ctx& c) { return listBand(c) + (124 * c.u - c.it().height()) / 2; }, .touchable = true,
        .touch = &FirstPage::onCapTouch, .bind = to<&FirstPage::_leftCap> },
    { .name = "rightCap", .region = "tab_left", .scale = 1, .scaleX = -1, .x = share(1),
        .y = alignTop("leftCap"), .touchable = true, .touch = &FirstPage::onCapTouch },
    { .name = "list", .kind = Kind::Custom,
        .width = [](const Ctx& c) { return c.W - 2 * c["leftCap"].width(); }, .height = 123,
        .x = rightOf("leftCap"), .y = listBand,
        .below = "leftCap", .bind = to<&FirstPage::_list>, .make = [](FirstPage&, const Ctx& c) -> DisplayRef {
            // Sideways scrolling stays on and vertical scrolling off, so the strip moves along one
            // axis; onCapTouch moves the same horizontal position.
            auto list = runtime::make<components::VQList>();
            auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
            layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
            layout->setGap(10 * c.u);
            list->setLayout(layout);
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
            list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
            return list;
        } },
    // 45 units under the page's foot rather than 90: the buttons at the dial's sides went under
    // the button row drawn over it.
    { .name = "pan", .region = "pan", .x = wholeCentred,
        .y = fromBottom(-45) },
    // The ship sails under the background picture.
    { .name = "chuan", .region = "chuan", .x = [](const Ctx& c) { return c.W - toInt32(c.it().width()); },
        .y = below("list", 200), .below = "bg", .bind = to<&FirstPage::_chuan> },
    { .name = "strip", .kind = Kind::Control, .y = alignTop("pan") },
    { .name = "panBox", .kind = Kind::Custom, .x = share(0.5),
        .y = topFromBottom(-50, "pan"), .parent = "strip", .bind = to<&FirstPage::_panBox>,
        .make = [](FirstPage& page, const Ctx&) -> DisplayRef { return runtime::make<PanBox>(page._indexAtlas); } },
};

// The feature buttons share one row under the band, on four slots: 25·u (dungeon), x₁
// (spirit shells), 2·x₁ (secret shop), 3·x₁ (rewards).
const FirstPage::Row FirstPage::kFeatures[] = {
    { .name = "rendao", .kind = Kind::Button, .region = "tianquebei_normal", .down = "tianquebei_down",
        .x = [](const Ctx& c) { return c.it().width() + (c.W - 40 * c.u - 4 * c.it().width()) / 3; },
        .y = below("list", 10), .tap = &FirstPage::swapToRenDaoPage,
        .bind = to<&FirstPage::_rendaoBtn> },
    { .name = "lianyuedao", .kind = Kind::Button, .region = "lianyuedao_normal", .down = "lianyuedao_down",
        .x = [](const Ctx& c) { return 2 * firstSlot(c); }, .y = below("list", 10),
        .when = [](const Ctx&) { return switchOn(&net::data::SwitchSetting::openXBD); },
        .tap = &FirstPage::swapToLianYueDaoPage, .bind = to<&FirstPage::_lianyuedaoBtn> },
    { .name = "reward", .kind = Kind::Button, .region = "btn_reward", .down = "btn_reward",
        .x = [](const Ctx& c) { return 3 * firstSlot(c); }, .y = below("list", 10),
        .when = [](const Ctx& c) { return c.owner<FirstPage>()._openLT; }, .hidden = true,
        .touch = &FirstPage::btnTouchEventHandle, .bind = to<&FirstPage::_getRewardBtn> },
    { .name = "fb", .kind = Kind::Button, .region = "fb_normal", .down = "fb_down", .x = 25,
        .y = below("list", 10),
        .when = [](const Ctx&) { return switchOn(&net::data::SwitchSetting::openFB); }, .tap = &FirstPage::swapToFBPage,
        .bind = to<&FirstPage::_fbBtn> },
    // Without the reward button the activity button takes the reward slot.
    { .name = "activity", .kind = Kind::Button, .region = "btn_activity", .down = "btn_activity_down",
        .x = [](const Ctx& c) { return c.has("reward") ? c["reward"].x() : 3 * firstSlot(c); },
        .y = [](const Ctx& c) { return c.has("reward") ? c["reward"].y() + c["reward"].height() : c["list"].y() + c["list"].height() + 10 * c.u; },
        .when = [](const Ctx& c) { return c.owner<FirstPage>()._indexAtlas->getTexture("btn_activity") != nullptr; },
        .tap = &FirstPage::onActivity, .bind = to<&FirstPage::_activityBtn> },
};

// The panel's position rules read the activity button without a check, so this table may be built
// or arranged only while that button exists; onActivity returns early without it. The same rules
// put the panel back at the button before each new slide.
const FirstPage::Row FirstPage::kSignPanel[] = {
    { .name = "signPanel", .kind = Kind::Sprite, .x = [](const Ctx& c) { return c.owner<FirstPage>()._activityBtn->x(); },
        .y = [](const Ctx& c) { return c.owner<FirstPage>()._activityBtn->y(); }, .bind = to<&FirstPage::_activityPanel> },
    { .name = "sevenSign", .kind = Kind::Button, .region = "btn_7", .down = "btn_7_down", .parent = "signPanel",
        .tap = &FirstPage::showSevenSign, .bind = to<&FirstPage::_sevenSignBtn> },
    { .name = "monthSign", .kind = Kind::Button, .region = "btn_month", .down = "btn_month_down", .x = 110,
        .parent = "signPanel", .tap = &FirstPage::showMonthSign, .bind = to<&FirstPage::_monthSignBtn> },
};

// The order matters. The scene comes first because the feature rows stand under its list, the
// reward switch is read before the feature rows because the reward row tests it, and the count
// comes last because it needs the reward button.
void FirstPage::initUI()
{
    UIWindow::initUI();
    _indexAtlas = getAtlas("ui_index");
    auto scene = components::layout::build(*this, kScene, { .atlas = _indexAtlas });
    if (_chuan) {
        // advanceTime uses this width to tell when the whole picture has passed the left edge.
        _chuanWidth = toInt32(_chuan->width());
        // Named so the layout check knows the one picture that sails past the stage's edges.
        _chuan->setName("ship");
    }
    // The strip holds the dial's buttons and cuts them off 25 units above the height of the dial
    // picture: a picture 300 high at a UI scale of 1 leaves 275 visible.
    if (auto strip = std::dynamic_pointer_cast<toolkit::core::ToolkitControl>(scene["strip"]))
        strip->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, Constants::StageWidth(),
            scene["pan"]->height() - 25 * Constants::uiScale()));

    // Crew data that came before the atlas was loaded was dropped by onTeamRes, so it is taken
    // from the store now.
    onTeamRes(storedValue(kTeamRes));
    startSailing();

    _openLT = switchOn(&net::data::SwitchSetting::openLT);
    // The result is kept because the reward badge is built later, possibly many times, and looks
    // up the reward button in it.
    _features = components::layout::build(*this, kFeatures, { .atlas = _indexAtlas, .earlier = &scene });
    if (_getRewardBtn) {
        runtime::Value count = stored(kRewardItems);
        // Undefined means that no count is stored yet, so one is requested; a count arriving later
        // under the same key comes in through onRewardItems. A stored count is shown without a
        // request.
        if (!count.isUndefined())
            showGainTip(count);
        else
            data::support::send([](net::client::VQClient& client) { client.modLTHuodong()->requestLTGainNum(); });
    }
}

void FirstPage::onTeamRes(const runtime::Value& data)
{
    // Empty data is ignored rather than clearing the strip, so the last crew shown stays.
    if (!data.toBoolean() || !atlasLoadComplete())
        return;
    _data = data;
    fillList();
}

void FirstPage::fillList()
{
    // The crew is shown only with the list, the stage, the atlas and the data all present.
    // onTeamRes has already kept the data by then, so returning here does not lose it.
    if (!_list || !stage() || !_indexAtlas || !_data.toBoolean())
        return;
    auto data = center();
    if (!data || !data->roleData)
        return;
    _handle = data->roleData;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::HeadListRender>());
    // The provider is made with the current pool id, so the pool must be reserved before this
    // runs, and the list must be filled again whenever the pool is replaced.
    _list->setDataProvider(_handle->getRoleHeadListData(_data, _poolid, "normal"));
}

void FirstPage::onRewardItems(const runtime::Value& data)
{
    // The switch is still false before initUI, so counts arriving earlier are skipped here and
    // read from the store there.
    if (_openLT && data.toBoolean() && atlasLoadComplete())
        showGainTip(data);
}

// The count of rewards waiting, at the reward button's top right.
const FirstPage::Row FirstPage::kGainTip[] = {
    { .name = "gainTip", .kind = Kind::Custom, .x = alignLeft("reward", 75), .y = alignTop("reward", 5), .bind = to<&FirstPage::_gainTip>,
        .make = [](FirstPage& page, const Ctx& c) -> DisplayRef {
            // The width follows the real number of digits, not the capped one: a count of 1234 at
            // u = 1 gives 80.
            const int32_t digits = CountBadge::digitsOf(page._gainCount);
            auto picture = CountBadge::pictureForDigits(std::min(3, digits));
            if (digits >= 3)
                picture->setWidth(20 * c.u * digits);
            // The text box is 60 units wider than the picture and starts 30 to its left, so both
            // share a centre: over a picture 60 wide at u = 1 it runs from -30 to 90. The spare
            // room keeps a wide number from being cramped.
            return CountBadge::create(picture, page._gainCount, { 60 * c.u, std::nan(""), -30 * c.u, 0, "center" });
        } },
};

void FirstPage::showGainTip(const runtime::Value& data)
{
    // The old badge goes first in every case, so repeated counts never stack badges and a null or
    // zero count leaves none.
    hideGainTip();
    if (data.isNullish() || !_getRewardBtn)
        return;
    // The reward button is built hidden and appears with the first count that is not null, even a
    // count of 0; only the badge needs a count above 0.
    _getRewardBtn->setVisible(true);
    // Stored before the build because the badge row reads its number from this field.
    _gainCount = data["num"].toInt32();
    if (_gainCount <= 0)
        return;
    components::layout::build(*this, kGainTip, { .earlier = &_features });
}

void FirstPage::hideGainTip() { components::layout::drop(_gainTip); }

void FirstPage::setLianyuedaoBtnVisible(int32_t value)
{
    if (_lianyuedaoBtn)
        _lianyuedaoBtn->setVisible(value == 1);
}

void FirstPage::onMessageChat(const runtime::Ref<net::data::message::MessageChat>&) {}

void FirstPage::imgLoadComplete()
{
    // The pool is reserved in the constructor, so this callback can come before the list is built.
    if (_list)
        _list->childrenFlatten();
}

// The elapsed time is not used, so the ship's pace follows the frame rate. The vertical sign flips
// on every call, which makes the ship bob by random amounts instead of drifting steadily one way.
void FirstPage::advanceTime(double)
{
    if (!_chuan)
        return;
    _chuan->setX(_chuan->x() - _speed);
    _direction = -_direction;
    _chuan->setY(_chuan->y() + _direction * runtime::mathRandom());
    // With a width of 200 the ship returns to the right edge once x reaches -200. The negated test
    // also catches an x that is not a number, which a plain "less or equal" would let through.
    if (!(_chuan->x() > -_chuanWidth))
        _chuan->setX(Constants::StageWidth());
}

void FirstPage::startSailing()
{
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!juggler)
        return;
    // The helper is made once and reused after each stop. The check below keeps it from being
    // added again while it is already running, as both initUI and createFromCache call this.
    if (!_ship)
        _ship = runtime::make<Ship>(*this);
    if (!juggler->contains(_ship.get()))
        juggler->add(_ship);
}

void FirstPage::stopSailing()
{
    // The helper stays in the field after it is removed, ready for the next start.
    if (!_ship)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(_ship.get());
}

bool FirstPage::sailing() const
{
    // Asks the juggler itself rather than a flag, so it also reads false once the helper has left
    // by any other way.
    auto* juggler = engine::core::Engine::currentJuggler();
    return _ship && juggler && juggler->contains(_ship.get());
}

// The caps beside the crew strip point both ways; a tap slides the strip a page that way.
void FirstPage::onCapTouch(engine::events::TouchEvent& event)
{
    if (!_list || !stage() || !components::TouchGate::ended(event, stage()))
        return;
    // Both caps share this handler, and any target other than the left cap counts as the right
    // one. A page is the list's own width.
    const double page = _list->width() * (event.currentTarget() == _leftCap.get() ? -1 : 1);
    // With a width of 400, a position of 150 and a maximum of 500, the left cap leads to 0 and the
    // right cap to 500. The inner max keeps the upper bound from falling below 0, which std::clamp
    // does not allow.
    const double to = std::clamp(_list->horizontalScrollPosition() + page, 0.0, std::max(0.0, _list->maxHorizontalScrollPosition()));
    if (auto* scroller = _list->scrollerControl())
        scroller->throwTo(to);
}

void FirstPage::btnTouchEventHandle(engine::events::TouchEvent& event)
{
    if (stage() && components::TouchGate::ended(event, stage()))
        hub()->ui()->swapPage(kRewardPage);
}

// The first tap builds the panel and slides it out, a tap while it is visible hides it at once,
// and the next one puts it back at the button and slides it out again.
void FirstPage::onActivity()
{
    if (!_activityBtn)
        return;
    if (!_activityPanel) {
        // Kept so that a later tap can arrange the same objects again instead of building new
        // ones.
        _signPanel = components::layout::build(*this, kSignPanel, { .atlas = _indexAtlas });
    } else if (_activityPanel->visible()) {
        _activityPanel->setVisible(false);
        return;
    } else {
        // It slides out from the button again.
        components::layout::arrange(*this, kSignPanel, _signPanel);
        _activityPanel->setVisible(true);
    }
    if (!_activityPanel)
        return;
    auto slide = runtime::make<engine::animation::Tween>(_activityPanel.ref(), 0.2, engine::animation::Transitions::LINEAR);
    // The goal is measured from the button, not from the panel, so repeated slides end at the same
    // place: a button at 500 with a UI scale of 1 brings the panel to 280, with its second sign-in
    // button at 390.
    slide->moveTo(_activityBtn->x() - 220 * Constants::uiScale(), _activityPanel->y());
    bag().tween(slide);
}

void FirstPage::showSevenSign()
{
    common::VQPopUpManager::addPopUp(runtime::make<qiandao::QianDaoPopWindow>(), true);
}

void FirstPage::showMonthSign()
{
    // Unlike the seven-day window, which is created here, this one is left to the data manager to
    // open; without the manager the tap does nothing.
    if (auto data = center(); data && data->activityDataM)
        data->activityDataM->requestOpen();
}

void FirstPage::swapToFBPage()
{
    // The page is not swapped here: opening is asked of the data manager, and the secret shop
    // below works the same way.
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
    // Clears the dial's selection, since the dial ignores a tap on the button already selected and
    // the player may want the same page again after coming back.
    if (_panBox)
        _panBox->onAddToCache();
}

void FirstPage::createFromCache()
{
    UIWindow::createFromCache();
    // The new pool must be in place before onTeamRes, which builds the head list with its id.
    releasePool();
    reservePool();
    onTeamRes(storedValue(kTeamRes));
    startSailing();
    // The switch keeps the value read in initUI. With no stored count this call only removes the
    // old badge.
    if (_openLT)
        showGainTip(stored(kRewardItems));
}

void FirstPage::dispose()
{
    // Must come before the helper is cleared, because stopSailing does nothing without it and the
    // juggler would keep its entry.
    stopSailing();
    _ship = nullptr;
    releasePool();
    _handle = nullptr;
    _data = runtime::Value::null();
    _features = {};
    UIWindow::dispose();
}

}
