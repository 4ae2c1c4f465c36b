/*
 * Lets the player choose one crew member or skill to inherit from, asks for confirmation and sends
 * the fusion request. createItems fills _cells, _names and _frames in step, so one index means the
 * same entry in all three. A tapped frame goes through select, the fusion button through onRongHe
 * to showWarning, and an agreed question through confirm to the crew data's request. The lists in
 * _data supply the choices, the wording of the question and the materials sent.
 */
#include "lumo/ui/displays/team/RonghePopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toplevel/Lang.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

namespace {

// The `uid` of every entry of a list (records or {id, uid} objects).
Value uidsOf(const Value& list)
{
    // A value that is no list gives an empty array, so the request still gets an array for that
    // kind of material.
    Value uids = Value::newArray();
    if (!list.isArray())
        return uids;
    for (const auto& entry : list.asArray()) {
        Value uid = data::support::fieldOf(entry, "uid");
        // An entry without a uid is left out, so the result can be shorter than the list and its
        // indexes need not match.
        if (!uid.isNullish())
            uids.push(uid);
    }
    return uids;
}

// What differs between the member and the skill layouts.
struct PopLayout {
    const char* heading;
    const char* note;
    const char* icon;
    const char* downIcon;
    // The notice given when the fusion button is tapped with no entry lit.
    const char* nothingChosen;
    // The key in _data of the list to choose from.
    const char* list;
};
// popLayout picks by position: the member layout must stay first and the skill layout second.
constexpr PopLayout POP_LAYOUTS[] = {
    { "选择被传承的船员", "进修的角色可以继承以上被传承的船员等级和培养属性", "btn_ronghe1", "btn_ronghe2", "没有选择传承船员~", "roles" },
    { "选择被继承经验的技能", "修炼的技能可以继承所选择技能的总经验", "btn_xiulian1", "btn_xiulian2", "没有选择被继承经验的技能~", "skills" },
};

// Any type other than the skill one gets the member layout, so the index cannot leave the table.
const PopLayout& popLayout(int32_t type)
{
    return POP_LAYOUTS[type == RonghePopWindow::LAYOUT_TYPE_SKILL ? 1 : 0];
}

}

struct RonghePopParts {
    static RonghePopWindow& pop(const Ctx& c) { return c.owner<RonghePopWindow>(); }
    // A plain function because leftOfMiddle and rightOfMiddle take the width's source as a
    // template argument.
    static double w(const Ctx& c) { return pop(c).width(); }
    static DisplayRef text(double width, double height, const char* content, double size)
    {
        auto field = components::layout::text(double(int32_t(width)), double(int32_t(height)), content, size, 0x442E13);
        field->setTouchable(false);
        return field;
    }
};

const RonghePopWindow::Row RonghePopWindow::kLayout[] = {
    { .name = "bg", .atlas = "ui2_ronghe_pop", .region = "bg", .x = centredIn(owner),
        .y = 120, .bind = to<&RonghePopWindow::_paper> },
    { .name = "heading", .kind = Kind::Custom, .x = centredAs(300, owner), .y = 110,
        .make = [](RonghePopWindow& p, const Ctx& c) -> DisplayRef {
            auto field = RonghePopParts::text(300 * c.u, 80 * c.u, popLayout(p._layoutType).heading, fonts::FontSize::NORMAL());
            // The helper returns the general display type but makes a text field, so the cast
            // holds.
            auto* text = static_cast<engine::text::TextField*>(field.get());
            text->setHAlign("center");
            text->setVAlign("center");
            return field;
        } },
    { .name = "centerSkin", .atlas = "ui2_ronghe_pop", .region = "centerSkin",
        .x = centredIn(owner), .y = 170 },
    // The note keeps to the light ground it is written on, its line shrinking to fit.
    { .name = "note", .kind = Kind::Custom, .x = alignLeft("bg"),
        .y = below("centerSkin", 5), .bind = to<&RonghePopWindow::_note>,
        .make = [](RonghePopWindow& p, const Ctx& c) -> DisplayRef {
            auto field = RonghePopParts::text(c["bg"].width(), 40 * c.u, popLayout(p._layoutType).note, fonts::FontSize::LITTLE_SMALL());
            static_cast<engine::text::TextField*>(field.get())->setAutoScale(true);
            return field;
        } },
    { .name = "cancel", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down", .scale = components::layout::px(1),
        .x = pop::places::leftOfMiddle<RonghePopParts::w>,
        .y = topFromBottom(170, owner), .tap = &RonghePopWindow::onCancel,
        .bind = to<&RonghePopWindow::_cancelBtn> },
    { .name = "ronghe", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .scale = components::layout::px(1), .x = pop::places::rightOfMiddle<RonghePopParts::w>,
        .y = alignTop("cancel"), .tap = &RonghePopWindow::onRongHe,
        .bind = to<&RonghePopWindow::_rongHeBtn> },
};

// One material of the list: its icon and, over it, the invisible frame a tap lights. Three a
// row in the centre skin, its width less three icons shared out as four gaps.
const RonghePopWindow::Row RonghePopWindow::kEntry[] = {
    { .name = "entry", .kind = Kind::Sprite,
        .x = [](const Ctx& c) {
            const double gap = (c["centerSkin"].width() - 330 * c.u) / 4;
            // A skin 450 wide at u = 1 gives gaps of (450 - 330) / 4 = 30, so the columns start at
            // 30, 170 and 310 and the last ends 30 before the edge. Entry 4 falls in column 4 % 3
            // = 1 and, by the division in y, in row 1, which is 130 units lower.
            return c["centerSkin"].x() + gap + double(RonghePopParts::pop(c)._item % COLUMNS) * (110 * c.u + gap);
        },
        .y = [](const Ctx& c) { return c["centerSkin"].y() + 20 * c.u + double(RonghePopParts::pop(c)._item / COLUMNS) * 130 * c.u; } },
    { .name = "icon", .kind = Kind::Custom, .parent = "entry", .make = [](RonghePopWindow& p, const Ctx&) -> DisplayRef {
         runtime::Ref<components::VQCell> icon;
         // Points at the list's own element and is valid only while createItems is in its loop.
         const Value& item = *p._itemValue;
         if (p._layoutType == LAYOUT_TYPE_SKILL) {
             icon = runtime::make<components::SkillIcon>(data::support::fieldOf(item, "id").toInt32(), p._poolId, 1);
             // A skill entry is a record whose id picks the icon and whose uid is sent. A member
             // entry is used whole for both.
             p._names.push_back(data::support::textOf(data::support::fieldOf(item, "uid")));
         } else {
             icon = runtime::make<components::RoleHeadCell>(item.toInt32(), p._poolId, false);
             p._names.push_back(data::support::textOf(item));
         }
         // Kept so that imgLoadOkHandler can flatten the icon later.
         p._cells.push_back(icon);
         return icon;
     } },
    { .name = "frame", .kind = Kind::Custom, .parent = "entry", .make = [](RonghePopWindow& p, const Ctx&) -> DisplayRef {
         auto frame = runtime::make<components::VQButton>();
         frame->setDefaultSkin(components::layout::image(p.getAtlas("ui2_ronghe_pop"), "selected"));
         // Selecting changes alpha alone, so the frame goes on taking taps while it cannot be
         // seen.
         frame->setAlpha(0);
         frame->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(&p, &RonghePopWindow::onFrameTouch));
         // Added in the same pass as the name, which is what lets a frame's index pick the right
         // entry in _names.
         p._frames.push_back(frame);
         return frame;
     } },
};

RonghePopWindow::RonghePopWindow(Value data, int32_t layoutType)
    : VQPopupWindow(true, 1)
    , _data(std::move(data))
    , _layoutType(layoutType)
{
    // The pool is obtained in the constructor because every icon made later is given its id.
    _poolId = bag().pool(runtime::listener(this, &RonghePopWindow::imgLoadOkHandler));
}

void RonghePopWindow::initialize()
{
    // Named before the base class initializes, since the layout table and configUI fetch the atlas
    // by this name.
    addAtlas("ui2_ronghe_pop");
    VQPopupWindow::initialize();
}

void RonghePopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("");
    auto built = components::layout::build(*this, kLayout);
    auto atlas = getAtlas("ui2_ronghe_pop");
    const PopLayout& layout = popLayout(_layoutType);
    // One table serves both layouts, so the button's icons, which differ by type, are put on after
    // it is built.
    if (_rongHeBtn) {
        _rongHeBtn->setDefaultIcon(components::layout::image(atlas, layout.icon));
        _rongHeBtn->setDownIcon(components::layout::image(atlas, layout.downIcon));
    }
    createItems(built);
}

void RonghePopWindow::createItems(const components::layout::Built& built)
{
    const Value& list = _data[popLayout(_layoutType).list];
    // Without a list there are no frames to choose, and the fusion button then answers with the
    // notice.
    if (!list.isArray())
        return;
    // _item and _itemValue tell the table's callbacks which entry they are building, so both must
    // be current before each build.
    _item = 0;
    for (const auto& item : list.asArray()) {
        _itemValue = &item;
        // The entry table reads the place and width of centerSkin, a row of the earlier build, and
        // therefore needs that build's result.
        components::layout::build(*this, kEntry, { .earlier = &built });
        ++_item;
    }
    // No entry is being built any more, and the pointer must not outlast the list it points into.
    _itemValue = nullptr;
}

void RonghePopWindow::onFrameTouch(engine::events::Event& event)
{
    for (size_t i = 0; i < _frames.size(); ++i) {
        if (event.currentTarget() == static_cast<engine::events::EventDispatcher*>(_frames[i].get())) {
            select(i);
            return;
        }
    }
}

// Keeps at most one frame lit. With entry 0 chosen, a tap on 2 darkens 0 and lights 2; a second
// tap on 2 darkens it and leaves nothing chosen.
void RonghePopWindow::select(size_t entry)
{
    if (entry >= _frames.size())
        return;
    if (_selected == entry) {
        _frames[entry]->setAlpha(0);
        // SIZE_MAX is beyond every index, so the bounds tests here and in onRongHe take it for no
        // choice.
        _selected = SIZE_MAX;
        return;
    }
    if (_selected < _frames.size())
        _frames[_selected]->setAlpha(0);
    _frames[entry]->setAlpha(1);
    _selected = entry;
}

void RonghePopWindow::onRongHe()
{
    if (_selected < _names.size()) {
        // The choice only opens the question; nothing is sent until the player agrees to it.
        showWarning(_names[_selected], false);
        return;
    }
    if (const auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(popLayout(_layoutType).nothingChosen);
}

// Runs from the question's callback with the uid that was chosen when the question was opened, not
// with the present selection.
void RonghePopWindow::confirm(const std::string& uid)
{
    if (auto open = _warning.lock()) {
        open->removeFromParent(true);
        _warning.reset();
    }
    const auto& hub = game::handlers::GameHandle::getInstance();
    // Without crew data nothing is sent, though the question has already been closed.
    if (!hub || !hub->data() || !hub->data()->roleData)
        return;
    auto& crew = *hub->data()->roleData;
    // The full lists are stored before the request goes out, so they are in place by the time a
    // reply can arrive. The request itself carries only uids, and the engravings appear nowhere
    // but there.
    crew.rongheRoles = _data["roles"];
    crew.rongheEquips = _data["equips"];
    crew.rongheSkills = _data["skills"];
    crew.requestFuse(_data["targetId"].toInt32(), uid, uidsOf(_data["skills"]), uidsOf(_data["equips"]), uidsOf(_data["tabens"]));
}

// Joins every material into one sentence. A skill A of level 5 with count 2 and an item B with
// count 3 give "您确定消耗2个5级的A,3个B?" when isTaben is false.
std::string RonghePopWindow::warningText(const Value& data, bool isTaben)
{
    std::string text = "您确定消耗";
    auto orDefault = [](const Value& value, Value fallback) { return value.isNullish() ? fallback : value; };
    for (const char* list : { "rolesInfo", "skillsInfo", "equipsInfo" }) {
        const Value& infos = data[list];
        for (size_t i = 0; infos.isArray() && i < infos.length(); ++i) {
            const Value& info = infos[i];
            // A record lacking a field still gets its part of the sentence, with 0 for the count
            // or level and nothing for the name.
            if (info.isObject())
                text += Lang::substitute("{0}个{1}级的{2},",
                    { orDefault(info["count"], Value(0)), orDefault(info["level"], Value(0)), orDefault(info["name"], Value("")) });
        }
    }
    // The last item asks unless the engravings follow on the skill path; the last engraving
    // always asks.
    auto counted = [&](const char* list, bool lastAsks) {
        const Value& infos = data[list];
        size_t n = infos.isArray() ? infos.length() : 0;
        for (size_t i = 0; i < n; ++i) {
            const Value& info = infos[i];
            if (!info.isObject())
                continue;
            // The ending is attached to the name before the text is filled in. With isTaben true,
            // item B and one engraving C read "3个B,1个C?".
            std::string name = data::support::textOf(info["name"]) + (i + 1 == n && lastAsks ? "?" : ",");
            text += Lang::substitute("{0}个{1}", { orDefault(info["count"], Value(0)), Value(name) });
        }
    };
    counted("itemsInfo", !isTaben);
    counted("tabensInfo", true);
    return text;
}

// The weak reference alone is not enough: a question that has been disposed may still be held
// somewhere, and it must not block the next one.
bool RonghePopWindow::asking() const
{
    auto open = _warning.lock();
    return open && !open->isDisposed();
}

// One question at a time: while one is open, a further call is ignored together with its id.
void RonghePopWindow::showWarning(const std::string& chuanchengId, bool isTaben)
{
    if (asking())
        return;
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    // The question holds the window: the skill path asks without ever showing it.
    auto self = std::static_pointer_cast<RonghePopWindow>(selfRef());
    // The callback holds this window strongly while the window knows the question only weakly, so
    // the two do not keep each other alive. The id is captured by copy because the callback runs
    // after this method has returned.
    _warning = hub->addPopNoticeWindow2("提示", warningText(_data, isTaben), [self, chuanchengId] { self->confirm(chuanchengId); }, 0);
}

// Flattening waits for the pool's pictures, because a flattened cell keeps the look it had at that
// moment.
void RonghePopWindow::imgLoadOkHandler()
{
    for (auto& cell : _cells)
        cell->flatten();
}

void RonghePopWindow::dispose()
{
    // Once these lists are empty any index left in _selected fails the bounds tests, so select and
    // onRongHe can no longer act on an entry.
    _cells.clear();
    _frames.clear();
    _names.clear();
    VQPopupWindow::dispose();
}

}
