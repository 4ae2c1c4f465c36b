/*
 * Shows a confirmation window for an offer paid from the coin balance and sends the request when
 * the player agrees. initialize loads the atlas that initUI builds the rows from; build() binds
 * the text handles, which are then filled with the stored account, the player's balance and the
 * price. Both buttons end in cancelHandler, which removes the window, so confirming also closes
 * it.
 */
#include "lumo/ui/displays/chongzhi/ChongZhiPage.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::chongzhi {

using namespace components::layout;
using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

namespace {

using CoinPage = ChongZhiPage;


double coinRedFont(const Ctx&) { return FontSize::getFontSizeFromPC(7); }

// The account keeps the field's larger size; the figures use the normal one.
const Row<CoinPage> kCoinPageLayout[] = {
    { .name = "bg", .region = "bg", .scale = 1.2, .x = px(0), .y = px(0) },
    { .name = "chuan", .region = "chuan", .x = rw(20), .y = px(0) },
    { .name = "zhanghao", .region = "zhanghao", .x = rw(70), .y = r(100) },
    { .name = "account", .kind = Kind::Text, .size = coinRedFont, .color = 0xFF0000, .hAlign = "left", .vAlign = "top",
        .width = 300, .height = 50,
        .x = rightOf("zhanghao", 5),
        .y = alignTop("zhanghao", -3), .bind = to<&CoinPage::_accountTxt> },
    { .name = "yuer", .region = "yuer", .x = alignLeft("zhanghao"),
        .y = below("zhanghao", 30) },
    { .name = "balance", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFF0000, .hAlign = "center",
        .vAlign = "top", .width = 80, .height = 50, .x = alignLeft("account"),
        .y = alignTop("yuer"), .bind = to<&CoinPage::_balanceTxt> },
    { .name = "text1", .region = "text1", .x = alignLeft("zhanghao", 40),
        .y = below("yuer", 30) },
    { .name = "product", .kind = Kind::Text, .text = "云帆录", .size = FontSize::NORMAL, .color = 0xFF0000,
        .hAlign = "left", .vAlign = "top", .width = 160, .height = 50,
        .x = alignLeft("text1", 165),
        .y = alignTop("text1", -10) },
    { .name = "text3", .region = "text3", .x = alignLeft("text1"),
        .y = below("text1", 30) },
    { .name = "price", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFF0000, .hAlign = "center",
        .vAlign = "top", .width = 100, .height = 50, .x = alignLeft("text3", 35),
        .y = alignTop("text3", -8), .bind = to<&CoinPage::_priceTxt> },
    { .name = "ok", .kind = Kind::Button, .region = "sure_upSkin", .down = "sure_downSkin",
        .x = leftOfMiddle("bg", 40),
        .y = fromBottom(80, "bg"), .tap = &CoinPage::okHandler,
        .bind = to<&CoinPage::_okBtn> },
    { .name = "cancel", .kind = Kind::Button, .region = "cancel_upSkin", .down = "cancel_downSKin",
        .x = middleOf("bg", 40), .y = alignTop("ok"),
        .tap = &CoinPage::cancelHandler, .bind = to<&CoinPage::_cancelBtn> },
};

}

// The factor 1.2 is the scale of the "bg" row. Both must change together, here and in height(), or
// the window's reported size no longer follows its background. At a UI scale of 1 the width is
// 565.2.
double ChongZhiPage::width() { return 471 * 1.2 * Constants::uiScale(); }

double ChongZhiPage::height() { return 535 * 1.2 * Constants::uiScale(); }

// The atlas has to be registered under ATLAS before loading starts; initUI fetches it by the same
// name.
void ChongZhiPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// The handles are empty until build() has run, so the texts are set after it, each only if its
// field exists.
void ChongZhiPage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    build(*this, kCoinPageLayout, { .atlas = getAtlas(ATLAS) });
    auto data = center();
    // The account name comes from the locally stored parameters; when none is stored the field
    // stays blank.
    if (_accountTxt)
        _accountTxt->setText(lumo::common::LocalParams::getInstance().readString("account").value_or(""));
    // Shows 0 while the data centre or the player's data is not there, so the window can open
    // without them.
    if (_balanceTxt)
        _balanceTxt->setText(std::to_string(data && data->player ? data->player->ruoqibi : 0));
    if (_priceTxt)
        _priceTxt->setText(std::to_string(_count));
}

// Sends the offer's value together with _zengsong and closes without waiting for an answer. The
// price is not compared with the balance here. When the data centre or its VIP data is missing, no
// request goes out, but the window still closes.
void ChongZhiPage::okHandler()
{
    if (auto data = center(); data && data->vipData)
        data->vipData->requestChongZhi(_count, _zengsong);
    cancelHandler();
}

void ChongZhiPage::cancelHandler()
{
    // Removing the pop-up may release the last reference to this page. The local reference keeps
    // the object alive until the function returns; okHandler likewise touches no member after
    // calling it.
    runtime::Ref<runtime::Object> hold = selfRef();
    toolkit::core::PopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
}

}
