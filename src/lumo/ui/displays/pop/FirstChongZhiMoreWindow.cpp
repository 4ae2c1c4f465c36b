/*
 * Offers a choice between two recharge amounts and takes the chosen one to the payment page. Both
 * buttons lead to pay(), which stores the amount and bonus and starts a coin query; its answer
 * comes back through onUpdateRuoqibi, which opens the page from the stored pair and closes the
 * window. The picked offer is held from construction on, while the first offer is read from the
 * recharge data when needed.
 */
#include "lumo/ui/displays/pop/FirstChongZhiMoreWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/RechargeRoad.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

// The picked offer is kept whole: configUI reads its "value" for the left button, and pay() reads
// "value" and "zengsong" when that button is tapped.
FirstChongZhiMoreWindow::FirstChongZhiMoreWindow(runtime::Value data) : DecoratedPopupWindow(true), _data(std::move(data))
{
}

void FirstChongZhiMoreWindow::initialize()
{
    addAtlas("ui_tili");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;


}

// The rows form a chain: the upper text and left button hang on the skin, the icon on the upper
// text, the icon label on the icon, the description on that label, and the right button on the
// left one. Moving the skin therefore moves the rest down with it. The skin is scaled to 60 units
// less than the decoration: 640 wide at a unit of 1 leaves 580, so a 290-wide texture gets a scale
// of 2.
const components::layout::Row<FirstChongZhiMoreWindow> FirstChongZhiMoreWindow::kLayout[] = {
    { .name = "skin", .atlas = "ui_tili", .region = "conntentSkin",
        .scale = places::skinScale<FirstChongZhiMoreWindow>,
        .x = wholeCentredIn(owner),
        .y = places::skinTop<FirstChongZhiMoreWindow> },
    { .name = "upTxt", .kind = Kind::Text, .text = "首次充值的元宝将翻倍一旦错过将不再有", .size = fonts::FontSize::H2,
        .color = 0x442E13, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = widthOf("skin", -60), .height = 120,
        .x = alignLeft("skin", 40), .y = alignTop("skin", 50),
        .bind = to<&FirstChongZhiMoreWindow::_upTxt> },
    { .name = "icon", .kind = Kind::Custom,
        .x = components::layout::wholeHalves(centredAs(104, owner)),
        .y = alignTop("upTxt", 130), .bind = to<&FirstChongZhiMoreWindow::_icon>,
        .make = [](FirstChongZhiMoreWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return common::VQCommonUI::getYuanBaoCell();
        } },
    { .name = "iconLabel", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .bold = true, .vAlign = "top",
        .width = widthOf(owner), .height = 40,
        .y = alignTop("icon", 140), .bind = to<&FirstChongZhiMoreWindow::_iconLabel> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x442E13, .bold = true,
        .width = widthOf(owner), .height = 100,
        .y = alignTop("iconLabel", 60), .bind = to<&FirstChongZhiMoreWindow::_desc> },
    { .name = "left", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down",
        .x = places::leftOfMiddle<places::ownWidth<FirstChongZhiMoreWindow>>,
        .y = below("skin", 20),
        .tap = &FirstChongZhiMoreWindow::onPickedOffer, .bind = to<&FirstChongZhiMoreWindow::_btnLeft> },
    { .name = "right", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .x = places::rightOfMiddle<places::ownWidth<FirstChongZhiMoreWindow>>,
        .y = alignTop("left"), .tap = &FirstChongZhiMoreWindow::onFirstOffer,
        .bind = to<&FirstChongZhiMoreWindow::_btnRight> },
};

void FirstChongZhiMoreWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("首充翻倍");
    components::layout::build(*this, kLayout);
    runtime::Value first = recharge::firstOffer();
    // The doubling applies to "yuanbao" and not to the bonus: 60 with a bonus of 10 gives 2 * 60 +
    // 10 = 130.
    double doubled = 2 * first["yuanbao"].toNumber() + first["zengsong"].toNumber();
    if (_iconLabel)
        _iconLabel->setText(game::GlobalVars::sFirstCashMultiple);
    if (_desc)
        _desc->setText("充" + first["value"].toString() + "，您将获得" + runtime::ecma::numberToString(doubled) + "元宝");
    if (_btnLeft)
        _btnLeft->setText("充" + _data["value"].toString());
    if (_btnRight)
        _btnRight->setText("充" + first["value"].toString());
}

void FirstChongZhiMoreWindow::onPickedOffer() { pay(_data); }

// Reads the first offer again at the tap, so the payment follows the recharge data of that moment.
void FirstChongZhiMoreWindow::onFirstOffer() { pay(recharge::firstOffer()); }

void FirstChongZhiMoreWindow::pay(const runtime::Value& offer)
{
    // Both fields are stored before the query starts, because the answer's handler takes the
    // amount and bonus from them. toInt32 cuts off a fraction, so 9.9 becomes 9.
    _value = runtime::ecma::toInt32(offer["value"].toNumber());
    _zengsong = runtime::ecma::toInt32(offer["zengsong"].toNumber());
    recharge::queryCoins(_value, runtime::bind(this, [this](int32_t value) { onUpdateRuoqibi(value); }));
}

// The query's answer serves as the signal to go on; its number is not used.
void FirstChongZhiMoreWindow::onUpdateRuoqibi(int32_t)
{
    // Keeps the window alive through closeWindow until the method returns.
    auto self = selfRef();
    recharge::openPaymentPage(_value, _zengsong);
    closeWindow();
    common::Loading::hideLoading();
}


}
