/*
 * Shows the card details handed to the constructor for a last look and sends them when confirmed.
 * initUI builds the frame, then the rows placed against it, and fills the bound fields, with
 * asterisks in place of the password. The real serial and password stay in the page's own strings,
 * which chongZhiHandler sends and dispose clears. _sent links the two ends: once a request has
 * been accepted, further confirms do nothing.
 */
#include "lumo/ui/displays/chongzhi/ChongZhiSurePage.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::chongzhi {

using namespace components::layout;
using lumo::ui::fonts::FontSize;

namespace {

using SurePage = ChongZhiSurePage;

double sureGreyText(const Ctx&) { return FontSize::NORMAL(); }

// "sentence" has a gap between its words, and "amount" is laid over it 220 units from the left, so
// changing the wording or the font size means moving the amount too. Each "input" frame precedes
// the text placed on it, because that text takes its width and x from the frame.
const Row<SurePage> kSureBody[] = {
    { .name = "sentence", .kind = Kind::Text, .text = "您的充值面额是                   元", .size = sureGreyText,
        .color = 0x646363, .hAlign = "left", .vAlign = "top", .width = widthOf("panel"),
        .height = 40, .x = alignLeft("panel", 30),
        .y = alignTop("panel", 30) },
    { .name = "amount", .kind = Kind::Text, .size = sureGreyText, .color = 0xFF0000, .hAlign = "center", .vAlign = "top",
        .width = 80, .height = 40, .x = alignLeft("sentence", 220),
        .y = alignTop("sentence"), .bind = to<&SurePage::_yuanBaoField> },
    { .name = "serialLabel", .kind = Kind::Custom, .x = alignLeft("sentence"),
        .y = alignTop("sentence", 70),
        .make = [](SurePage&, const Ctx& c) { return CardPageFrame::serialCaption(c); } },
    { .name = "serialFrame", .region = "input",
        .x = rightOf("serialLabel", 5),
        .y = alignTop("serialLabel", -8) },
    { .name = "serial", .kind = Kind::Text, .size = sureGreyText, .color = 0x646363, .hAlign = "left", .vAlign = "top",
        .width = widthOf("serialFrame"), .height = 40,
        .x = alignLeft("serialFrame", 10), .y = alignTop("serialLabel"),
        .bind = to<&SurePage::_nameInput> },
    { .name = "passwordLabel", .kind = Kind::Text, .text = "充值卡密码", .size = sureGreyText, .color = 0x646363,
        .hAlign = "left", .vAlign = "top", .width = 150, .height = 40, .x = alignLeft("serialLabel"),
        .y = below("serial", 30) },
    { .name = "passwordFrame", .region = "input", .x = alignLeft("serialFrame"),
        .y = alignTop("passwordLabel", -8) },
    { .name = "password", .kind = Kind::Text, .size = sureGreyText, .color = 0x646363, .hAlign = "left", .vAlign = "top",
        .width = widthOf("passwordFrame"), .height = 40,
        .x = alignLeft("passwordFrame", 10),
        .y = alignTop("passwordLabel"), .bind = to<&SurePage::_passwordInput> },
    { .name = "confirm", .kind = Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin",
        .x = wholeCentred,
        .y = below("panel", 60),
        .tap = &SurePage::chongZhiHandler, .bind = to<&SurePage::_btn> },
};

}

// The length is counted by runtime::str::length, and "abc123" gives six asterisks. The lower bound
// of 0 matters because a negative length cast to size_t would become an enormous count.
std::string ChongZhiSurePage::masked(const std::string& password)
{
    return std::string(static_cast<size_t>(std::max(0, runtime::str::length(password))), '*');
}

void ChongZhiSurePage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    buildFrame();
    // "panel" is looked up among the frame's elements, so buildFrame must have filled _frame by
    // now.
    build(*this, kSureBody, { .atlas = atlas(), .earlier = &_frame });
    if (_yuanBaoField)
        _yuanBaoField->setText(std::to_string(_count));
    if (_nameInput)
        _nameInput->setText(_zhanghao);
    // The field gets only the mask; the request reads _password, never this text.
    if (_passwordInput)
        _passwordInput->setText(masked(_password));
}

// Does nothing once a request was accepted, or while the data centre or its VIP data is missing.
// _sent takes the result of the request, so a refused one leaves it false and the player can
// confirm again. The page does not close itself here.
void ChongZhiSurePage::chongZhiHandler()
{
    auto data = center();
    if (_sent || !data || !data->vipData)
        return;
    // The request's own indicator waits the usual time: a gateway that never answers ends in
    // the time-out notice, not a locked screen; the order stays held for the result.
    _sent = data->vipData->requestYiBaoChongZhi(_count, _zhanghao, _password, _type);
}

// Lets go of the text fields and empties the stored serial and password before the base class
// tears down the frame. Nothing can be sent from the page after this, as the card's details are
// gone.
void ChongZhiSurePage::dispose()
{
    drop(_nameInput);
    drop(_passwordInput);
    drop(_yuanBaoField);
    _zhanghao.clear();
    _password.clear();
    CardPageFrame::dispose();
}

}
