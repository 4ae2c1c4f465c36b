#include "lumo/ui/displays/login/SelectetChanelPage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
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
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::login {

using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {

constexpr double kTapSlop = 10;
constexpr int32_t kRepeatGuardMs = 2000;
// First present and true wins.
constexpr const char* kBadges[][2] = { { "xinfu", "xin" }, { "baoman", "baoman" }, { "tuijian", "tuijian" }, { "weihu", "weihu" } };

bool ownTrue(const runtime::Value& entry, const char* key)
{
    return entry.has(key) && entry[key].toBoolean();
}

bool offered(const runtime::Value& entry)
{
    return entry.isObject() && entry["base"].isString();
}

}

// One server of the panel: its caption on a button skin and a badge; a tap chooses it, at
// most once in two seconds.
class ChannelButton : public engine::display::Sprite {
public:
    ChannelButton(runtime::Value data, const runtime::Ref<engine::textures::TextureAtlas>& atlas) : _data(std::move(data))
    {
        const double u = Constants::uiScale();
        _skin = FormFactory::button({}, atlas, "chanel_upSkin", "chanel_downSkin");
        addChild(_skin);
        _skin->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &ChannelButton::touchEventHandle));
        auto caption = runtime::make<engine::text::TextField>(static_cast<int32_t>(_skin->width()), static_cast<int32_t>(40 * u),
            _data["name"].isNullish() ? std::string() : _data["name"].toString(), "Verdana", fonts::FontSize::NORMAL(), 0x000000, true);
        caption->setHAlign("center");
        caption->setVAlign("top");
        caption->setY(15 * u);
        caption->setTouchable(false);
        addChild(caption);
        for (auto& badge : kBadges) {
            if (!ownTrue(_data, badge[0]))
                continue;
            auto image = VQUtil::getImage(badge[1], runtime::Value(atlas));
            image->setScale(u);
            image->setX(_skin->width() - image->width() + 10 * u);
            image->setY(-image->height() / 2);
            addChild(image);
            break;
        }
    }
    std::string className() const override { return "ChannelButton"; }

    void touchEventHandle(engine::events::TouchEvent& event)
    {
        auto* touch = event.getTouch(_skin.get());
        if (!touch)
            return;
        if (touch->phase() == engine::events::TouchPhase::BEGAN) {
            _touchPosId = touch->id();
            _beginX = touch->globalX();
            _beginY = touch->globalY();
            _tracking = true;
        } else if (touch->phase() == engine::events::TouchPhase::MOVED) {
            // The list scrolls up and down: a finger that moved either way is dragging it, and
            // must not choose the server it lets go over.
            if (_tracking && (std::abs(touch->globalX() - _beginX) > kTapSlop || std::abs(touch->globalY() - _beginY) > kTapSlop)) {
                _touchPosId = -2;
                _tracking = false;
            }
        } else if (touch->phase() == engine::events::TouchPhase::ENDED) {
            if (touch->id() == _touchPosId && !common::Loading::blocks(*this))
                touchBtnHandler();
        }
    }

    void touchBtnHandler()
    {
        int32_t now = runtime::utils::getTimer();
        if (_lastClickTime && now - _lastClickTime < kRepeatGuardMs)
            return;
        _lastClickTime = now;
        game::GlobalVars::serverId = _data["server_id"].toString();
        game::GlobalVars::serverName = _data["name"].toString();
        Constants::setConfig_ServerID(_data["server_id"].toInt32());
        Constants::setConfig_ServerIP(_data["ip"].toString());
        if (ownTrue(_data, "port"))
            Constants::setConfig_ServerPort(_data["port"].toInt32());
        if (ownTrue(_data, "channel"))
            Constants::Config_Channel = _data["channel"].toInt32();
        const std::string base = _data["base"].toString();
        Constants::setConfig_BaseURL(base);
        Constants::setConfig_CmdURL(base + "cmd.php");
        auto& client = game::GameClient::inst();
        client.requestEnterGame();
        client.requestWriteRecentChannel(_data["channel"].toString(), game::GlobalVars::openId);
        client.isAutoConnected = false;
        if (platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore)
            platforms::PlatformConfig::platform()->platformInit();
        auto& hub = game::handlers::GameHandle::getInstance();
        if (hub && hub->data() && hub->data()->noticeData)
            hub->data()->noticeData->loadGongGao();
    }

private:
    int32_t _touchPosId = -1;
    int32_t _lastClickTime = 0;
    runtime::Value _data;
    double _beginX = 0;
    double _beginY = 0;
    bool _tracking = false;
    runtime::Ref<components::VQButton> _skin;
};

SelectetChanelPage::SelectetChanelPage(runtime::Value channelData) : _channelData(std::move(channelData)) {}

double SelectetChanelPage::width()
{
    return 609 * Constants::uiScale();
}

double SelectetChanelPage::height()
{
    return 573 * Constants::uiScale();
}

void SelectetChanelPage::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_chanel");
    loadAtlas();
}

SelectetChanelPage::Sections SelectetChanelPage::sections(const runtime::Value& channelData)
{
    Sections result;
    const runtime::Value servers = channelData.isObject() ? channelData["servers"] : runtime::Value();
    if (!servers.isObject())
        return result;
    for (const auto& [key, entry] : servers.asObject().entries()) {
        double channel = runtime::ecma::toNumber(key);
        if (std::isnan(channel) || key.empty() || !offered(entry))
            continue;
        runtime::Value e = entry;
        e.set("channel", runtime::ecma::toInt32(channel));
        result.all.push_back(e);
    }
    std::stable_sort(result.all.begin(), result.all.end(),
        [](const runtime::Value& a, const runtime::Value& b) { return a["channel"].toNumber() > b["channel"].toNumber(); });

    const runtime::Value& logined = channelData["logined"];
    if (!logined.isArray())
        return result;
    std::vector<runtime::Value> ids(logined.asArray().begin(), logined.asArray().end());
    const runtime::Value last(channelData["last_login"].toInt32());
    auto found = std::find_if(ids.begin(), ids.end(), [&](const runtime::Value& id) { return id.looseEquals(last); });
    if (found != ids.end())
        ids.erase(found);
    ids.insert(ids.begin(), last);
    for (const runtime::Value& id : ids) {
        runtime::Value entry = servers[id.toString()];
        if (!offered(entry)) {
            result.recent.emplace_back();
            continue;
        }
        entry.set("channel", id);
        result.recent.push_back(entry);
    }
    return result;
}

void SelectetChanelPage::initUI()
{
    VQToolkitControl::initUI();
    common::Loading::hideLoading();
    const double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chanel");
    runtime::Value atlasValue(atlas);
    auto border = VQUtil::getImage("border", atlasValue);
    border->setScale(u);
    addChild(border);
    auto title = VQUtil::getImage("text", atlasValue);
    title->setScale(u);
    title->setX(static_cast<int32_t>(border->width() - title->width()) / 2);
    title->setMy(30);
    addChild(title);

    auto container = runtime::make<toolkit::controls::ScrollContainer>();
    container->setMx(25);
    container->setMy(80);
    container->setWidth(border->width() - 2 * container->x());
    container->setHeight(border->height() - container->y() - 50 * u);
    container->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    addChild(container);

    const double rowGap = 10 * u;
    const double columnGap = 5 * u;
    double y = 0;
    auto header = [&](const char* name, double at) {
        auto image = VQUtil::getImage(name, atlasValue);
        image->setScale(u);
        image->setX((container->width() - image->width()) / 2);
        image->setY(at);
        container->addChild(image);
        return image;
    };
    // Two to a row; an odd index ends the row. A gap still takes its cell.
    auto grid = [&](const std::vector<runtime::Value>& entries) {
        runtime::Ref<engine::display::Sprite> last;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].isUndefined())
                continue;
            auto button = runtime::make<ChannelButton>(entries[i], atlas);
            button->setY(y);
            container->addChild(button);
            _buttons.push_back(button);
            last = button;
            if (i % 2 == 1) {
                button->setX(button->width() + columnGap);
                y += rowGap + button->height();
            }
        }
        if (entries.size() % 2 == 1 && last)
            y += rowGap + last->height();
    };

    Sections s = sections(_channelData);
    auto recentHeader = header("text_denglu", 0);
    y = recentHeader->height() + 3 * rowGap;
    grid(s.recent);
    auto allHeader = header("text_all", y - rowGap);
    if (s.all.empty())
        return;
    y += 3 * rowGap + allHeader->height();
    grid(s.all);
}

void SelectetChanelPage::dispose()
{
    game::GameClient::inst().isAutoConnected = true;
    _buttons.clear();
    VQToolkitControl::dispose();
}

}
