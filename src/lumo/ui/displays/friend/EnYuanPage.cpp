/*
 * Shows three player lists behind tabs, and a search for new friends that takes their place. A tab
 * change looks for a held list first and otherwise asks the server; the reply comes in through
 * setData, which shows only the item fitting the current mode and tab. Lists pass through
 * updateList, which fills the list and starts the timer for the return to the top. The visible
 * return button is what marks search mode, so showSearch must switch it before the tabs change.
 * Rows take their textures from the static atlas, which initUI sets before building.
 */
#include "lumo/ui/displays/friend/EnYuanPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/friend/AddFriendItemRenderer.h"
#include "lumo/ui/displays/friend/EnemyItemRenderer.h"
#include "lumo/ui/displays/friend/FriendItemRenderer.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/data/support/Requests.h"
#include "runtime/Log.h"
#include "runtime/Bind.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::friend_ {

using common::Loading;
using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using toolkit::controls::ItemRendererType;

// One tab: its icon, the key its list arrives under, the row class, the text for an empty list and
// the request that fetches it.
struct EnYuanPage::Tab {
    const char* icon;
    game::dataCenter::DataKey<runtime::Value> key;
    ItemRendererType (*rows)();
    const char* prompt;
    void (net::client::handlers::FriendProcessor::*query)();
};

// The position in this table is the tab index from the tab bar, so a new order also changes the
// tabs; returnHandler counts on the friends at 0.
const EnYuanPage::Tab EnYuanPage::kTabs[] = {
    { "txt_friend", ClientDataType::FEIRND_DATA, [] { return ItemRendererType::of<FriendItemRenderer>(); },
        "点击加好友就可以查找其他战船", &net::client::handlers::FriendProcessor::requestQueryFriend },
    { "txt_enemy", ClientDataType::ENRMY_DATA, [] { return ItemRendererType::of<EnemyItemRenderer>(); },
        "本战船暂时还没有仇敌", &net::client::handlers::FriendProcessor::requestQueryEnemy },
    { "txt_attention", ClientDataType::ATTENTION_DATA, [] { return ItemRendererType::of<EnYuanItemRenderer>(); },
        "在仇敌内选择一个战船关注吧", &net::client::handlers::FriendProcessor::requestQueryFollow },
};

namespace {

constexpr const char* ADD_FRIEND_TAB = "text_jiejiao";

void askFriends(const std::function<void(net::client::handlers::FriendProcessor&)>& request)
{
    data::support::send([&](net::client::VQClient& client) { request(*client.modFriend()); });
}
// The list ends 45 units above the bottom of the board: with a board of 960, y 245 and scale 1 it
// is 670 high.
double listHeight(double y) { return Constants::MainBoardHeight() - y - 45 * Constants::uiScale(); }

}

// Elements placed by another's name come after it. The return button, search field and ok button
// start hidden, which makes the tabbed lists the first mode.
const components::layout::Row<EnYuanPage> EnYuanPage::kLayout[] = {
    { .name = "tabBar", .kind = Kind::Custom, .y = r(130), .bind = to<&EnYuanPage::_tabPanel>,
        .make = [](EnYuanPage&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>(""); } },
    { .name = "addFriend", .kind = Kind::Button, .region = "btn_friend_upskin", .down = "btn_friend_downSkin",
        .x = fromRight(40),
        .y = alignTop("tabBar", 30), .tap = &EnYuanPage::addFriendHandler,
        .bind = to<&EnYuanPage::_addFriendBtn> },
    { .name = "return", .kind = Kind::Button, .region = "btn_fanhui_upSkin", .down = "btn_fanhui_downSkin",
        .x = fromRight(40), .y = alignTop("addFriend"),
        .hidden = true, .tap = &EnYuanPage::returnHandler, .bind = to<&EnYuanPage::_returnBtn> },
    { .name = "search", .kind = Kind::Custom, .x = rw(80), .y = r(255), .hidden = true, .bind = to<&EnYuanPage::_textIput>,
        .make = [](EnYuanPage&, const Ctx& c) -> DisplayRef {
            auto input = runtime::make<toolkit::controls::TextInput>();
            // The skin is scaled before its width and height are read, so the field takes on the
            // scaled size; without a skin the field keeps its own size.
            if (auto skin = components::layout::image(EnYuanPage::atlas, "input_skin")) {
                skin->setScale(c.u);
                input->setBackgroundSkin(skin);
                input->setWidth(skin->width());
                input->setHeight(skin->height());
            }
            input->setPaddingLeft(10 * c.u);
            input->setPaddingTop(7 * c.u);
            auto& editor = input->textEditorProperties();
            editor->setProperty("fontFamily", "Verdana");
            editor->setProperty("fontSize", fonts::FontSize::NORMAL());
            editor->setProperty("color", 0xFFFFFE);
            editor->setProperty("maxChars", SEARCH_LIMIT);
            editor->setProperty("returnKeyLabel", "done");
            return input;
        } },
    { .name = "ok", .kind = Kind::Button, .region = "btn_sure", .x = rightOf("search", 5),
        .y = alignTop("search", -10), .hidden = true, .tap = &EnYuanPage::okHandler,
        .bind = to<&EnYuanPage::_okBtn> },
    { .name = "list", .kind = Kind::Custom, .width = 500, .height = [](const Ctx& c) { return listHeight(c.it().y()); },
        .x = centredAs(500), .y = r(245), .bind = to<&EnYuanPage::_list>,
        .make = [](EnYuanPage&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<components::VQList>();
            list->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            return list;
        } },
    { .name = "prompt", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x333333, .bold = true, .hAlign = "center",
        .vAlign = "top", .width = fill, .height = int32(60),
        .y = r(500), .bind = to<&EnYuanPage::_promptText> },
};

EnYuanPage::EnYuanPage() : UIWindow(1) {}

void EnYuanPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_enyuan");
    loadAtlas();
    Loading::showLoading();
}

void EnYuanPage::initUI()
{
    UIWindow::initUI();
    // Set before anything is built: the search field and the rows read this static handle.
    atlas = getAtlas("ui_enyuan");
    components::layout::build(*this, kLayout, { .atlas = atlas });
    if (_tabPanel) {
        // Attached before setTabs, so that the first report of the tab bar reaches the handler.
        _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event*) { tabBar_changeHandler(); }));
        setTabs(false);
    }
    // The tab bar's first report asks for the friends when none are held: one request.
    if (auto friendsHeld = stored(ClientDataType::FEIRND_DATA); !friendsHeld.isUndefined())
        setData(ClientDataType::FEIRND_DATA.name, friendsHeld);
}

// No flag is kept beside the button, so changing its visibility changes how setData and
// tabBar_changeHandler act.
bool EnYuanPage::addFriendMode() const { return _returnBtn && _returnBtn->visible(); }

void EnYuanPage::setTabs(bool addFriend)
{
    auto tabs = runtime::Value::newArray();
    auto tab = [&](const char* icon) {
        auto item = runtime::Value::newObject();
        item.set("icon_name", runtime::Value(icon));
        tabs.push(item);
    };
    if (addFriend) {
        tab(ADD_FRIEND_TAB);
    } else {
        for (const Tab& row : kTabs)
            tab(row.icon);
    }
    _tabPanel->setSelectIndex(0);
    _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
}

void EnYuanPage::setData(const std::string& key, const runtime::Value& data)
{
    // The loading sign goes even when the item is then ignored.
    Loading::hideLoading();
    if (!uiBuilt() || !_tabPanel)
        return;
    if (addFriendMode()) {
        if (key == ClientDataType::ADD_FRIEND_DATA)
            showAddFriendList(data);
        return;
    }
    // An item for a tab that is not selected is not shown now; choosing that tab later looks its
    // key up with stored().
    int32_t selected = _tabPanel->selectIndex();
    if (selected >= 0 && selected < int32_t(std::size(kTabs)) && key == kTabs[selected].key)
        showList(kTabs[selected], data);
}

void EnYuanPage::showList(const Tab& tab, const runtime::Value& res)
{
    if (_promptText)
        _promptText->setText(tab.prompt);
    // The row class goes in before the data, so the new players are not given to rows of the
    // previous tab.
    if (_list)
        _list->setItemRendererType(tab.rows());
    updateList(res);
    auto list = res.as<net::data::player::FriendInfoRes>();
    // The prompt shows for an empty list and also for a value that is no player list.
    if (_promptText)
        _promptText->setVisible(!list || list->result.empty());
}

void EnYuanPage::showAddFriendList(const runtime::Value& res)
{
    if (_list)
        _list->setItemRendererType(ItemRendererType::of<AddFriendItemRenderer>());
    updateList(res);
}

void EnYuanPage::updateList(const runtime::Value& res)
{
    if (!_list)
        return;
    auto players = runtime::Value::newArray();
    // Null or undefined empties the list quietly, which callers use to blank it while a reply is
    // awaited; another wrong type also leaves a trace.
    if (auto list = res.as<net::data::player::FriendInfoRes>()) {
        for (auto& info : list->result)
            players.push(runtime::Value(info));
    } else if (!res.isUndefined() && !res.isNull()) {
        runtime::trace("EnYuanPage: a list that is no player list shows empty");
    }
    _list->setDataProvider(runtime::make<toolkit::data::ListCollection>(players));
    _list->invalidate();
    // One return to the top, a second after the latest list: lists in a burst hold one timer
    // between them, not one each for the page's whole life.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    _positionTimer = runtime::utils::setTimeout(this, &EnYuanPage::callSetListPosition, 1000);
}

void EnYuanPage::callSetListPosition()
{
    // Zero means no timer waits, so updateList and dispose do not clear a spent one.
    _positionTimer = 0;
    if (!_list)
        return;
    // Passing through -1 makes the step to 0 a change even if the list already stands at 0.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void EnYuanPage::tabBar_changeHandler()
{
    if (!_tabPanel || addFriendMode())
        return;
    int32_t index = _tabPanel->selectIndex();
    // A repeated report of the same tab must not ask again; addFriendHandler sets the index to -1
    // so the first tab counts as new after a search.
    if (index == _currentIndex)
        return;
    _currentIndex = index;
    if (index < 0 || index >= int32_t(std::size(kTabs)))
        return;
    const Tab& tab = kTabs[index];
    if (auto held = stored(tab.key); !held.isUndefined()) {
        showList(tab, held);
        return;
    }
    askFriends([&](net::client::handlers::FriendProcessor& friends) { (friends.*(tab.query))(); });
    // The previous tab's players leave while the reply is on its way.
    updateList(runtime::Value());
    Loading::showLoading();
}

void EnYuanPage::placeList(bool addFriend)
{
    if (!_list)
        return;
    const double u = Constants::uiScale();
    if (addFriend && _textIput)
        _list->setY(_textIput->y() + _textIput->height() + 5 * u);
    else
        _list->setMy(245);
    // Taken after y is set, because the height depends on it. A search field at 255 and 60 high
    // puts the list at 320 at scale 1.
    _list->setHeight(listHeight(_list->y()));
}

// The search for new friends and the tabbed lists take the page in turn.
void EnYuanPage::showSearch(bool searching)
{
    placeList(searching);
    if (searching)
        updateList(runtime::Value());
    if (_addFriendBtn)
        _addFriendBtn->setVisible(!searching);
    if (_returnBtn)
        _returnBtn->setVisible(searching);
    // Comes after the return button has switched, so a report that this sets off is judged in the
    // new mode: ignored in search, handled as a tab otherwise.
    setTabs(searching);
    if (_textIput)
        _textIput->setVisible(searching);
    if (_okBtn)
        _okBtn->setVisible(searching);
}

void EnYuanPage::addFriendHandler()
{
    showSearch(true);
    if (_promptText)
        _promptText->setVisible(false);
    _currentIndex = -1;
}

void EnYuanPage::returnHandler()
{
    showSearch(false);
    // Without a held friends list this shows an empty list with the prompt.
    showList(kTabs[0], stored(ClientDataType::FEIRND_DATA));
}

// The name goes as typed: a single space is a search too.
void EnYuanPage::okHandler()
{
    if (!_textIput)
        return;
    std::string text = _textIput->text();
    if (text.empty())
        return;
    askFriends([&](net::client::handlers::FriendProcessor& friends) { friends.requestSearchFriend(text); });
    Loading::showLoading();
    updateList(runtime::Value());
}

// The atlas belongs to the page's atlas manager, which releases it with the page: the page
// only lets go of its handle.
void EnYuanPage::dispose()
{
    // A waiting timer would otherwise call back into a disposed page.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    _positionTimer = 0;
    atlas = nullptr;
    UIWindow::dispose();
}

}
