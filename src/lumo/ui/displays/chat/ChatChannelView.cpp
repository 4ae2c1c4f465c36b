#include "lumo/ui/displays/chat/ChatChannelView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/chat/ChatElementRender.h"
#include "lumo/ui/displays/chat/SendMessageWindow.h"
#include "lumo/ui/displays/notice/BugLaBaPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::chat {

using common::layerScrollController::LayerElementBase;
using common::layerScrollController::LayerScrollContainer;
using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace {

const ChatChannelView::Look kWorld { &data::MessageDataManager::chatListAndTime, true, 100, 70, 110,
    SendMessageWindow::MESSAGE_POS__CHAT };
const ChatChannelView::Look kGuild { &data::MessageDataManager::familyChatListAndTime, false, 60, 40, 90,
    SendMessageWindow::MESSAGE_POS__CHAT_FAMILY };

const ChatChannelView::Look& lookOf(const Ctx& c) { return c.owner<ChatChannelView>().look(); }
bool withHorn(const Ctx& c) { return lookOf(c).horn; }

}

// The lines, down to 20 units above the loudspeaker button.
const components::layout::Row<ChatChannelView> ChatChannelView::kList[] = {
    { .name = "list", .kind = Kind::Custom, .width = 474,
        .height = [](const Ctx& c) {
            const auto& view = c.owner<ChatChannelView>();
            return (view._btnLaba ? view._btnLaba->y() : c.B) - 245 * c.r - 20 * c.u;
        },
        .x = rw(80), .y = components::layout::r(245), .bind = to<&ChatChannelView::_layerScrollContainer>,
        .make = [](ChatChannelView&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<LayerScrollContainer>();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

const components::layout::Row<ChatChannelView> ChatChannelView::kLayout[] = {
    { .name = "horn", .kind = Kind::Button, .region = "btn_laba", .down = "btn_laba_down",
        .x = [](const Ctx& c) { return lookOf(c).hornMx * c.rw; },
        .y = [](const Ctx& c) { return c.B - c.it().height() - lookOf(c).hornRise * c.u; },
        .tap = &ChatChannelView::onHornTap, .bind = to<&ChatChannelView::_btnLaba> },
    { .name = "send", .kind = Kind::Button, .region = "btn_send", .down = "btn_send_down", .disabled = "btn_send_disabled",
        .x = fromRight(100),
        .y = fromBottom(70),
        .tap = &ChatChannelView::onSendTap, .bind = to<&ChatChannelView::_btnSend> },
    { .name = "label", .region = "text", .x = alignLeft("horn", 95),
        .y = alignTop("horn", 12), .when = withHorn },
    { .name = "count", .kind = Kind::Text, .text = "0", .size = fonts::FontSize::NORMAL, .color = 0x000000, .bold = true,
        .hAlign = "center", .vAlign = "top", .width = 80, .height = 40,
        .x = [](const Ctx& c) { return c.has("label") ? c["label"].x() - 20 * c.u : 0.0; },
        .y = [](const Ctx& c) { return c.has("label") ? c["label"].y() + 23 * c.u : 0.0; },
        .bind = to<&ChatChannelView::_txtLaba> },
    { .name = "time", .kind = Kind::Text, .text = "", .size = fonts::FontSize::H2, .color = 0xFF0000, .bold = true,
        .hAlign = "center", .vAlign = "top", .width = widthOf("send"), .height = 45,
        // Its own height above the send button, so the count stands clear of the button's words.
        .x = alignLeft("send"), .y = alignTop("send", r(-45)),
        .bind = to<&ChatChannelView::_txtTime> },
};

ChatChannelView::ChatChannelView(const Look& look, runtime::Ref<engine::textures::TextureAtlas> atlas,
    const runtime::Value& chatItem)
    : _look(look), _atlas(std::move(atlas)), _chatItem(chatItem.as<net::data::message::MessageChatItem>())
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        _handle = hub->data()->msgData;
}

void ChatChannelView::build()
{
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    if (!_look.horn) {
        if (_btnLaba)
            _btnLaba->setVisible(false);
        if (_txtLaba)
            _txtLaba->setVisible(false);
    }
    createChatList();
}

void ChatChannelView::createChatList()
{
    const double u = Constants::uiScale();
    if (!_layerScrollContainer)
        components::layout::build(*this, kList);
    auto list = _layerScrollContainer.ref();
    if (!list)
        return;
    runtime::Value lines = _handle ? (*_handle).*(_look.lines) : runtime::Value::newArray();
    size_t count = lines.isArray() ? lines.asArray().size() : 0;
    std::vector<runtime::Ref<net::data::message::MessageChat>> records(count);
    for (size_t i = 0; i < count; ++i)
        records[i] = lines[i]["content"].as<net::data::message::MessageChat>();

    // Every row leaves the layers; a row whose line is still stored, and still reads as its
    // record does (a guild line may gain its prefix after it came), is kept for that line.
    std::vector<runtime::Ref<ChatElementRender>> rows(count);
    for (int32_t i = list->numElements(); i-- > 0;) {
        auto row = std::dynamic_pointer_cast<ChatElementRender>(list->getElementAt(i));
        size_t at = count;
        if (row && row->showsItsRecord()) {
            for (size_t j = 0; j < count && at == count; ++j)
                at = !rows[j] && records[j] == row->record() ? j : count;
        }
        list->removeElementAt(i, at == count);
        if (at < count) {
            row->unplace();
            rows[at] = row;
        } else if (row) {
            row->dispose();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (!rows[i])
            rows[i] = LayerElementBase::create<ChatElementRender>(lines[i]);
        rows[i]->setY(double(i) * (rows[i]->renderHeight() + 5 * u));
        list->addElement(rows[i]);
    }
    list->unTouchableAllLayerExcept({ "layerBtn", "layerBg" });
    if (count < SCROLL_FROM)
        return;
    // A shown list is measured first and asked for no more than its end: a position past it
    // would hide the rows at the window's top until the list takes it back, and give their
    // textures up only to draw them again.
    double position = double(count) * _look.scrollStep * u;
    // The rows' pieces reach their layers as their texts are laid out, which on a phone's clock
    // may be a frame or more after the rebuild: until the list measures as far as its last row,
    // its end is asked again each frame, so the newest lines show once they are there.
    const double lastBottom = rows.back()->y() + rows.back()->renderHeight();
    _endWanted = std::min(position, std::max(0.0, lastBottom - list->height()));
    if (list->isInitialized()) {
        list->validate();
        position = std::min(position, list->maxVerticalScrollPosition());
    }
    list->setVerticalScrollPosition(position);
    _endGiven = list->verticalScrollPosition();
    if (list->isInitialized() && list->maxVerticalScrollPosition() + 1 < _endWanted)
        addEventListener(engine::events::Event::ENTER_FRAME, runtime::listener(this, &ChatChannelView::reachEnd));
}

void ChatChannelView::reachEnd()
{
    auto list = _layerScrollContainer.ref();
    // A player who moved the list meanwhile keeps where he moved it.
    if (!list || std::abs(list->verticalScrollPosition() - _endGiven) > 1) {
        removeEventListener(engine::events::Event::ENTER_FRAME, runtime::listener(this, &ChatChannelView::reachEnd));
        return;
    }
    list->validate();
    const double end = std::min(_endWanted, list->maxVerticalScrollPosition());
    list->setVerticalScrollPosition(end);
    _endGiven = list->verticalScrollPosition();
    if (list->maxVerticalScrollPosition() + 1 >= _endWanted)
        removeEventListener(engine::events::Event::ENTER_FRAME, runtime::listener(this, &ChatChannelView::reachEnd));
}

void ChatChannelView::updateLaBa(const runtime::Value& item)
{
    _chatItem = item.as<net::data::message::MessageChatItem>();
    if (_txtLaba && _chatItem)
        _txtLaba->setText(std::to_string(_chatItem->quantity));
}

void ChatChannelView::timego(int32_t seconds)
{
    if (_btnSend)
        _btnSend->setIsEnabled(false);
    updateTxt(seconds);
}

void ChatChannelView::updateTxt(int32_t seconds)
{
    if (_txtTime)
        _txtTime->setText(std::to_string(seconds));
}

void ChatChannelView::runtimeEnd()
{
    if (_txtTime)
        _txtTime->setText("");
    if (_btnSend)
        _btnSend->setIsEnabled(true);
}

void ChatChannelView::onSendTap()
{
    if (_btnSend && !_btnSend->isEnabled())
        return;
    if (_look.horn && _chatItem && _chatItem->quantity <= 0) {
        onHornTap();
        return;
    }
    common::VQPopUpManager::addPopUp(runtime::make<SendMessageWindow>(_look.sendType), true);
}

// The purchase window builds from the horn record: before the record has come a tap does
// nothing (the page asks for it on every opening).
void ChatChannelView::onHornTap()
{
    if (!_look.horn || !_chatItem)
        return;
    common::VQPopUpManager::addPopUp(runtime::make<notice::BugLaBaPopWindow>(_chatItem), true);
}

void ChatChannelView::dispose()
{
    _chatItem = nullptr;
    _handle = nullptr;
    _atlas = nullptr;
    Sprite::dispose();
}

SystemChatView::SystemChatView(runtime::Ref<engine::textures::TextureAtlas> atlas, const runtime::Value& chatItem)
    : ChatChannelView(kWorld, std::move(atlas), chatItem)
{
    build();
}

FamilyChatView::FamilyChatView(runtime::Ref<engine::textures::TextureAtlas> atlas, const runtime::Value& chatItem)
    : ChatChannelView(kGuild, std::move(atlas), chatItem)
{
    build();
}

}
