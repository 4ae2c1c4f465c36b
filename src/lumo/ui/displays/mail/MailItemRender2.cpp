/*
 * Turns one mail into a list row by looking up its type and status in a table of looks, then
 * building the background, texts, buttons and status label that the chosen look asks for. The base
 * layout has to be built first, because the buttons and the request label are placed against its
 * pieces by name. A tap does not rebuild the row: the handlers alter the elements already there,
 * write the new status into the mail and send the request. The row is flattened after building, so
 * a handler that changes what is drawn has to flatten it again.
 */
#include "lumo/ui/displays/mail/MailItemRender2.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/data/support/Requests.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::mail {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using lumo::common::VQUtil;
using Look = MailItemRender2::Look;
using Body = MailItemRender2::Body;
using Act = MailItemRender2::Act;
using Label = MailItemRender2::Label;

namespace {

constexpr int32_t ANY = MailItemRender2::ANY;

// Searched from the top, first match wins, so the exact statuses of a type must stand before its
// ANY line. A mail of type 2 and status 1 gets the counter-attack button; with status 3 it falls
// to the next line and keeps the same text without a button. The last line matches everything and
// must stay last, since lookOf() also falls back on it.
const Look kMailLooks[] = {
    { 1, 0, Body::ArenaWin, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
    { 1, 1, Body::ArenaLoss, Act::Challenge, "btn_jinji_upSkin", "btn_jinji_downSkin", false, Label::None, nullptr, false },
    { 1, ANY, Body::ArenaLoss, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
    { 2, 0, Body::RaidHeld, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
    { 2, 1, Body::RaidLost, Act::CounterAttack, "btn_fanji_upSkin", "btn_fanji_downSkin", false, Label::None, nullptr, false },
    { 2, ANY, Body::RaidLost, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
    { 3, ANY, Body::Content, Act::Reply, "btn_msg_upSkin", "btn_msg_downSkin", false, Label::None, nullptr, false },
    { 4, 1, Body::Content, Act::Claim, "btn_get", "btn_get1", false, Label::None, nullptr, false },
    { 4, 2, Body::Content, Act::None, nullptr, nullptr, false, Label::System, "已领取", true },
    { 4, ANY, Body::Content, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
    { 5, 0, Body::Request, Act::Reject, "btn_reject_upSkin", "btn_reject_downSkin", true, Label::Request, "", false },
    { 5, 1, Body::Request, Act::Reply, "btn_msg_upSkin", "btn_msg_downSkin", false, Label::Request, "已同意", true },
    { 5, 2, Body::Request, Act::Hide, "btn_msg_upSkin", "btn_msg_downSkin", false, Label::Request, "已拒绝", true },
    { 5, ANY, Body::Request, Act::None, nullptr, nullptr, false, Label::Request, "", true },
    { ANY, ANY, Body::Empty, Act::None, nullptr, nullptr, false, Label::None, nullptr, false },
};

const MailItemRender2& mailRow(const Ctx& c) { return c.owner<MailItemRender2>(); }
// Converts a label measure for the screen and drops the fraction, so label boxes have whole sides.
int32_t labelSide(double n) { return static_cast<int32_t>(VQUtil::numberDPITransPC(n)); }

}

// Gives the button table access to the private look and atlas of a row. The conditions read _look
// without a null test, so createUI() has to choose the look before it builds kButtons.
struct MailRowParts {
    static bool hasMain(const Ctx& c) { return mailRow(c)._look->act != Act::None; }
    static bool hasAgree(const Ctx& c) { return mailRow(c)._look->agree; }
    // The icons come from the look. Each look whose act is not None names both of them, and the
    // None looks with their null icons are held back by hasMain.
    static DisplayRef main(MailItemRender2& row, const Ctx&)
    {
        return components::layout::button(row._atlas, "btn1_upSkin", "btn1_downSkin", row._look->icon, row._look->downIcon);
    }
};

// The background comes first because the other two are measured from it: the text starts 20 in and
// is 40 narrower, which leaves an equal margin on both sides.
const components::layout::Row<MailItemRender2> MailItemRender2::kLayout[] = {
    { .name = "bg", .region = "item_bg", .bind = to<&MailItemRender2::_bg> },
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x704711, .hAlign = "left", .vAlign = "top",
        .width = widthOf("bg", -40),
        .height = heightOf("bg", r(-36)), .x = 20, .y = 13,
        .bind = to<&MailItemRender2::_tfText> },
    { .name = "time", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0, .hAlign = "left", .vAlign = "top",
        .width = widthOf("text"), .height = 40, .x = alignLeft("text"),
        .y = topFromBottom(43, "bg"), .bind = to<&MailItemRender2::_tfTime> },
};

// The main and reply buttons share the same corner. The reply button exists only beside an agree
// button and stays hidden until the request is answered, when it takes the main button's place.
// The agree button is placed against "main", which is present because the one look with agree set
// also has the Reject act.
const components::layout::Row<MailItemRender2> MailItemRender2::kButtons[] = {
    { .name = "main", .kind = Kind::Custom, .x = fromRight(15, "bg"), .y = fromBottom(10, "bg"), .when = MailRowParts::hasMain,
        .tap = &MailItemRender2::onMainTap, .bind = to<&MailItemRender2::_btn>, .make = MailRowParts::main },
    { .name = "agree", .kind = Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin", .icon = "btn_agree_upSkin",
        .downIcon = "btn_agree_downSkin", .x = leftOf("main", 5),
        .y = alignTop("main"), .when = MailRowParts::hasAgree,
        .tap = &MailItemRender2::onAgreeHandler, .bind = to<&MailItemRender2::_btn2> },
    { .name = "reply", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "btn_msg_upSkin",
        .downIcon = "btn_msg_downSkin", .x = fromRight(15, "bg"),
        .y = fromBottom(10, "bg"), .when = MailRowParts::hasAgree,
        .hidden = true, .tap = &MailItemRender2::onLiuYanHandler, .bind = to<&MailItemRender2::_btn3> },
};

// Placed from bgWidth and not from a named element, so it can be built without the earlier parts,
// but only after createUI() has measured the background.
const components::layout::Row<MailItemRender2> MailItemRender2::kSystemLabel[] = {
    { .name = "label", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx&) { return double(labelSide(60)); }, .height = [](const Ctx&) { return double(labelSide(20)); },
        .x = [](const Ctx& c) { return mailRow(c).bgWidth - 3 * VQUtil::numberDPITransPC(20) * c.u; }, .y = r(145),
        .bind = to<&MailItemRender2::_label> },
};

// Its y refers to "bg", so the build must be handed the parts of the base layout.
const components::layout::Row<MailItemRender2> MailItemRender2::kRequestLabel[] = {
    { .name = "label", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx&) { return double(labelSide(60)); }, .height = [](const Ctx&) { return double(labelSide(20)); },
        .x = rw(260), .y = topFromBottom(50, "bg"),
        .bind = to<&MailItemRender2::_label> },
};

// The result refers to the static table, so a row can keep its address for as long as it likes.
const Look& MailItemRender2::lookOf(int32_t type, int32_t status)
{
    for (const Look& look : kMailLooks) {
        if ((look.type == type || look.type == ANY) && (look.status == status || look.status == ANY))
            return look;
    }
    return kMailLooks[std::size(kMailLooks) - 1];
}

// The content plays a different part in each body: the whole text of a plain mail, the new rank in
// a lost arena fight, the fragment's name in a raid. Content "12" in ArenaLoss reads "排名滑落至12。".
// Missing content or a missing name counts as empty and leaves the sentence standing without it.
std::string MailItemRender2::bodyText(Body body, const net::data::mail::MailItem& mail)
{
    const std::string content = mail.content.value_or("");
    switch (body) {
    case Body::Empty:
        return "";
    case Body::Content:
        return content;
    case Body::Request:
        return mail.name.value_or("") + "船长想加你为好友，与你一起冒险，共赴长风水道。";
    case Body::ArenaWin:
        return "对方在竞技场中挑战本战船，船员们齐心协力，将对方击败。";
    case Body::ArenaLoss:
        return "对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至" + content + "。";
    case Body::RaidHeld:
        return "对方偷袭了本战船，想抢夺本战船的“" + content + "”技能碎片，船员们奋力反抗，击退对手。";
    case Body::RaidLost:
        return "对方偷袭了本战船，想抢夺本战船的“" + content + "”技能碎片，船员们奋力反抗，奈何不敌对手碎片被对方抢走。";
    }
    return "";
}

MailItemRender2::MailItemRender2() : VQListRender(false)
{
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &MailItemRender2::onRowTouch));
}

void MailItemRender2::onRowTouch(engine::events::TouchEvent& event)
{
    if (event.getTouch(this, "began"))
        _listScrolled = false;
}

// The flag lasts until the next touch begins: touch down clears it, a scroll sets it, and the tap
// handlers then return early. Without it, letting go of a dragged list over a button could claim a
// prize or answer a request.
void MailItemRender2::owner_scrollHandler()
{
    VQListRender::owner_scrollHandler();
    _listScrolled = true;
}

void MailItemRender2::setData(const runtime::Value& data)
{
    _data = data;
    // Empty data is only recorded; the elements of the previous mail stay until another mail
    // arrives or the row is disposed.
    if (data.isNull() || data.isUndefined())
        return;
    _mailItem = data["mailItem"].as<net::data::mail::MailItem>();
    _atlas = data["atlas"].as<engine::textures::TextureAtlas>();
    if (!_mailItem) {
        runtime::trace("MailItemRender2: a row that is no mail is left empty");
        clear();
        return;
    }
    createUI();
}

// The look is set before the buttons, whose conditions read it, and the base layout is built
// before everything placed against it.
void MailItemRender2::createUI()
{
    clear();
    _look = &lookOf(_mailItem->type, _mailItem->status);
    _parts = components::layout::build(*this, kLayout, { .atlas = _atlas });
    // Without a background there is nothing to place buttons or label against, so the row ends
    // here.
    if (!_bg)
        return;
    bgWidth = static_cast<int32_t>(_bg->width());
    if (_tfText)
        _tfText->setText(_mailItem->name.value_or("") + "\n" + bodyText(_look->body, *_mailItem));
    if (_tfTime)
        _tfTime->setText(VQUtil::getPopularFormatTimeString(_mailItem->time));
    components::layout::build(*this, kButtons, { .atlas = _atlas, .earlier = &_parts });
    // The reply button starts hidden; it must not take touches either, as it lies where the main
    // button is.
    if (_btn3)
        _btn3->setTouchable(false);
    if (_look->label != Label::None) {
        buildLabel(_look->label);
        if (_label) {
            _label->setText(_look->labelText ? _look->labelText : "");
            _label->setVisible(_look->labelShown);
        }
    }
    flatten();
}

// Does nothing when a label already exists, so a tap can ask for one without knowing what the look
// built. Anything but System gets the request placement, so callers keep None out.
void MailItemRender2::buildLabel(Label kind)
{
    if (_label)
        return;
    if (kind == Label::System)
        components::layout::build(*this, kSystemLabel, { .atlas = _atlas });
    else
        components::layout::build(*this, kRequestLabel, { .atlas = _atlas, .earlier = &_parts });
}

// A flattened row may still hold its old pieces in its drawing cache: the handles let go here.
void MailItemRender2::clear()
{
    removeChildren(0, -1, true);
    _bg = {};
    _tfText = {};
    _tfTime = {};
    _btn = {};
    _btn2 = {};
    _btn3 = {};
    _label = {};
    _parts = {};
    // With no look, onMainTap() returns at once until the next createUI().
    _look = nullptr;
}

// A row without a background still reports a height, so the list can measure it: 211 at full
// scale, 105.5 at a vertical scale of 0.5.
double MailItemRender2::height()
{
    if (_bg)
        return _bg->height();
    return 211 * scaleY();
}

void MailItemRender2::hideMain()
{
    if (!_btn)
        return;
    _btn->setVisible(false);
    _btn->setTouchable(false);
}

// Acts on the look chosen when the row was built, not on the mail's present status. After a claim
// the status is 2 while the look is still the claimable one, so hiding the button is what stops a
// second claim.
void MailItemRender2::onMainTap()
{
    if (!_look || !_mailItem || _listScrolled)
        return;
    auto& client = game::GameClient::inst().client();
    switch (_look->act) {
    case Act::None:
        return;
    case Act::Challenge:
        hub()->ui()->swapPage("05");
        hideMain();
        break;
    case Act::CounterAttack:
        center()->warData->fightFromPage = "0107";
        client->modArena()->requestFight(_mailItem->serverid, _mailItem->playerid);
        hideMain();
        break;
    case Act::Reply:
        onLiuYanHandler();
        return;
    case Act::Claim:
        common::Loading::showLoading(10, "");
        // The look of a claimable mail has no label, so it is built at this point.
        buildLabel(Label::System);
        if (_label) {
            _label->setText("已领取");
            _label->setVisible(true);
        }
        hideMain();
        // Status 2 selects the claimed look, which has the same label and no button, so a rebuilt
        // row agrees with what the tap has just drawn.
        _mailItem->status = 2;
        client->modMail()->requestQueryPrize(_mailItem->serverid, _mailItem->playerid);
        break;
    case Act::Reject:
        if (_label)
            _label->setText("已拒绝");
        updateFriendStatus();
        _mailItem->status = 2;
        client->modFriend()->requestAddFriendReject(_mailItem->serverid, _mailItem->playerid);
        break;
    case Act::Hide:
        hideMain();
        break;
    }
    flatten();
}

void MailItemRender2::onAgreeHandler()
{
    if (!_mailItem || _listScrolled)
        return;
    // The text goes in before updateFriendStatus(), whose flatten is the last one on this path;
    // set later, it would not be in the flattened drawing.
    if (_label)
        _label->setText("已同意");
    updateFriendStatus();
    _mailItem->status = 1;
    data::support::send([&](net::client::VQClient& client) { client.modFriend()->requestAddFriendConfirm(_mailItem->serverid, _mailItem->playerid); });
}

// Serves both the reply button and a main button with the Reply act. Nothing in the row changes,
// so no flatten is needed.
void MailItemRender2::onLiuYanHandler()
{
    if (_mailItem && !_listScrolled)
        hub()->ui()->showLeaveMSGWindow(_mailItem->serverid, _mailItem->playerid, _mailItem->name.value_or(""));
}

// Moves a friend request from open to answered: the label appears, agree and reject go, and the
// reply button takes over the corner. The caller sets the label's wording.
void MailItemRender2::updateFriendStatus()
{
    if (_label)
        _label->setVisible(true);
    for (auto* button : { _btn2.get(), _btn.get() }) {
        if (button) {
            button->setVisible(false);
            button->setTouchable(false);
        }
    }
    if (_btn3) {
        _btn3->setVisible(true);
        _btn3->setTouchable(true);
    }
    flatten();
}

void MailItemRender2::dispose()
{
    // The elements go before the mail and atlas they were built from, and the base class comes
    // last.
    clear();
    _mailItem = nullptr;
    _atlas = nullptr;
    VQListRender::dispose();
}

}
