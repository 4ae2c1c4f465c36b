/*
 * Shows one recruit offer and runs its countdown. The constructor works out the cell's scale and
 * builds the row table, where a test on the grade picks the pictures, so handles such as flag may
 * stay empty and are tested before use. Each record then goes through setData, which chooses
 * between used up, counting down and free; the countdown calls run() until _seconds is spent, and
 * run() settles on one of the other two. A tap and the end of the guide both end in
 * requestRoleRecruit with the grade; the cell changes its texts only when a record or the
 * countdown says so.
 */
#include "lumo/ui/displays/store/GetPartnerCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/cashshop/RecruitInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::store {

using namespace components::layout;
using lumo::ui::fonts::FontSize;
using Cell = GetPartnerCell;

namespace {

constexpr int32_t GUIDE_RECRUIT = 4;
// How long a tap keeps the recruit button disabled, so that quick repeated taps do not send a
// request each.
constexpr double BUTTON_LOCK_MS = 2000;

// Offsets in the table are multiplied by this factor, so they shrink and grow with the background
// picture.
double k(const Ctx& c) { return c.owner<Cell>().scaleK(); }
template <int T>
bool ofType(const Ctx& c) { return c.owner<Cell>().type() == T; }
// Half of the room left beside the placed element, in whole units: 301 less a width of 100 gives
// 201, halved to 100. When the element is wider than the room the result is negative and rounds
// down, so -3 gives -2.
double halfLeft(const Ctx& c, double of) { return double(runtime::ecma::toInt32(of - c.it().width()) >> 1); }
double descSize(const Ctx&) { return FontSize::getFontSizeFromPC(5); }

double captionX(const Ctx& c) { return halfLeft(c, c["bg"].width()) - 20 * k(c); }
double buttonX(const Ctx& c) { return c["bg"].width() - c.it().width() - 25 * k(c); }
double buttonY(const Ctx& c) { return c["bg"].y() + c["bg"].height() - c.it().height() - 25 * k(c); }
double buttonScale(const Ctx& c) { return 0.9 * k(c) / c.u; }
double aptY(const Ctx& c) { return c["bg"].y() + c["bg"].height() - c.it().height() - 25 * k(c); }

// Aptitude n of a cell whose row starts at `first`; the wide "3" of grades 1 and 2 sits apart.
template <int N, int First>
double aptX(const Ctx& c)
{
    // With k at 1, grade 1 starts at aptitude 2 and puts 2, 3 and 4 at 0, 45 and 80 from the
    // label; grade 2 starts at 1 and puts 1, 2 and 3 at 0, 40 and 85.
    double extra = N == 3 && c.owner<Cell>().type() <= 2 ? 5 * k(c) : 0;
    return c["mayGet"].x() + (N - First) * 40 * k(c) + extra;
}

// Hands the builder the sprite the cell already has instead of a new one, so that rows naming
// "static" as their parent land in the layer that is flattened.
runtime::Ref<engine::display::DisplayObject> staticLayer(Cell& cell, const Ctx&) { return cell.staticImageSprite(); }

runtime::Ref<engine::display::DisplayObject> makePrice(Cell&, const Ctx&)
{
    // The text 100 stands only until setData writes the record's yuanbao.
    auto label = runtime::make<components::VQIconLabel>(100, FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
    label->setIcon("gold", runtime::Value("ICON"));
    label->setText("100");
    return label;
}

#define LUMO_APT(N, FIRST, TYPE) \
    { .name = "apt" #N "_" #TYPE, .shared = &GameUI::atlas_icon, .region = "icon_apt_" #N, .scale = k, \
        .x = aptX<N, FIRST>, .y = aptY, .when = ofType<TYPE> }
// The three caption rows share one name and at most one passes its grade test, so "mayGet" can
// stand below "caption" whatever the grade. The button rows work the same way.
#define LUMO_CAPTION(TYPE, MY) \
    { .name = "caption", .region = "qe_ui_store_zi" #TYPE, .scale = k, .x = captionX, .y = r(MY), .when = ofType<TYPE> }
#define LUMO_BUTTON(TYPE) \
    { .name = "btn", .kind = Kind::Button, .region = "qe_ui_store_btn" #TYPE, .down = "qe_ui_store_btn" #TYPE "_down", \
        .scale = buttonScale, .x = buttonX, .y = buttonY, .when = ofType<TYPE>, .tap = &Cell::touchEventHandle, \
        .bind = to<&Cell::_btn> }
// The picture number is one less than the grade: flag 1 belongs to grade 2 and flag 2 to grade 3.
// Grade 1 gets no flag, which leaves its handle empty.
#define LUMO_FLAG(TYPE) \
    { .name = "flag", .region = "qe_ui_store_firstrefresh" #TYPE, .x = rw(24), \
        .y = [](const Ctx& c) { return halfLeft(c, c["bg"].height()) + 10 * k(c); }, .when = ofType<TYPE + 1>, \
        .hidden = true, .bind = to<&Cell::flag> }

// The background and the may-get label lie in the static layer, flattened with each record.
const Row<Cell> kCell[] = {
    { .name = "static", .kind = Kind::Custom, .make = staticLayer },
    { .name = "bg", .region = "qe_ui_store_rolebg", .scale = k, .x = px(0), .y = px(0), .parent = "static",
        .bind = to<&Cell::_bg> },
    LUMO_CAPTION(1, 40), LUMO_CAPTION(2, 15), LUMO_CAPTION(3, 15),
    { .name = "role", .region = "qe_ui_store_role", .scale = k, .x = rw(10), .y = r(10), .bind = to<&Cell::_role> },
    LUMO_FLAG(1), LUMO_FLAG(2),
    { .name = "mayGet", .region = "lb_maybe", .scale = k,
        .x = [](const Ctx& c) { return halfLeft(c, c["bg"].width()) - 15 * k(c); },
        .y = [](const Ctx& c) { return c["caption"].y() + c["caption"].height() + 8 * k(c); }, .parent = "static" },
    LUMO_BUTTON(1), LUMO_BUTTON(2), LUMO_BUTTON(3),
    { .name = "desc", .kind = Kind::Text, .size = descSize, .color = 0x000000, .bold = true, .hAlign = "right",
        .vAlign = "top", .width = [](const Ctx& c) { return 250 * k(c); }, .height = [](const Ctx& c) { return 40 * k(c); },
        .x = [](const Ctx& c) { return c["bg"].width() - 280 * k(c); }, .y = r(20), .bind = to<&Cell::desc> },
    { .name = "price", .kind = Kind::Custom, .x = centreX("btn"),
        .y = [](const Ctx& c) { return c["desc"].y() + 30 * k(c); }, .bind = to<&Cell::price>, .make = makePrice },
    LUMO_APT(2, 2, 1), LUMO_APT(3, 2, 1), LUMO_APT(4, 2, 1),
    LUMO_APT(1, 1, 2), LUMO_APT(2, 1, 2), LUMO_APT(3, 1, 2),
    LUMO_APT(1, 1, 3), LUMO_APT(2, 1, 3),
};

#undef LUMO_APT
#undef LUMO_CAPTION
#undef LUMO_BUTTON
#undef LUMO_FLAG

using net::data::cashshop::RecruitInfo;

std::string freeText(const RecruitInfo& record)
{
    // A free_count of 2 and a free_limit of 5 read "今日2/5次免费机会".
    return "今日" + std::to_string(record.free_count) + "/" + std::to_string(record.free_limit) + "次免费机会";
}

// Takes a ready record as it is and fills a new one from a plain object; null tells setData to
// leave the cell alone.
runtime::Ref<RecruitInfo> recordOf(const runtime::Value& value)
{
    if (auto record = value.as<RecruitInfo>())
        return record;
    if (!value.isObject())
        return nullptr;
    auto record = net::data::makeRecord<RecruitInfo>();
    record->fromObject(value);
    return record;
}

}

GetPartnerCell::GetPartnerCell(int32_t type, runtime::Ref<engine::textures::TextureAtlas> atlas, double width)
    : _type(type), _atlas(std::move(atlas)), _bgWidth(width)
{
    // The scale has to be known before build() runs, since the rows read it through scaleK(). A
    // texture 400 wide in a cell of 300 gives 0.75; without a texture the scale stays 1.
    auto texture = _atlas ? _atlas->getTexture("qe_ui_store_rolebg") : nullptr;
    if (texture && texture->width() > 0)
        _k = _bgWidth / texture->width();
    // The layer is opened while the table adds its children and flattened again once they are
    // placed.
    staticImageSprite()->unflatten();
    build(*this, kCell, { .atlas = _atlas });
    staticImageSprite()->flatten();
}

// The size is that of the background alone, so the other pictures do not count, and it is 0 while
// there is no background.
double GetPartnerCell::width() { return _bg ? _bg->width() * scaleX() : 0; }

double GetPartnerCell::height() { return _bg ? _bg->height() : 0; }

void GetPartnerCell::setData(const std::string&, const runtime::Value& value)
{
    auto record = recordOf(value);
    if (!record)
        return;
    _data = record;
    // A countdown of an earlier record would go on writing over this one.
    stopTimer();
    // Both numbers must match. A free_count of 0 under another limit goes on to the cooldown test,
    // and run() then writes the used-up text when the countdown ends.
    const bool usedUp = record->free_count == 0 && record->free_limit == 5;
    if (price)
        price->setText(std::to_string(record->yuanbao));
    if (usedUp) {
        if (desc)
            desc->setText(USED_UP);
        if (price)
            price->setVisible(true);
    } else if (record->cooldown_sec > 0) {
        if (flag)
            flag->setVisible(record->first_cash != 0);
        if (price)
            price->setVisible(true);
        // The start value is set before the tick is registered, because run() reads and lowers it.
        // The description is left to run() as well.
        _seconds = record->cooldown_sec;
        bag().tick(runtime::listener(this, &GetPartnerCell::run), false, 10);
    } else {
        showFreeCount();
        _seconds = 0;
    }
    if (desc) {
        desc->setColor(0x000000);
        desc->setFontSize(FontSize::getFontSizeFromPC(5));
    }
    staticImageSprite()->flatten();
}

// A free recruit has no price to show, so price and flag are hidden. Reached from setData when
// there is no cooldown, and from run() when a countdown ends with free recruits left.
void GetPartnerCell::showFreeCount()
{
    if (price)
        price->setVisible(false);
    if (flag)
        flag->setVisible(false);
    if (desc && _data)
        desc->setText(freeText(*_data));
}

void GetPartnerCell::run()
{
    // The time is written before it is lowered: from 2, the first call shows 2 and leaves 1, and
    // the second reaches 0 and replaces its text at once with the closing one.
    if (desc)
        desc->setText(lumo::common::VQUtil::getFormatTime(_seconds) + "后免费");
    if (--_seconds > 0)
        return;
    stopTimer();
    if (!_data || _data->free_count == 0) {
        if (desc)
            desc->setText(USED_UP);
        if (price)
            price->setVisible(true);
    } else {
        showFreeCount();
    }
}

void GetPartnerCell::stopTimer()
{
    // The timer is found by the same object and method that setData registered. setData also calls
    // this for the first record, when no countdown has been started.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &GetPartnerCell::run));
}

void GetPartnerCell::touchEventHandle()
{
    auto data = center();
    if (!data)
        return;
    // Before any record the offer counts as paid, at no price.
    if (!_data || _data->cooldown_sec != 0) {
        // The balance is checked before the button is locked, so a refused tap leaves the button
        // usable.
        if (!data->checkYuanBaoEnough(_data ? _data->yuanbao : 0))
            return;
    }
    if (_btn) {
        _btn->setIsEnabled(false);
        // The handle is tested again inside the callback, since the button may be gone by the time
        // it runs.
        bag().timeout(runtime::bind(this, [this] {
            if (_btn)
                _btn->setIsEnabled(true);
        }), BUTTON_LOCK_MS);
    }
    if (data->roleData)
        data->roleData->_isRequestSoulByStore = true;
    if (data->cashShopData)
        data->cashShopData->requestRoleRecruit(_type);
}

void GetPartnerCell::showGuide(double offsetX, double offsetY)
{
    auto& guide = guide::GuideManager::getInstance();
    if (!_btn || !guide.isNeedGuide(GUIDE_RECRUIT))
        return;
    // The guide points at the middle of the button. The cell's position is relative to its parent,
    // so the caller passes the parent's as offset: 10 + 20 for the cell + 300 for the button +
    // half of its width of 100 gives 380.
    guide.showGuide(GUIDE_RECRUIT, x() + _btn->x() + _btn->width() / 2 + offsetX, y() + _btn->y() + _btn->height() / 2 + offsetY,
        runtime::bind(this, &GetPartnerCell::onFinishGuide), 0.5, 1, -1, -1);
}

// Sends the same request as a tap, but at once: no balance check, no button lock, and
// _isRequestSoulByStore is left as it is.
void GetPartnerCell::onFinishGuide()
{
    if (auto data = center(); data && data->cashShopData)
        data->cashShopData->requestRoleRecruit(_type);
}

void GetPartnerCell::dispose()
{
    // Stopped first, so that the countdown does not call run() on a cell that has been taken down.
    stopTimer();
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
