/*
 * Shows the result of a recruit: the member's card, up to six bonus items beneath it and two
 * buttons to leave by. setData stores the reply and initUI builds the fixed parts; whichever comes
 * second calls apply, which draws the card and the slots. If the bonus names a valid position,
 * startSoulSelectAnimation lets a highlight jump between the slots, rests it on the winner and
 * then opens the result board. The buttons stay hidden until that board step. The _getSoulSelects
 * list and _finalSoulPos tie these steps together, so slot order must match item order.
 */
#include "lumo/ui/displays/team/RoleGetView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/cashshop/RecruitHuodong.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Random.h"

namespace lumo::ui::displays::team {

using components::ItemIcon2;
using components::VQButton;
using fonts::FontSize;
using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

// Page ids for swapPage: this one is where btn_member leads, the next is where the guide hands
// over.
constexpr const char* kRecruitCrewListPage = "0101";
constexpr const char* kRecruitCrewPage = "02";
// Negative ids mark the two bonuses that are not ordinary items: their slots draw no count and
// their result lines carry a unit instead of an item name.
constexpr int32_t kGold = -1;
constexpr int32_t kSulan = -2;

// Drops the fraction first and then halves by a shift, so 101.9 gives 50. The shift rounds down
// for negatives: -3 gives -2.
int32_t halfInt(double v) { return runtime::ecma::toInt32(v) >> 1; }

// The result board's lines by the winning item.
struct DoneLine {
    int32_t itemId; // 0: any other item
    const char* intro;
    const char* unit;
};
// Searched from the top, so the catch-all entry with id 0 has to stay last. A null unit tells
// doneTexts to look up the item's name.
constexpr DoneLine kDoneLines[] = {
    { kGold, "招募送元宝活动奖励", "元宝" },
    { kSulan, "招募送苏兰活动奖励", "苏兰" },
    { 0, "招募送魂魄活动奖励", nullptr },
};

}

namespace {

// Needs the card background; initUI and apply both return early without it, before any row here is
// built.
engine::display::DisplayObject& cardOf(const Ctx& c) { return *c.owner<RoleGetView>().face().bgImage; }
double cardBottom(const Ctx& c) { return cardOf(c).y() + cardOf(c).height(); }

}

// The result lines wait hidden for the result board; the buttons stand under the card, its
// edges theirs.
const components::layout::Row<RoleGetView> RoleGetView::kLayout[] = {
    { .name = "doneIntro", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0, .hAlign = "center", .vAlign = "center",
        .width = 300, .height = 50, .hidden = true, .touchable = true, .bind = to<&RoleGetView::_getSoulDoneTextIntro> },
    { .name = "doneGet", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x442e13, .hAlign = "center",
        .vAlign = "center", .width = 300, .height = 30, .hidden = true, .touchable = true,
        .bind = to<&RoleGetView::_getSoulDoneTextGet> },
    { .name = "member", .kind = Kind::Button, .region = "btn_yellow", .down = "btn_yellow1", .icon = "txt_member",
        .downIcon = "txt_member_down", .x = alignLeft("bg"), .y = below("bg", 20),
        .touch = &RoleGetView::touchEventHandle, .bind = to<&RoleGetView::btn_member> },
    { .name = "goon", .kind = Kind::Button, .region = "btn_red", .down = "btn_red1", .icon = "txt_goon", .downIcon = "txt_goon_down",
        .x = alignRight("bg"), .y = alignTop("member"), .touch = &RoleGetView::touchEventHandle,
        .bind = to<&RoleGetView::btn_goon> },
};

// The bonus items stand in rows of three under the card: at its left edge, centred, at its
// right edge.
const components::layout::Row<RoleGetView> RoleGetView::kSlot[] = {
    { .name = "slot", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto& bg = cardOf(c);
            // The remainder by three picks the column and the quotient the row: slot 4 is centred
            // (4 % 3 = 1) in the second row (4 / 3 = 1).
            switch (c.owner<RoleGetView>()._slot % 3) {
            case 0:
                return bg.x();
            case 1:
                return bg.x() + halfInt(bg.width() - c.it().width());
            default:
                return bg.x() + bg.width() - c.it().width();
            }
        },
        .y = [](const Ctx& c) {
            // The gap is cut to a whole number and used both under the card and between rows. At a
            // unit of 1.5 it is 6, so the second row starts 12 plus one slot height below the
            // card.
            const double gap = runtime::ecma::toInt32(4 * c.u);
            return cardBottom(c) + gap + (c.owner<RoleGetView>()._slot / 3) * (gap + c.it().height());
        },
        .make = [](RoleGetView& page, const Ctx&) -> DisplayRef {
            // _items is set only during the loop in refreshSoulUI, so this row cannot be built
            // from anywhere else.
            const auto [itemId, count] = (*page._items)[size_t(page._slot)];
            auto slot = runtime::make<ItemIcon2>(itemId, page._soulPoolId);
            if (itemId != kGold && itemId != kSulan)
                slot->drawNumbg(count);
            // Appended in build order, which makes the index here equal to the item's index;
            // _finalSoulPos is used on both lists.
            page._getSoulSelects.push_back(slot);
            return slot;
        } },
};

// The highlight and the result board wait hidden; the board lies beneath the items.
const components::layout::Row<RoleGetView> RoleGetView::kBoard[] = {
    { .name = "mask", .atlas = "ui3_rolegetview", .region = "soul_mask", .hidden = true, .bind = to<&RoleGetView::_getSoulSelectMask> },
    { .name = "board", .atlas = "ui3_rolegetview", .region = "soul_done_bg",
        .x = centredBy(5), .y = cardBottom, .below = "slot", .hidden = true,
        .bind = to<&RoleGetView::_getSoulDoneBoard> },
};

// The result lines stand centred right of the winning item, on the board.
double RoleGetView::rightOfWinner(const Ctx& c)
{
    auto& page = c.owner<RoleGetView>();
    auto& slot = *page._getSoulSelects[size_t(page._finalSoulPos)];
    auto& board = *page._getSoulDoneBoard;
    return slot.x() + slot.width() + halfInt(board.width() - slot.x() - slot.width() - c.it().width());
}

// Used with arrange, which moves the two lines already built by kLayout. The intro comes first
// because the second line hangs below it.
const components::layout::Row<RoleGetView> RoleGetView::kResultLines[] = {
    { .name = "doneIntro", .x = rightOfWinner, .y = [](const Ctx& c) { return c.owner<RoleGetView>()._getSoulDoneBoard->y() + 20 * c.u; } },
    { .name = "doneGet", .x = rightOfWinner, .y = below("doneIntro", 15) },
};

// With a board the buttons stand under it, a little wider than the card.
const components::layout::Row<RoleGetView> RoleGetView::kButtonsOnBoard[] = {
    { .name = "member", .x = [](const Ctx& c) { return cardOf(c).x() - 30 * c.u; },
        .y = [](const Ctx& c) {
            auto& board = *c.owner<RoleGetView>()._getSoulDoneBoard;
            return board.y() + board.height();
        } },
    { .name = "goon", .x = [](const Ctx& c) { return cardOf(c).x() + cardOf(c).width() - c.it().width() + 20 * c.u; },
        .y = alignTop("member") },
};

RoleGetView::RoleGetView() : UIWindow(-1)
{
    // Pool for the card's name image, separate from the pool for the bonus icons.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &RoleGetView::imageLoaded));
}

// The screen goes dark behind the view while its atlases load.
const components::layout::Row<RoleGetView> RoleGetView::kBackdrop[] = {
    { .name = "black", .kind = Kind::Custom, .width = fill, .height = fill,
        .make = [](RoleGetView&, const Ctx&) -> DisplayRef {
            return runtime::make<engine::display::Image>(::lumo::common::Assets::BlackTexture());
        } },
};

void RoleGetView::initialize()
{
    components::layout::build(*this, kBackdrop);
    addAtlas("ui_team");
    addAtlas("ui3_rolegetview");
    UIWindow::initialize();
    loadAtlas();
}

void RoleGetView::initUI()
{
    UIWindow::initUI();
    // The parts below are built once; a further call must not add a second card or a second pair
    // of buttons.
    if (_built)
        return;
    _built = true;
    // The card stands centred, 100 units above the middle.
    _face.build(*this, getAtlas("ui_team"), [](const Ctx& c) { return double(runtime::ecma::toInt32((c.W - c.it().width()) / 2)); },
        [](const Ctx& c) { return double(runtime::ecma::toInt32((c.H - c.it().height()) / 2)) - 100 * c.r; });
    if (!_face.bgImage)
        return;
    // The table is kept so that arrange can later move the same buttons and lines by name.
    _buttons = components::layout::build(*this, kLayout, { .atlas = getAtlas("ui_team"), .earlier = &_face.frame() });
    // Must precede apply, since each slot is made with this pool id.
    _soulPoolId = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &RoleGetView::soulLoadComplete));
    // Data that arrived before the atlases were ready is drawn now.
    if (!_res.isNullish())
        apply();
}

void RoleGetView::setData(const std::string&, const runtime::Value& data)
{
    // A null value leaves the current result on screen.
    if (data.isNullish())
        return;
    _res = data;
    // Before initUI there is no card to draw on, so the reply just waits in _res.
    if (_built)
        apply();
}

void RoleGetView::apply()
{
    auto res = _res.as<net::data::cashshop::RecruitRes>();
    if (!res || !_face.bgImage)
        return;
    _canAnimation = false;
    // -1 means no winner; placeMask and showDoneBoard both test for it.
    _finalSoulPos = _finalSoulCount = -1;
    std::vector<std::pair<int32_t, int32_t>> items;
    if (res->bonus) {
        for (const auto& item : res->bonus->items) {
            if (item)
                items.push_back({ item->itemid, item->quantity });
        }
    }
    // Slots for the entries present; a position outside them runs nothing.
    if (!items.empty()) {
        const int32_t pos = res->bonus->pos;
        // The limit of six matches the slot loop in refreshSoulUI, so a winner is sure to have a
        // slot. With eight items, position 5 runs the draw and position 6 does not.
        const bool inside = pos >= 0 && size_t(pos) < std::min<size_t>(items.size(), 6);
        _canAnimation = inside;
        if (inside) {
            _finalSoulPos = pos;
            _finalSoulCount = items[pos].second;
        }
        refreshSoulUI(items);
    } else {
        refreshSoulUI({});
    }
    // Each draw makes a new body view, so the listener has to be added again every time.
    if (auto body = _face.draw(*this, *res, _poolid))
        body->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RoleGetView::touchEventHandle));
}

// Replaces the slots, mask and board of an earlier result. An empty list only cleans up and leaves
// both buttons visible.
void RoleGetView::refreshSoulUI(const std::vector<std::pair<int32_t, int32_t>>& items)
{
    for (auto& slot : _getSoulSelects)
        slot->removeFromParent(true);
    _getSoulSelects.clear();
    components::layout::drop(_getSoulSelectMask);
    components::layout::drop(_getSoulDoneBoard);
    if (_getSoulDoneTextIntro)
        _getSoulDoneTextIntro->setVisible(false);
    if (_getSoulDoneTextGet)
        _getSoulDoneTextGet->setVisible(false);
    const bool board = !items.empty();
    // Hidden only while a draw is still to come; showDoneBoard brings the buttons back at its end.
    if (btn_goon)
        btn_goon->setVisible(!board || !_canAnimation);
    if (btn_member)
        btn_member->setVisible(!board || !_canAnimation);
    if (!board)
        return;
    if (isFlattened())
        unflatten();
    // Points at the caller's list for the loop only and is cleared straight after it.
    _items = &items;
    components::layout::Built first;
    for (_slot = 0; _slot < int32_t(std::min<size_t>(items.size(), 6)); ++_slot) {
        auto built = components::layout::build(*this, kSlot);
        // The table of the first slot is kept because kBoard puts the board beneath "slot"; lying
        // under the first one, it lies under the later ones too.
        if (_slot == 0)
            first = std::move(built);
    }
    _items = nullptr;
    components::layout::build(*this, kBoard, { .earlier = &first });
    // Without a board image the buttons keep their places under the card.
    if (_getSoulDoneBoard)
        components::layout::arrange(*this, kButtonsOnBoard, _buttons);
}

// Yields an empty string when the record or its name is absent; the two kinds with a suffix still
// append it.
std::string RoleGetView::getNameByItemId(int32_t itemId)
{
    using ::lumo::common::dat::DatTool;
    const std::string kind = ::lumo::common::enum_::ItemType::getItemTypeByItemid(itemId);
    auto nameOf = [](const runtime::Value& record) {
        return record.isObject() && !record["name"].isNullish() ? record["name"].toString() : std::string();
    };
    if (kind == "Skill" || kind == "ZhuangBei")
        return nameOf(DatTool::getItemObj(itemId));
    if (kind == "Role")
        return nameOf(DatTool::getRoleObj(itemId));
    // A soul's id is its role's id plus 1000000, so 1000123 takes the name of role 123.
    if (kind == "Soul")
        return nameOf(DatTool::getRoleObj(itemId - 1000000)) + " 灵魂";
    // These ids lie 9000000 below the id of the whole item, whose name is used.
    if (kind == "ZhuangBeiSuiPian")
        return nameOf(DatTool::getItemObj(itemId + 9000000)) + " 碎片";
    // For the remaining kinds the name sits one level deeper, under "info".
    auto record = DatTool::getItemObj(itemId);
    return record.isObject() ? nameOf(record["info"]) : std::string();
}

// Makes the two lines of the board. For kGold and 50 the second is "奖励50元宝"; an ordinary item gets
// its name, the count and " 个".
std::pair<std::string, std::string> RoleGetView::doneTexts(int32_t itemId, int32_t count)
{
    for (const auto& line : kDoneLines) {
        if (line.itemId != itemId && line.itemId != 0)
            continue;
        if (line.unit)
            return { line.intro, "奖励" + std::to_string(count) + line.unit };
        return { line.intro, "奖励" + getNameByItemId(itemId) + " " + std::to_string(count) + " 个" };
    }
    return {};
}

void RoleGetView::startSoulSelectAnimation()
{
    _soulAnimationStarted = true;
    // With nothing to draw there is no board to wait for, so the guide comes at once.
    if (!_canAnimation) {
        showGuideView();
        return;
    }
    if (isFlattened())
        unflatten();
    _loop = 0;
    bag().tick(runtime::listener(this, &RoleGetView::randamGetSoul), false, 1);
}

void RoleGetView::placeMask(int32_t slot)
{
    // Also catches a position of -1 and a mask that was not built.
    if (!_getSoulSelectMask || slot < 0 || size_t(slot) >= _getSoulSelects.size())
        return;
    auto& s = *_getSoulSelects[slot];
    _getSoulSelectMask->setX(s.x() + (s.width() - _getSoulSelectMask->width()) / 2);
    _getSoulSelectMask->setY(s.y() + (s.height() - _getSoulSelectMask->height()) / 2);
    _getSoulSelectMask->setVisible(true);
}

void RoleGetView::randamGetSoul()
{
    if (_getSoulSelects.empty())
        return;
    // The random number is below 1, so the index runs from 0 to one less than the number of slots:
    // 0.99 * 6 gives 5.
    placeMask(int32_t(std::floor(runtime::mathRandom() * double(_getSoulSelects.size()))));
    ++_jumps;
    if (++_loop < HIGHLIGHT_STEPS)
        return;
    ::lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &RoleGetView::randamGetSoul));
    _loop = 0;
    // The random jumps decide nothing; the highlight ends on the position the reply named and
    // rests there until the timeout opens the board.
    placeMask(_finalSoulPos);
    bag().timeout(runtime::bind(this, &RoleGetView::showDoneBoard), 300);
}

void RoleGetView::showDoneBoard()
{
    if (_getSoulSelectMask)
        _getSoulSelectMask->setVisible(false);
    for (auto& slot : _getSoulSelects)
        slot->setVisible(false);
    showGuideView();
    // Shown before the checks below, so the page can be left even when no board can be displayed.
    if (btn_goon)
        btn_goon->setVisible(true);
    if (btn_member)
        btn_member->setVisible(true);
    if (!_getSoulDoneBoard || _finalSoulPos < 0 || size_t(_finalSoulPos) >= _getSoulSelects.size())
        return;
    const double u = Constants::uiScale();
    auto& board = *_getSoulDoneBoard;
    auto& slot = *_getSoulSelects[_finalSoulPos];
    // Moved to the last child so that the winner is drawn over the board.
    setChildIndex(&slot, numChildren() - 1);
    slot.setVisible(true);
    // Makes the left margin equal to the one vertical centring would give: a slot 80 high on a
    // board 200 high starts 100 - 40 = 60 from the board's left edge.
    slot.setX(board.x() + halfInt(board.height()) - halfInt(slot.height()));
    slot.setY(board.y() + 25 * u);
    auto [intro, get] = doneTexts(slot.itemId(), _finalSoulCount);
    _getSoulDoneTextIntro->setText(intro);
    _getSoulDoneTextGet->setText(get);
    // Has to follow the move of the slot, because rightOfWinner reads the slot's new x.
    components::layout::arrange(*this, kResultLines, _buttons);
    board.setVisible(true);
    // The board is added after the two lines: they come to the front with the slot, or it hides them.
    for (auto* line : { _getSoulDoneTextIntro.get(), _getSoulDoneTextGet.get() }) {
        setChildIndex(line, numChildren() - 1);
        line->setVisible(true);
    }
}

// Reached either directly, when there is no draw, or from showDoneBoard. _guideShown is set even
// if no guide is needed.
void RoleGetView::showGuideView()
{
    _guideShown = true;
    auto& guide = guide::GuideManager::getInstance();
    if (!guide.isNeedGuide(5) || !btn_goon)
        return;
    // The guide takes global coordinates, so the middle of the button is converted from its own
    // space.
    auto centre = btn_goon->localToGlobal(runtime::geom::Point(btn_goon->width() / 2, btn_goon->height() / 2));
    // The hand-over runs after the page may be gone: it only switches pages.
    guide.showGuide(5, centre.x, centre.y, [] {
        if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
            hub->ui()->swapPage(kRecruitCrewPage);
    }, 0.5, 1, -1, -1);
}

void RoleGetView::onFinishGuide()
{
    if (auto& h = hub(); h && h->ui())
        h->ui()->swapPage(kRecruitCrewPage);
}

void RoleGetView::leave(const std::string& page)
{
    if (auto& h = hub(); h && h->ui())
        h->ui()->swapPage(page);
    // Runs even when there is no hub or UI to switch the page.
    common::VQPopUpManager::popDelay();
}

void RoleGetView::touchEventHandle(engine::events::TouchEvent& e)
{
    auto* target = e.currentTarget();
    // Only the end of a touch counts, so pressing or dragging does not leave the page.
    auto* touch = e.getTouch(this, "ended");
    if (!touch)
        return;
    // Holds the page until the handler returns, as leave swaps it out from within its own event.
    auto self = selfRef();
    // The card's body acts like btn_goon: both return to fromPage.
    if ((btn_goon && target == btn_goon.get()) || (_face.body && target == _face.body.get()))
        leave(fromPage);
    else if (btn_member && target == btn_member.get())
        leave(kRecruitCrewListPage);
}

void RoleGetView::imageLoaded() { _face.nameLoaded(); }

// The slots are flattened only now, when their icon textures are in.
void RoleGetView::soulLoadComplete()
{
    for (auto& slot : _getSoulSelects)
        slot->flatten();
}

void RoleGetView::dispose()
{
    auto& pools = ::lumo::common::image::ResTexturePool::getInstance();
    pools.releaseOnePool(_poolid);
    // This pool is made in initUI, so a page disposed before its atlases arrived has none; the
    // other one exists from the constructor on.
    if (_soulPoolId)
        pools.releaseOnePool(_soulPoolId);
    UIWindow::dispose();
}

}
