/*
 * Shows the game's servers in a scrolling list, the recently used ones above all the others, and
 * enters the one that is tapped. The reply is first turned into two ordered lists by sections(),
 * then initUI lays them out, one ChannelButton for each server. The rows are static, so initUI
 * leaves the header name, section top, cell and entry in members of the page before each build,
 * and the rows read them from there. A tap writes the server's address into the global settings
 * before the game client is asked to enter.
 */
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
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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

using namespace components::layout::vocabulary;

namespace {

// Measured on each axis by itself, in stage coordinates. A move of exactly 10 still counts as a
// tap.
constexpr double kTapSlop = 10;
constexpr int32_t kRepeatGuardMs = 2000;
// First present and true wins.
constexpr const char* kBadges[][2] = { { "xinfu", "xin" }, { "baoman", "baoman" }, { "tuijian", "tuijian" }, { "weihu", "weihu" } };

// A zero counts as not set, so an entry with port 0 leaves the configured port as it was.
bool ownTrue(const runtime::Value& entry, const char* key)
{
    return entry.has(key) && entry[key].toBoolean();
}

// A server without a text "base" cannot be entered, because the command address is made from it.
bool offered(const runtime::Value& entry)
{
    return entry.isObject() && entry["base"].isString();
}

}

// One server of the panel: its caption on a button skin and a badge; a tap chooses it, at
// most once in two seconds.
class ChannelButton : public engine::display::Sprite {
public:
    ChannelButton(runtime::Value data, const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "ChannelButton"; }

    // Follows one finger from touch to release. A finger that goes down at (100, 200) and moves to
    // (100, 211) has gone 11 units, so its release chooses nothing; at (104, 208) it would still
    // be a tap.
    void touchEventHandle(engine::events::TouchEvent& event)
    {
        auto* touch = event.getTouch(_skin.get());
        if (!touch)
            return;
        if (touch->phase() == engine::events::TouchPhase::BEGAN) {
            // Kept so that the release can be matched to the finger that went down on this button.
            _touchPosId = touch->id();
            _beginX = touch->globalX();
            _beginY = touch->globalY();
            _tracking = true;
        } else if (touch->phase() == engine::events::TouchPhase::MOVED) {
            // The list scrolls up and down: a finger that moved either way is dragging it, and
            // must not choose the server it lets go over.
            if (_tracking && (std::abs(touch->globalX() - _beginX) > kTapSlop || std::abs(touch->globalY() - _beginY) > kTapSlop)) {
                // The id no longer matches at release, so the drag stays a drag even if the finger
                // returns to where it began. Tracking resumes with the next touch.
                _touchPosId = -2;
                _tracking = false;
            }
        } else if (touch->phase() == engine::events::TouchPhase::ENDED) {
            // A tap that ends while the loading layer blocks this button is dropped, not held for
            // later.
            if (touch->id() == _touchPosId && !common::Loading::blocks(*this))
                touchBtnHandler();
        }
    }

    void touchBtnHandler()
    {
        int32_t now = runtime::utils::getTimer();
        // Zero means that no tap has been taken yet, so the first one passes however early it
        // comes. After a tap at 5000 one at 6500 is refused and one at 7000 is taken; a refused
        // tap does not restart the wait. Each button keeps its own time.
        if (_lastClickTime && now - _lastClickTime < kRepeatGuardMs)
            return;
        _lastClickTime = now;
        // The settings from here on must all be written before requestEnterGame, so that they
        // describe the chosen server when it is called.
        game::GlobalVars::serverId = _data["server_id"].toString();
        game::GlobalVars::serverName = _data["name"].toString();
        Constants::setConfig_ServerID(_data["server_id"].toInt32());
        Constants::setConfig_ServerIP(_data["ip"].toString());
        if (ownTrue(_data, "port"))
            Constants::setConfig_ServerPort(_data["port"].toInt32());
        // The channel is the one that sections() put into the entry, taken from the server's key
        // or from the list of recent logins.
        if (ownTrue(_data, "channel"))
            Constants::Config_Channel = _data["channel"].toInt32();
        // The script name is appended as it is, so the base must bring its own closing slash:
        // "s1/" becomes "s1/cmd.php".
        const std::string base = _data["base"].toString();
        Constants::setConfig_BaseURL(base);
        Constants::setConfig_CmdURL(base + "cmd.php");
        auto& client = game::GameClient::inst();
        client.requestEnterGame();
        client.requestWriteRecentChannel(_data["channel"].toString(), game::GlobalVars::openId);
        // Off from the moment a server is chosen; dispose() turns it on again when the panel goes.
        client.isAutoConnected = false;
        // On this platform the initialisation is started by the choice of a server, after the
        // settings above are in place.
        if (platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore)
            platforms::PlatformConfig::platform()->platformInit();
        auto& hub = game::handlers::GameHandle::getInstance();
        // Notices are an extra: if any link of this chain is missing, entering the game goes on
        // without them.
        if (hub && hub->data() && hub->data()->noticeData)
            hub->data()->noticeData->loadGongGao();
    }

private:
    static const components::layout::Row<ChannelButton> kLayout[];
    // The first badge the entry sets (a server carries one at most); empty for none.
    static std::string badgeOf(const Ctx& c)
    {
        // The order of the table is the order of rank. An entry with both "baoman" and "weihu" set
        // shows "baoman".
        for (auto& badge : kBadges) {
            if (ownTrue(c.owner<ChannelButton>()._data, badge[0]))
                return badge[1];
        }
        return {};
    }

    int32_t _touchPosId = -1;
    int32_t _lastClickTime = 0;
    runtime::Value _data;
    double _beginX = 0;
    double _beginY = 0;
    bool _tracking = false;
    components::layout::Handle<components::VQButton> _skin;
};

// The skin comes first because the caption takes its width and the badge its right edge from it.
// The badge row is left out when badgeOf finds nothing.
const components::layout::Row<ChannelButton> ChannelButton::kLayout[] = {
    { .name = "skin", .kind = Kind::Button, .region = "chanel_upSkin", .down = "chanel_downSkin",
        .touch = &ChannelButton::touchEventHandle, .bind = to<&ChannelButton::_skin> },
    { .name = "caption", .kind = Kind::Custom, .y = 15, .make = [](ChannelButton& button, const Ctx& c) -> DisplayRef {
         // A missing name gives an empty caption instead of the word for a null value.
         const runtime::Value& name = button._data["name"];
         auto caption = components::layout::text(c["skin"].width(), 40 * c.u, name.isNullish() ? std::string() : name.toString(),
             fonts::FontSize::NORMAL(), 0x000000, true);
         caption->setHAlign("center");
         caption->setVAlign("top");
         // The caption lies over the skin, and the handler looks for touches on the skin, so the
         // caption must let them through.
         caption->setTouchable(false);
         return caption;
     } },
    { .name = "badge", .regionOf = badgeOf, .x = fromRight(-10, "skin"),
        .y = [](const Ctx& c) { return -c.it().height() / 2; }, .when = [](const Ctx& c) { return !badgeOf(c).empty(); } },
};

// The button is built at once, not when it is shown, because the server row reads its width and
// height to place it. The entry is stored before the body runs, as the rows read it.
ChannelButton::ChannelButton(runtime::Value data, const runtime::Ref<engine::textures::TextureAtlas>& atlas) : _data(std::move(data))
{
    components::layout::build(*this, kLayout, { .atlas = atlas });
}

SelectetChanelPage::SelectetChanelPage(runtime::Value channelData) : _channelData(std::move(channelData)) {}

// A fixed size in scaled units, not one measured from the children, so it is known before anything
// is built. At a scale of 0.5 the width is 304.5.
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
    // The same name is used to fetch the atlas in initUI and in the server row.
    addAtlas("ui_chanel");
    loadAtlas();
}

// Needs no page state, only the reply. "all" holds the servers that can be entered, highest
// channel first; "recent" holds the last login first and then the others in the order given, with
// an undefined value for each one that cannot be entered.
SelectetChanelPage::Sections SelectetChanelPage::sections(const runtime::Value& channelData)
{
    Sections result;
    const runtime::Value servers = channelData.isObject() ? channelData["servers"] : runtime::Value();
    if (!servers.isObject())
        return result;
    for (const auto& [key, entry] : servers.asObject().entries()) {
        // The keys are channel numbers as text. Other text becomes NaN and is skipped, but an
        // empty key would become 0, hence the separate test.
        double channel = runtime::ecma::toNumber(key);
        if (std::isnan(channel) || key.empty() || !offered(entry))
            continue;
        runtime::Value e = entry;
        e.set("channel", runtime::ecma::toInt32(channel));
        result.all.push_back(e);
    }
    // Compares numbers, not text: channels 3, 12 and 7 come out as 12, 7, 3. Entries with equal
    // numbers keep their order.
    std::stable_sort(result.all.begin(), result.all.end(),
        [](const runtime::Value& a, const runtime::Value& b) { return a["channel"].toNumber() > b["channel"].toNumber(); });

    // The reply is known to be an object here, since anything else has no servers and has already
    // returned.
    const runtime::Value& logined = channelData["logined"];
    if (!logined.isArray())
        return result;
    // A list of its own, so that moving the last login to the front leaves the reply's array as it
    // was.
    std::vector<runtime::Value> ids(logined.asArray().begin(), logined.asArray().end());
    const runtime::Value last(channelData["last_login"].toInt32());
    // Loose comparison, because the list may hold ids as text. With the ids 5, "3", 8 and a last
    // login of 3 the result is 3, 5, 8; a last login that is not in the list is still put in
    // front.
    auto found = std::find_if(ids.begin(), ids.end(), [&](const runtime::Value& id) { return id.looseEquals(last); });
    if (found != ids.end())
        ids.erase(found);
    ids.insert(ids.begin(), last);
    for (const runtime::Value& id : ids) {
        runtime::Value entry = servers[id.toString()];
        if (!offered(entry)) {
            // The empty place is kept on purpose, so that position in this list and cell in the
            // grid remain the same.
            result.recent.emplace_back();
            continue;
        }
        entry.set("channel", id);
        result.recent.push_back(entry);
    }
    return result;
}

namespace {

SelectetChanelPage& page(const Ctx& c) { return c.owner<SelectetChanelPage>(); }
double rowGap(const Ctx& c) { return 10 * c.u; }
// For a list 500 wide and a header 200 wide this gives 150.
double centredInList(const Ctx& c) { return (page(c).list()->width() - c.it().width()) / 2; }

}

// The border has to stay first: the title is centred in it and the list takes its size from it.
const SelectetChanelPage::Row SelectetChanelPage::kLayout[] = {
    { .name = "border", .region = "border" },
    { .name = "title", .region = "text", .x = towardZero(wholeCentredIn("border")),
        .y = r(30) },
    { .name = "list", .kind = Kind::Custom, .width = widthOf("border", rw(-50)),
        .height = heightOf("border", -r(80) - 50), .x = rw(25), .y = r(80),
        .bind = to<&SelectetChanelPage::_list>, .make = [](SelectetChanelPage&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<toolkit::controls::ScrollContainer>();
            // With sideways scrolling off, the list moves only up and down.
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            return list;
        } },
};

// A section's header, centred over the list at the section's top.
const SelectetChanelPage::Row SelectetChanelPage::kHeader[] = {
    { .name = "header", .regionOf = [](const Ctx& c) { return std::string(page(c)._header); }, .x = centredInList,
        .y = [](const Ctx& c) { return page(c)._sectionY; } },
};

// Two to a row, in entry order; a gap keeps its cell, so the servers after it stay in their
// columns and rows.
const SelectetChanelPage::Row SelectetChanelPage::kServer[] = {
    { .name = "server", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return page(c)._cell % 2 == 1 ? c.it().width() + 5 * c.u : 0.0; },
        .y = [](const Ctx& c) { return page(c)._sectionY + double(page(c)._cell / 2) * (rowGap(c) + c.it().height()); },
        .make = [](SelectetChanelPage& panel, const Ctx&) -> DisplayRef {
            // The entry must be set before this row is built; the grid in initUI does so for each
            // server.
            return runtime::make<ChannelButton>(*panel._entry, panel.getAtlas("ui_chanel"));
        } },
};

void SelectetChanelPage::initUI()
{
    VQToolkitControl::initUI();
    common::Loading::hideLoading();
    const double u = Constants::uiScale();
    auto atlas = getAtlas("ui_chanel");
    components::layout::build(*this, kLayout, { .atlas = atlas });
    // Both sections are placed inside the list, so without it there is nothing more to build.
    if (!_list)
        return;
    // With the list as root, the headers and servers become its content and scroll with it,
    // instead of being placed on the page.
    const components::layout::Options inList { .atlas = atlas, .root = _list.get() };
    const double rowGap = 10 * u;
    // The two members are set before the build because the header row reads them. The result can
    // be null, so callers test it before asking for a height.
    auto header = [&](const char* name, double at) {
        _header = name;
        _sectionY = at;
        return components::layout::build(*this, kHeader, inList)["header"];
    };
    // Returns where the next section starts.
    auto grid = [&](const std::vector<runtime::Value>& entries, double top) {
        _sectionY = top;
        double rowHeight = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Only the button is skipped; the index still counts, so the next server keeps its
            // column.
            if (entries[i].isUndefined())
                continue;
            _entry = &entries[i];
            // Cell 3 lands in the second column (3 % 2 is 1) and in the second row (3 / 2 is 1),
            // one button height and one gap below the section's top.
            _cell = int32_t(i);
            auto made = components::layout::build(*this, kServer, inList)["server"];
            if (auto button = std::dynamic_pointer_cast<engine::display::Sprite>(made)) {
                _buttons.emplace_back(button);
                rowHeight = button->height();
            }
        }
        // The pointer leads into the caller's vector and must not remain after the section is
        // built.
        _entry = nullptr;
        // Rounds up, so five entries take three rows. Gaps count as well, since they hold their
        // cells.
        const size_t rows = (entries.size() + 1) / 2;
        // With a top of 100, three rows, a gap of 10 and buttons 60 high, the next section starts
        // at 310. If no button was made, the height is unknown and the top is returned unchanged.
        return rowHeight > 0 ? top + double(rows) * (rowGap + rowHeight) : top;
    };

    Sections s = sections(_channelData);
    // Both headers are built even if their section has no servers.
    auto recentHeader = header("text_denglu", 0);
    double y = grid(s.recent, (recentHeader ? recentHeader->height() : 0) + 3 * rowGap);
    // The grid's result includes a gap after its last row, which is taken back here so that the
    // header stands right below the servers.
    auto allHeader = header("text_all", y - rowGap);
    if (s.all.empty())
        return;
    grid(s.all, y + 3 * rowGap + (allHeader ? allHeader->height() : 0));
}

// Turns automatic connection back on however the panel closes, whether or not a server was chosen.
void SelectetChanelPage::dispose()
{
    game::GameClient::inst().isAutoConnected = true;
    VQToolkitControl::dispose();
}

}
