/*
 * Runs the cash shop page: it builds the tab frame, an empty content container and a pay button,
 * then fills the container with the view of the chosen tab. A tab choice travels from StorePageBg
 * through its callback into typeChangeHandler(), which creates the view on first use and
 * afterwards puts the same object back. Server data enters through setData() and goes on to the
 * view it concerns. The page owns the views even while they are off the display tree, so dispose()
 * has to release them itself.
 */
#include "lumo/ui/displays/store/StorePage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/store/GetPartnerView.h"
#include "lumo/ui/displays/store/StoreItemView.h"
#include "lumo/ui/displays/store/StorePageBg.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::store {

using namespace components::layout;
using game::dataCenter::ClientDataType;

namespace {

// The first-payment look stays until the player has charged and the first charge is recorded.
bool firstPayLook(const Ctx&)
{
    // With no player data the charge counts as 0 and the first-payment look is chosen. A charge of
    // 60 still gives that look while firstChargeRes is null or its charge is 0; 60 with a record
    // whose charge is 1 gives the regular one.
    auto data = components::VQToolkitControl::center();
    double charged = data && data->player ? data->player->yuanbao_charge : 0;
    if (!(charged > 0))
        return true;
    auto first = data->vipData ? data->vipData->firstChargeRes : nullptr;
    // No first-charge record yet reads as not charged: the look changes when it comes.
    return !first || first->charge == 0;
}
bool regularLook(const Ctx& c) { return !firstPayLook(c); }
// Leaves a fifth of the button's width free at the right edge: on a page 640 wide, a button of 100
// starts at 640 - 120 = 520 and ends at 620.
double payX(const Ctx& c) { return c.W - 1.2 * c.it().width(); }

runtime::Ref<engine::display::DisplayObject> makeFrame(StorePage& page, const Ctx&)
{
    auto frame = runtime::make<StorePageBg>(page.getAtlas(StorePage::ATLAS));
    // The callback has to be in place before the frame's initUI() runs, because that already
    // chooses the first tab.
    frame->setOnChangeFun(runtime::bind(&page, &StorePage::typeChangeHandler));
    return frame;
}

// The two "pay" rows have opposite conditions and the same handle, so one button exists at a time
// and _payBtn refers to whichever was built.
const Row<StorePage> kPage[] = {
    { .name = "tabs", .kind = Kind::Custom, .y = r(120), .bind = to<&StorePage::_storePageBg>, .make = makeFrame },
    { .name = "container", .kind = Kind::Sprite, .y = r(210), .bind = to<&StorePage::_container> },
    { .name = "pay", .kind = Kind::Button, .region = "first_pay", .down = "first_pay_down", .x = payX, .y = r(60),
        .when = firstPayLook, .tap = &StorePage::onTrigger, .bind = to<&StorePage::_payBtn> },
    { .name = "pay", .kind = Kind::Button, .region = "qe_ui_btn_store_payskin", .down = "qe_ui_btn_store_payskin1",
        .x = payX, .y = r(65), .when = regularLook, .tap = &StorePage::onTrigger, .bind = to<&StorePage::_payBtn> },
};

}

StorePage::StorePage() : UIWindow(0)
{
    // One pool serves both item views; its listener flattens them together.
    _poolid = bag().pool(runtime::listener(this, &StorePage::flattenChildren));
}

void StorePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    // Stays up until setData() receives a value that is not null.
    common::Loading::showLoading(10, "");
}

void StorePage::initUI()
{
    UIWindow::initUI();
    build(*this, kPage, { .atlas = getAtlas(ATLAS) });
    // A strip whose atlas was already loaded chose its tab before the content area was built.
    if (_storePageBg && _container && _container->numChildren() == 0)
        typeChangeHandler(_storePageBg->currentType());
}

void StorePage::typeChangeHandler(const std::string& type)
{
    // The frame can report its first tab before the container is bound; initUI() repeats the call
    // for that case.
    if (!_container)
        return;
    // The false keeps the removed view undisposed, so it can be shown again when its tab is chosen
    // next.
    _container->removeChildren(0, -1, false);
    // Read on each change but used only when a view is first created; a view that exists keeps the
    // width it was built with.
    const double listWidth = _storePageBg ? _storePageBg->listWidth() : 0;
    if (type == StorePageBg::ZHAOMU) {
        if (!_getPartnerPage)
            _getPartnerPage = runtime::make<GetPartnerView>(getAtlas(ATLAS), listWidth);
        _container->addChild(_getPartnerPage);
    } else if (type == StorePageBg::DAOJU || type == StorePageBg::LIBAO) {
        auto& view = type == StorePageBg::DAOJU ? _daojuView : _libaoView;
        if (!view)
            view = runtime::make<StoreItemView>(type == StorePageBg::DAOJU ? "daoju" : "libao", _poolid, listWidth);
        _container->addChild(view);
    }
}

void StorePage::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    // The page stores no copy of the data: it is handed to a view that exists already or not used
    // here.
    if (key == ClientDataType::RECRUIT_INFO) {
        if (atlasLoadComplete() && _getPartnerPage)
            _getPartnerPage->setData(key, data);
    } else if (key == ClientDataType::LIBAO_LIST_DATA) {
        if (_libaoView)
            _libaoView->setData(key, data);
    }
    // Reached for any key with a value, including keys that no branch above handles.
    common::Loading::hideLoading();
}

void StorePage::refreshFirstPay()
{
    // The button exists only after initUI(), so an earlier call changes nothing.
    if (!_payBtn)
        return;
    auto atlas = getAtlas(ATLAS);
    _payBtn->setDefaultSkin(image(atlas, "qe_ui_btn_store_payskin"));
    _payBtn->setDownSkin(image(atlas, "qe_ui_btn_store_payskin1"));
    _payBtn->validate();
}

void StorePage::flattenChildren()
{
    // Either view may be null here, as its tab may not have been opened yet; a view that is off
    // the tree is flattened too.
    if (_daojuView)
        _daojuView->imgFlatten();
    if (_libaoView)
        _libaoView->imgFlatten();
}

void StorePage::addToCache()
{
    UIWindow::addToCache();
    if (_getPartnerPage)
        _getPartnerPage->addToCache();
}

void StorePage::createFromCache()
{
    UIWindow::createFromCache();
    // The cooldown is asked for again only when the page returns on the recruit tab, as time has
    // passed while it was cached.
    if (_storePageBg && _storePageBg->currentType() == StorePageBg::ZHAOMU)
        if (auto data = center(); data && data->cashShopData)
            data->cashShopData->requestRecruitCooldown();
}

void StorePage::onTrigger()
{
    if (auto data = center())
        data->openChongZhiWindow();
}

void StorePage::dispose()
{
    // Views not shown at the moment are off the tree and go here.
    for (auto* view : { static_cast<engine::display::DisplayObject*>(_daojuView.get()),
             static_cast<engine::display::DisplayObject*>(_libaoView.get()),
             static_cast<engine::display::DisplayObject*>(_getPartnerPage.get()) }) {
        // A tab that was never opened left a null pointer, which the cast keeps null. The view on
        // show is still a child of the container, so it is detached first; otherwise the base
        // dispose would reach it a second time through the tree.
        if (view) {
            view->removeFromParent(false);
            view->dispose();
        }
    }
    // Cleared so that a later flattenChildren() finds no disposed view.
    _daojuView = _libaoView = nullptr;
    _getPartnerPage = nullptr;
    UIWindow::dispose();
}

}
