/*
 * Builds a list row from a player record and turns touches on it into a window or a button action.
 * setData checks the record and calls createUI, which clears the old pieces, builds kLayout, lets
 * the subclass add parts and last adds the button from rowButton(). Layout rows fill the member
 * handles and stay reachable by name in _parts, so the button can be placed against the
 * background. Touch and scroll handlers share _listScrolled to tell a tap from a drag.
 */
#include "lumo/ui/displays/friend/EnYuanItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/friend/EnYuanPage.h"
#include "lumo/ui/displays/friend/AttentionInfoWindow.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::friend_ {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {

const EnYuanItemRenderer& row(const Ctx& c) { return c.owner<EnYuanItemRenderer>(); }
double toInt(double v) { return double(static_cast<int32_t>(v)); }
int32_t nameSize() { return VQUtil::getFontDPI(7); }

}

// The enemy row sets its name, badge and level in design units of the screen height.
struct RowParts {
    static bool enemy(const Ctx& c) { return row(c)._enemyLook; }
    static DisplayRef background(EnYuanItemRenderer& r, const Ctx&)
    {
        return components::layout::image(r._atlas, r._skin ? r._skin : "", true);
    }
    static DisplayRef level(EnYuanItemRenderer& r, const Ctx&)
    {
        return common::VQCommonUI::getNumberImage(r._friendData ? r._friendData->level : 0, "hei_");
    }
    static DisplayRef button(EnYuanItemRenderer& r, const Ctx&)
    {
        const EnYuanItemRenderer::RowButton* look = r._buttonLook;
        return components::layout::button(r._atlas, "btn1_upSkin", "btn1_downSkin", look && look->icon ? look->icon : "",
            look && look->downIcon ? look->downIcon : "");
    }
};

// Order matters: a position may refer to an element built before it, as the badge does to "name"
// and "bg" and the level to "badge". With a background 100 high and a badge 40 high, a normal row
// puts the badge at y 30.
const components::layout::Row<EnYuanItemRenderer> EnYuanItemRenderer::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .touchable = true,
        .touch = &EnYuanItemRenderer::onBackgroundTouch, .bind = to<&EnYuanItemRenderer::_bg>, .make = RowParts::background },
    { .name = "name", .kind = Kind::Text, .size = nameSize, .color = 0x333333, .hAlign = "left",
        .vAlign = "top", .width = int32(share(0.5)),
        .height = [](const Ctx&) { return toInt(VQUtil::numberDPITransPC(30)); }, .x = rw(26),
        .y = [](const Ctx& c) { return RowParts::enemy(c) ? 40 * c.r : 32 * c.u; }, .bind = to<&EnYuanItemRenderer::_tfName> },
    { .name = "badge", .shared = &GameUI::atlas_icon, .region = "icon_level",
        .x = alignLeft("name", 230),
        .y = [](const Ctx& c) { return RowParts::enemy(c) ? 25 * c.r : (c["bg"].height() - c.it().height()) / 2; },
        .bind = to<&EnYuanItemRenderer::_levelIcon> },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("badge", 5),
        .y = [](const Ctx& c) { return c["badge"].y() + (RowParts::enemy(c) ? 7 : 5) * c.u; },
        .bind = to<&EnYuanItemRenderer::_tfLevel>, .make = RowParts::level },
};

// Kept apart from kLayout because a row may have no button; "bg" is found through the earlier
// parts passed by addButton.
const components::layout::Row<EnYuanItemRenderer> EnYuanItemRenderer::kButton[] = {
    { .name = "button", .kind = Kind::Custom, .x = fromRight(24, "bg"), .y = centredIn("bg", 4),
        .touch = &EnYuanItemRenderer::onButtonTouch, .bind = to<&EnYuanItemRenderer::_btn>, .make = RowParts::button },
};

EnYuanItemRenderer::EnYuanItemRenderer() : VQListRender(false) {}

void EnYuanItemRenderer::setData(const runtime::Value& data)
{
    _data = data;
    // Missing data leaves the built pieces and the old record as they are, while a value of
    // another type clears the row below.
    if (data.isNull() || data.isUndefined())
        return;
    _friendData = data.as<net::data::player::FriendInfo>();
    // The row keeps its own reference, as the page sets its static one to null on dispose.
    _atlas = EnYuanPage::atlas;
    if (!_friendData) {
        runtime::trace("EnYuanItemRenderer: a row that is no player record is left empty");
        clear();
        return;
    }
    createUI("friend_item_cellSkin");
}

void EnYuanItemRenderer::createUI(const char* skinName)
{
    clear();
    _skin = skinName;
    _parts = components::layout::build(*this, kLayout, { .atlas = _atlas });
    if (_tfName)
        _tfName->setText(_friendData->name.value_or(""));
    // Flattened here for rows without a button; addButton flattens again once its button is in.
    if (_flatten)
        flatten();
    addParts();
    if (const RowButton* look = rowButton())
        addButton(*look);
}

void EnYuanItemRenderer::addButton(const RowButton& look)
{
    if (!_bg)
        return;
    // Set before the build, since RowParts::button reads the icons from it.
    _buttonLook = &look;
    components::layout::build(*this, kButton, { .atlas = _atlas, .earlier = &_parts });
    flatten();
}

void EnYuanItemRenderer::clear()
{
    // _friendData and _atlas stay, because createUI clears first and then builds from both.
    removeChildren(0, -1, true);
    // A flattened row may still hold its old pieces in its drawing cache: the handles let go.
    _bg = {};
    _tfName = {};
    _levelIcon = {};
    _tfLevel = {};
    _btn = {};
    _parts = {};
    _buttonLook = nullptr;
}

double EnYuanItemRenderer::height()
{
    if (_bg)
        return _bg->height();
    // Without a background the row still reports a height: 110 at scale 1, 55 at scale 0.5.
    return 110 * scaleY();
}

void EnYuanItemRenderer::onBackgroundTouch(engine::events::TouchEvent& event) { touchEventHandle(event); }

void EnYuanItemRenderer::onTouch(engine::events::TouchEvent& event)
{
    event.stopPropagation();
    if (_friendData)
        common::VQPopUpManager::addPopUp(runtime::make<AttentionInfoWindow>(_friendData));
}

// A button acts when the touch that began on it ends, wherever it ends, unless the list
// scrolled meanwhile (a drag of the list taps nothing).
void EnYuanItemRenderer::onButtonTouch(engine::events::TouchEvent& event)
{
    if (!_btn || !_buttonLook)
        return;
    // A touch that begins forgets earlier scrolling; a scroll before its end sets the flag again
    // and the action is skipped.
    if (event.getTouch(_btn.get(), "began"))
        _listScrolled = false;
    if (!event.getTouch(_btn.get(), "ended") || _listScrolled)
        return;
    (this->*(_buttonLook->action))();
}

void EnYuanItemRenderer::owner_scrollHandler()
{
    VQListRender::owner_scrollHandler();
    _listScrolled = true;
}

void EnYuanItemRenderer::dispose()
{
    clear();
    _atlas = nullptr;
    _friendData = nullptr;
    VQListRender::dispose();
}

}
