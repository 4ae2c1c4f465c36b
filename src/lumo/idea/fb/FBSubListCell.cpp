/*
 * Draws one list row from the object given to setData. drawView puts up the background first, then
 * clears and rebuilds the parts that belong to the row's `state`; their places are worked out from
 * that background, so without one they are not built. A tap on the fight button reads the same
 * object, notes the mission on the shared manager and sends the fight. Changes to the children end
 * with flatten(), in drawView as in setBtnEnabled.
 */
#include "lumo/idea/fb/FBSubListCell.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/MobHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::idea::fb {

using lumo::common::Constants;
using lumo::ui::components::layout::Ctx;
using namespace lumo::ui::components::layout::vocabulary;
using lumo::ui::components::layout::Kind;
using lumo::ui::components::layout::to;
using runtime::Value;

namespace {

FBSubListCell& cell(const Ctx& c) { return c.owner<FBSubListCell>(); }
// Dereferences the background unchecked, so it serves only layouts built while _bg is set, as
// drawView makes sure.
engine::display::DisplayObject& bgOf(const Ctx& c) { return *cell(c).background(); }
double rowWhole(double v) { return double(runtime::ecma::toInt32(v)); }
int32_t starOf(const Ctx& c) { return cell(c).data()["star"].toInt32(); }
// The two fight rows test this in opposite ways, so at most one of them passes and both can bind
// _btn.
bool usedUp(const Ctx& c)
{
    const Value& d = cell(c).data();
    return fbMissionUsedUp(d["challengeTimes"].toInt32(), d["challenge"].toInt32());
}
// The fight button's place, then the stars centred above it.
double buttonX(const Ctx& c) { return bgOf(c).x() + bgOf(c).width() - c.it().width() - 20 * c.u; }
double buttonY(const Ctx& c) { return bgOf(c).y() + (bgOf(c).height() - c.it().height()) / 2; }
// Needs a bound fight button; the star rows test for one through starred().
engine::display::DisplayObject& buttonOf(const Ctx& c) { return *cell(c).button(); }
// Centres the star on the button in whole units: a button of 120 and a star of 49 give an offset
// of 35.
double starX(const Ctx& c) { return buttonOf(c).x() + double(runtime::ecma::toInt32(buttonOf(c).width() - c.it().width()) >> 1); }
double starY(const Ctx& c) { return buttonOf(c).y() - 25 * c.u; }
// Three is open-ended, so a star value of 5 still shows the third picture, while 0 shows none.
bool starred(const Ctx& c, int32_t n) { return cell(c).button() && (n == 3 ? starOf(c) >= 3 : starOf(c) == n); }

}

const FBSubListCell::Row FBSubListCell::kHeader[] = {
    { .name = "title", .kind = Kind::Text, .size = lumo::ui::fonts::FontSize::NORMAL, .hAlign = "left", .vAlign = "center",
        .width = [](const Ctx& c) { return rowWhole(bgOf(c).width() - 60 * c.u); },
        .height = [](const Ctx& c) { return rowWhole(bgOf(c).height() - 20 * c.u); },
        .x = [](const Ctx& c) { return bgOf(c).x() + 38 * c.u; }, .y = 8, .bind = to<&FBSubListCell::_title> },
};

// The fight button keeps taking taps when the day's fights are used up: only its look changes.
const FBSubListCell::Row FBSubListCell::kMission[] = {
    { .name = "head", .kind = Kind::Custom, .x = [](const Ctx& c) { return bgOf(c).x() + 10 * c.u; },
        .y = [](const Ctx& c) { return bgOf(c).y() + bgOf(c).height() - 120 * c.u; }, .bind = to<&FBSubListCell::_icon>,
        .make = [](FBSubListCell& self, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The id is read as a number and then as unsigned, so one beyond the signed 32-bit
            // range, such as 3000000000, keeps its value.
            return runtime::make<lumo::ui::components::MobHeadCell>(runtime::ecma::toUint32(self._data["mobid"].toNumber()),
                self.field("poolid"), self.field("bossLevel"));
        } },
    { .name = "title", .kind = Kind::Text, .size = lumo::ui::fonts::FontSize::H2, .hAlign = "left", .width = 300,
        .height = [](const Ctx& c) { return rowWhole(bgOf(c).height()); },
        .x = rightOf("head", 15),
        .y = [](const Ctx& c) { return (bgOf(c).height() - c.it().height()) / 2; }, .bind = to<&FBSubListCell::_title> },
    { .name = "fight", .kind = Kind::Button, .region = "qe_ui_btn_warstart", .icon = "qe_ui_text_warstart", .x = buttonX,
        .y = buttonY, .when = [](const Ctx& c) { return starOf(c) >= 0 && !usedUp(c); }, .tap = &FBSubListCell::onFight,
        .bind = to<&FBSubListCell::_btn> },
    { .name = "fightUsedUp", .kind = Kind::Button, .region = "qe_ui_btn_wardisabel", .icon = "qe_ui_text_warstart", .x = buttonX,
        .y = buttonY, .when = [](const Ctx& c) { return starOf(c) >= 0 && usedUp(c); }, .tap = &FBSubListCell::onFight,
        .bind = to<&FBSubListCell::_btn> },
    { .name = "star1", .region = "qe_ui_icon_star1", .x = starX, .y = starY,
        .when = [](const Ctx& c) { return starred(c, 1); }, .bind = to<&FBSubListCell::_star> },
    { .name = "star2", .region = "qe_ui_icon_star2", .x = starX, .y = starY,
        .when = [](const Ctx& c) { return starred(c, 2); }, .bind = to<&FBSubListCell::_star> },
    { .name = "star3", .region = "qe_ui_icon_star3", .x = starX, .y = starY,
        .when = [](const Ctx& c) { return starred(c, 3); }, .bind = to<&FBSubListCell::_star> },
};

FBSubListCell::FBSubListCell() = default;

// Reads 0 while there is no data, before the first setData and after dispose. State 0 matches no
// drawn row, so onFight then sends nothing.
int32_t FBSubListCell::field(const char* key) const { return _data.isObject() ? _data[key].toInt32() : 0; }

// The scroll container holds this row as a child, so the row refers back to it weakly to avoid a
// cycle. Use the pointer at once and don't keep it.
toolkit::controls::ScrollContainer* FBSubListCell::owner() const { return _owner.lock().get(); }

void FBSubListCell::setOwner(const runtime::Ref<toolkit::controls::ScrollContainer>& owner) { _owner = owner; }

void FBSubListCell::setData(const Value& data)
{
    // Strict equality holds for the very same object: changing its fields in place and setting it
    // again draws nothing. Pass a new object to get a redraw.
    if (data.strictEquals(_data) || !data.isObject() || data["state"].toInt32() == 0)
        return;
    _data = data;
    drawView();
}

// A mission row has a fixed height whatever its picture measures; at a scale of 2 it is 226. Other
// rows take the background's height, or 0 while they have none.
double FBSubListCell::height()
{
    if (field("state") == 2)
        return MISSION_HEIGHT * Constants::uiScale();
    return _bg ? _bg->height() : 0;
}

void FBSubListCell::drawView()
{
    // Data without an atlas keeps the one from earlier data.
    if (auto atlas = _data["atlas"].as<engine::textures::TextureAtlas>())
        _atlas = atlas;
    // Must run before the layouts below, which read their places off the new background.
    drawBackground();
    switch (field("state")) {
    case 1:
        clearMission();
        lumo::ui::components::layout::drop(_title);
        if (_bg) {
            lumo::ui::components::layout::build(*this, kHeader, { .atlas = _atlas });
            if (_title)
                _title->setText(_data["title"].isString() ? _data["title"].toString() : "");
        }
        break;
    case 2:
        // A reused cell may still hold another row's parts. The header and mission tables share
        // _title, so the old one goes before either is built.
        clearMission();
        lumo::ui::components::layout::drop(_title);
        if (_bg) {
            lumo::ui::components::layout::build(*this, kMission, { .atlas = _atlas });
            if (_title)
                _title->setText(_data["title"].isString() ? _data["title"].toString() : "");
            // Records the look by the same test the two fight rows use. With a negative star no
            // button is built and the skin stays empty.
            if (_btn)
                _skin = fbMissionUsedUp(field("challengeTimes"), field("challenge")) ? "qe_ui_btn_wardisabel" : "qe_ui_btn_warstart";
        }
        // A redrawn mission loses its selection, so setIsSelected has to come after setData, as
        // FBSubPage::fill does it.
        _isSelected = false;
        break;
    case 4:
        clearMission();
        lumo::ui::components::layout::drop(_title);
        break;
    default:
        break;
    }
    flatten();
}

void FBSubListCell::drawBackground()
{
    // With no picture name or no atlas the earlier background stays; past this point it is dropped
    // even if no new image can be made.
    if (!_data["bg"].isString() || !_atlas)
        return;
    lumo::ui::components::layout::drop(_bg);
    // The picture takes the row's touches: everything drawn over it is untouchable.
    auto image = lumo::common::VQUtil::getImage(_data["bg"].toString(), Value(_atlas), true);
    if (!image)
        return;
    // Scaling comes before centring, because the x below is worked out from the scaled width.
    image->setScaleX(Constants::RationScreenWidth);
    image->setScaleY(Constants::RationScreenHeight);
    image->setX(double(runtime::ecma::toInt32(Constants::StageWidth() - image->width()) >> 1));
    if (_data["flag"].isString() && _data["flag"].toString() == "return")
        image->setY(20);
    // Index 0 puts the picture beneath any children the cell already has.
    addChildAt(image, 0);
    _bg = image;
}

// Leaves _title alone, since header rows use it too; callers drop it themselves.
void FBSubListCell::clearMission()
{
    lumo::ui::components::layout::drop(_icon);
    lumo::ui::components::layout::drop(_star);
    lumo::ui::components::layout::drop(_btn);
    _skin.clear();
}

void FBSubListCell::setBtnEnabled(bool enabled)
{
    if (_btn)
        _btn->setIsEnabled(enabled);
    flatten();
}

void FBSubListCell::onFight()
{
    const int32_t star = field("star");
    // A star of -1 marks a mission that can't be fought; such a row has no fight button either.
    if (field("state") == 2 && star != -1) {
        const int32_t id = field("id");
        // With a limit of 3, a count of 2 still sends the fight and a count of 3 does not.
        if (field("challengeTimes") < field("challenge")) {
            lumo::ui::common::Loading::showLoading(10, "");
            if (auto* m = FBDataManager::current()) {
                // Both ids are stored before the request goes out, so they are in place when its
                // reply comes. -1 in selectExtendMission means no row is selected.
                m->selectMission = id;
                m->selectExtendMission = _isSelected ? id : -1;
                m->requestFight(field("chapter"), id, star);
            }
        } else if (star > 0) {
            if (auto hub = lumo::ui::components::VQToolkitControl::hub())
                hub->addSystemNotice(USED_UP);
            // Leaves the list's scrolling alone after the notice; the other paths go on to stop
            // it.
            return;
        }
    }
    if (auto* scroll = owner())
        scroll->stopScrolling();
}

// Parts go first and the base class last. With _data null again, field() reads 0 for any late
// call.
void FBSubListCell::dispose()
{
    clearMission();
    lumo::ui::components::layout::drop(_bg);
    lumo::ui::components::layout::drop(_title);
    _owner.reset();
    _data = Value::null();
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
