/*
 * Runs the arena window: a tab bar above a content area that holds one tab's view at a time.
 * Choosing a tab empties the content area, makes the view if it is not there yet, shows it and
 * stores the index in the arena manager. Incoming data is passed by key to the views already made,
 * and a page taken back from the cache replays the stored record to the chosen view. The kTabs
 * table ties icon, data key and view together by index.
 */
#include "lumo/ui/displays/pk/PkPage.h"

#include "engine/display/Sprite.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/displays/kuafu/KuaFuPkView.h"
#include "lumo/ui/displays/kuafu/ZhanBaoView.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"
#include "lumo/ui/displays/pk/PkListView.h"
#include "lumo/ui/displays/pk/PkPrizeListView.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::pk {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::r;
using components::layout::to;
using game::dataCenter::AnyDataKey;
using game::dataCenter::ClientDataType;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;
using ViewRef = runtime::Ref<components::VQToolkitControl>;

// One tab: its icon name, the key of the data its view draws, and the function that makes the view
// when it is first needed.
struct PkPage::Tab {
    const char* icon;
    AnyDataKey key;
    ViewRef (*make)();
};

// The position in this table is also the index into _views and the stored page index, and setData
// and addToCache use fixed positions 0, 1 and 2. The two cross-server tabs must stay last, because
// a closed cross-server arena is hidden by showing just the first two.
const PkPage::Tab PkPage::kTabs[TAB_COUNT] = {
    { "txt_pk", ClientDataType::ARENA_PANEL_DATA, [] { return ViewRef(runtime::make<PkListView>()); } },
    { "txt_prize", ClientDataType::ARENA_SCORE, [] { return ViewRef(runtime::make<PkPrizeListView>()); } },
    { "txt_kuafu", ClientDataType::KUAFU_PK_PLAYER, [] { return ViewRef(runtime::make<kuafu::KuaFuPkView>()); } },
    { "txt_zhanbao", ClientDataType::KUAFU_PK_ZHANBAO, [] { return ViewRef(runtime::make<kuafu::ZhanBaoView>()); } },
};

const components::layout::Row<PkPage> PkPage::kLayout[] = {
    { .name = "tabBar", .kind = Kind::Custom, .y = r(130), .bind = to<&PkPage::_tabPanel>,
        .make = [](PkPage&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>(""); } },
    { .name = "content", .kind = Kind::Sprite, .y = r(250), .bind = to<&PkPage::_contentView> },
};

// The page and the arena rows share one static reference, so setting or clearing it here acts on
// the rows too.
runtime::Ref<engine::textures::TextureAtlas>& PkPage::atlas() { return components::listRender::ArenaRowBase::atlas; }

PkPage::PkPage() : UIWindow(1) {}

void PkPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

int32_t PkPage::tabCount()
{
    const auto& data = center();
    // Without the arena manager nothing is known of the cross-server arena, so its tabs stay
    // hidden.
    if (!data || !data->pkData)
        return 2;
    // Both conditions must hold: with the arena open, a player of level 24 gets 2 tabs and one of
    // level 25 gets 4.
    bool open = data->pkData->canOpenKuaFuPk() && data->player && data->player->level >= KUAFU_LEVEL;
    return open ? TAB_COUNT : 2;
}

void PkPage::initUI()
{
    UIWindow::initUI();
    // Set before any tab view can be made, since the rows inside those views draw from this atlas.
    atlas() = getAtlas(ATLAS);
    auto built = components::layout::build(*this, kLayout, { .atlas = atlas() });
    if (!_tabPanel)
        return;
    // The handler is in place before the first index is selected below, so a change reported by
    // that selection already finds it.
    _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event*) { tabBar_changeHandler(); }));
    auto tabs = Value::newArray();
    for (int32_t i = 0; i < tabCount(); ++i) {
        auto item = Value::newObject();
        item.set("icon_name", kTabs[i].icon);
        tabs.push(item);
    }
    _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
    const auto& data = center();
    _tabPanel->setSelectIndex(data && data->pkData ? data->pkData->curPageIndex : 0);
    // Below everything else.
    setChildIndex(_tabPanel.get(), 0);
}

void PkPage::tabBar_changeHandler()
{
    if (!_contentView || !_tabPanel)
        return;
    // The views are only taken off the stage; _views still owns them, so going back to a tab shows
    // the same view again.
    while (_contentView->numChildren() > 0)
        _contentView->removeChildAt(0, false);
    // With an index outside the table the content area stays empty and the stored page index is
    // not touched.
    int32_t index = _tabPanel->selectIndex();
    if (index < 0 || index >= TAB_COUNT)
        return;
    if (!_views[index])
        _views[index] = kTabs[index].make();
    _contentView->addChild(_views[index]);
    if (const auto& data = center(); data && data->pkData)
        data->pkData->curPageIndex = index;
}

const ViewRef& PkPage::view(int32_t index) const
{
    // The method returns a reference, so an index out of range needs a null that outlives the
    // call.
    static const ViewRef none;
    return index >= 0 && index < TAB_COUNT ? _views[index] : none;
}

void PkPage::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::ARENA_JINJI_COUNT) {
        // The challenge count is no tab's own key. It goes to the ranked list and the cross-server
        // list, and a view that is not made yet, or is no arena list, is passed over.
        for (int32_t index : { 0, 2 }) {
            if (auto view = std::dynamic_pointer_cast<ArenaListView>(_views[index]))
                view->updateChallenge(data);
        }
    } else {
        for (int32_t i = 0; i < TAB_COUNT; ++i) {
            // Data for a tab that was never opened is not forwarded.
            if (key == kTabs[i].key.name && _views[i])
                _views[i]->setData(key, data);
        }
    }
    // The waiting sign started in initialize goes away on any delivery, whether or not a view took
    // it.
    common::Loading::hideLoading();
}

void PkPage::addToCache()
{
    UIWindow::addToCache();
    if (auto prizes = std::dynamic_pointer_cast<PkPrizeListView>(_views[1]))
        prizes->stopTimer();
}

void PkPage::createFromCache()
{
    const auto& data = center();
    // The tab is restored first, because the replay below goes to whichever view is then selected.
    if (_tabPanel && data && data->pkData)
        _tabPanel->setSelectIndex(data->pkData->curPageIndex);
    UIWindow::createFromCache();
    if (!_tabPanel)
        return;
    int32_t index = _tabPanel->selectIndex();
    if (index < 0 || index >= TAB_COUNT || !_views[index])
        return;
    // Nothing stored replays nothing: a view never draws from a missing record.
    Value stored = storedValue(kTabs[index].key);
    if (!stored.isNullish())
        _views[index]->setData(kTabs[index].key.name, stored);
}

void PkPage::dispose()
{
    // The tab views go first, while the shared atlas is still set, and the atlas reference is
    // cleared before the base window is disposed.
    for (auto& view : _views)
        components::layout::drop(view);
    components::layout::drop(_tabPanel);
    components::layout::drop(_contentView);
    atlas() = nullptr;
    UIWindow::dispose();
}

}
