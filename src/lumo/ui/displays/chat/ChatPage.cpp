/*
 * Runs the chat page: one or two tabs and a single channel view, which is dropped and built anew
 * when the tab changes. initUI fills the tab bar and asks for the horn record, while the view
 * itself comes from the bar's change handler. Data then enters through setData, which hands horn
 * records to the world view at once and gathers new lines into one update a frame. The cool-down
 * count lives in the page, not in a view, so a view built halfway through it picks up what is
 * left.
 */
#include "lumo/ui/displays/chat/ChatPage.h"

#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/chat/ChatChannelView.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::chat {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;

namespace {

// The tabs by guild membership, in the tab bar's order.
constexpr const char* kTabs[] = { "txt_chat", "txt_familychat" };
// Places in kTabs. The tab bar's selectIndex and the stored chatIndex use the same numbers, so the
// order there and here must agree.
constexpr int32_t WORLD = 0;
constexpr int32_t GUILD = 1;

bool inGuild() { return components::VQToolkitControl::center()->familyId >= 1; }

}

// The open tab's channel; the world channel shows the last loudspeaker line.
const components::layout::Row<ChatPage> ChatPage::kView[] = {
    { .name = "view", .kind = Kind::Custom, .bind = to<&ChatPage::_currentView>,
        .make = [](ChatPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto atlas = page.getAtlas("ui_chat");
            if (page._title->selectIndex() == GUILD)
                return runtime::make<FamilyChatView>(atlas, page._chatItem);
            auto view = runtime::make<SystemChatView>(atlas, page._chatItem);
            // Until the first horn record has come there is nothing to show; setData then brings
            // it to the view.
            if (!page._chatItem.isUndefined() && !page._chatItem.isNull())
                view->updateLaBa(page._chatItem);
            return view;
        } },
};

const components::layout::Row<ChatPage> ChatPage::kLayout[] = {
    { .name = "tabBar", .kind = Kind::Custom, .y = 150, .bind = to<&ChatPage::_title>,
        .make = [](ChatPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("");
        } },
};

// A pass of its own after the tab bar, since it depends on the selected tab. It takes its top from
// the bar, so initUI hands over the earlier build.
const components::layout::Row<ChatPage> ChatPage::kBack[] = {
    { .name = "back", .kind = Kind::Button, .atlas = "ui_chat", .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(50),
        .y = alignTop("tabBar", 20), .tap = &ChatPage::onclick,
        .bind = to<&ChatPage::_backBtn> },
};

ChatPage::ChatPage() : UIWindow(1) {}

void ChatPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_chat");
    loadAtlas();
}

void ChatPage::initUI()
{
    UIWindow::initUI();
    auto built = components::layout::build(*this, kLayout);
    if (!_title)
        return;
    // The handler goes in before the tabs are filled and chosen: the view is built only there, so
    // a change reported earlier would leave the page without one.
    _title->setOnChangeFun(runtime::bind(this, [this](engine::events::Event*) { tabBar_changeHandler(); }));
    auto tabs = runtime::Value::newArray();
    for (int32_t i = 0; i < (inGuild() ? 2 : 1); ++i) {
        auto tab = runtime::Value::newObject();
        tab.set("icon_name", runtime::Value(kTabs[i]));
        tabs.push(tab);
    }
    _title->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
    if (inGuild())
        _title->setSelectIndex(center()->msgData->chatIndex);
    // Only a page built on the guild tab leads back to the guild page.
    if (_title->selectIndex() == GUILD)
        components::layout::build(*this, kBack, { .earlier = &built });
    if (auto& client = game::GameClient::inst().client())
        client->modMessage()->requestChatItem();
}

void ChatPage::setData(const std::string& key, const runtime::Value& data)
{
    // Data that comes off the stage or before the atlas has loaded is dropped, not queued.
    if (data.isUndefined() || data.isNull() || !inStage || !atlasLoadComplete())
        return;
    if (key == ClientDataType::CHAT_ITEM) {
        _chatItem = data;
        // The guild view shows no horn and is passed over; the record kept above reaches the next
        // world view when that is made.
        if (std::dynamic_pointer_cast<SystemChatView>(_currentView.ref()))
            _currentView->updateLaBa(data);
    } else if (key == ClientDataType::CHAT_LIST) {
        // The list takes the store's lines once a frame, however many came in it: a burst
        // builds no row it would drop before the frame draws. A line can come before the
        // tab bar has reported its first tab: the view made then reads the store.
        if (!_listDue) {
            _listDue = true;
            callater(runtime::bind(this, &ChatPage::showLines));
        }
    }
}

void ChatPage::showLines()
{
    // Cleared before the list is built, so a line that comes in from here on books another update.
    _listDue = false;
    if (_currentView)
        _currentView->createChatList();
}

void ChatPage::tabBar_changeHandler()
{
    if (!_title)
        return;
    components::layout::drop(_currentView);
    int32_t index = _title->selectIndex();
    center()->msgData->chatIndex = index;
    components::layout::build(*this, kView);
    if (_timeLeft > 0) {
        // The running tick is taken off first because timeGoNow adds it again. With 3 left, the
        // new view starts at 3 and _timeLeft counts on from there.
        lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChatPage::runTime));
        timeGoNow(_timeLeft);
    }
    if (_backBtn)
        _backBtn->setVisible(index == GUILD);
}

void ChatPage::timeGo()
{
    _timeLeft = COOL_DOWN;
    if (_currentView)
        _currentView->timego(COOL_DOWN);
    bag().tick(runtime::listener(this, &ChatPage::runTime), true, 10);
}

void ChatPage::timeGoNow(int32_t seconds)
{
    if (_currentView)
        _currentView->timego(seconds);
    bag().tick(runtime::listener(this, &ChatPage::runTime), true, 10);
}

void ChatPage::runTime()
{
    // From 5 the calls show 4, 3, 2, 1 and 0; the sixth finds 0, stops the tick and ends the
    // cool-down. _timeLeft stays 0, so a later tab change starts no count.
    if (_timeLeft != 0) {
        --_timeLeft;
        if (_currentView)
            _currentView->updateTxt(_timeLeft);
        return;
    }
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChatPage::runTime));
    if (_currentView)
        _currentView->runtimeEnd();
}

void ChatPage::onclick() { hub()->ui()->swapPage("0506"); }

void ChatPage::dispose()
{
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChatPage::runTime));
    _chatItem = runtime::Value();
    UIWindow::dispose();
}

}
