/*
 * Gives the card payment pages their common frame and closing path. The constructor looks the
 * channel up by its type code and enters the page in the back-key queue; initialize loads the
 * atlas the frame rows draw on, and buildFrame builds them and keeps the result. The back button
 * and returnToLastPnl both go through the virtual closeWindow, which by default ends in dispose.
 */
#include "lumo/ui/displays/chongzhi/CardPageFrame.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/chongzhi/PayChannels.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chongzhi {

using namespace components::layout;
using lumo::common::Constants;

namespace {


const Row<CardPageFrame> kFrame[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fill,
        .x = px(0), .y = px(0) },
    { .name = "bg_top", .region = "bg_top", .x = px(0), .y = px(0) },
    { .name = "title", .kind = Kind::Custom, .scale = 1, .x = centred,
        .y = r(10), .make = [](CardPageFrame& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto* channel = page.channel();
            // No title picture is made for an unknown channel or one without a title.
            return channel && channel->title ? image(page.getAtlas(CardPageFrame::ATLAS), channel->title) : nullptr;
        } },
    { .name = "back", .kind = Kind::Button, .region = "back_upSkin", .down = "back_downSkin", .x = px(0),
        .y = wholeCentredIn("bg_top"),
        .tap = &CardPageFrame::fanHuiHandler },
    { .name = "panel", .region = "bg2_1", .x = wholeCentred,
        .y = heightOf("bg_top", 20) },
};

}

// The channel is looked up from the member _type, since the parameter has been moved from by then;
// _type therefore has to stay declared before _channel.
CardPageFrame::CardPageFrame(std::string type) : UIWindow(-1), _type(std::move(type)), _channel(payChannel(_type))
{
    common::ReturnPanelHandler::inst().addToQueue(this);
}

double CardPageFrame::width() { return Constants::StageWidth(); }

double CardPageFrame::height() { return Constants::StageHeight; }

void CardPageFrame::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

const Built& CardPageFrame::buildFrame()
{
    // Kept in _frame because the caller gets a reference to it, good until dispose empties it.
    _frame = build(*this, kFrame, { .atlas = atlas() });
    return _frame;
}

void CardPageFrame::fanHuiHandler() { closeWindow(); }

void CardPageFrame::returnToLastPnl() { fanHuiHandler(); }

void CardPageFrame::closeWindow() { dispose(); }

void CardPageFrame::dispose()
{
    if (_closing)
        return;
    // Set ahead of the steps below, so a call of dispose made from within them returns at once.
    _closing = true;
    // Keeps the page alive to the end of this method even if the removal drops the last reference
    // to it.
    runtime::Ref<runtime::Object> hold = selfRef();
    toolkit::core::PopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
    common::ReturnPanelHandler::inst().removeFromQueue(this);
    _frame = {};
    UIWindow::dispose();
}

runtime::Ref<engine::display::DisplayObject> CardPageFrame::serialCaption(const Ctx& c)
{
    auto label = text(150 * c.u, 40 * c.u, "充值卡序列号", fonts::FontSize::NORMAL(), 0x646363);
    label->setHAlign("left");
    label->setVAlign("top");
    label->setAutoScale(true);
    label->setTouchable(false);
    return label;
}

}
