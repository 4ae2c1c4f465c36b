/*
 * Draws what crew rows have in common around the parts a subclass adds. The subclass calls
 * beginItem, which clears the last item's parts, writes its own texts only if that returned true,
 * and then calls endItem, which adds the head and grade mark and flattens the row. The kHead table
 * reads the item from _data, and its grade entry is placed from an element called "name", so a row
 * using it needs one. Taps on the head depend on _headTaps.
 */
#include "lumo/ui/components/listRender/CrewRowBase.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Rows.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using layout::Ctx;
using layout::Kind;
using layout::to;

// The rows shown are the soul list's typed rows and the crew bag lists' dynamic ones: the head's
// fields are read by name, which both forms answer.
struct CrewRowParts {
    static CrewRowBase& row(const Ctx& c) { return c.owner<CrewRowBase>(); }
    static bool graded(const Ctx& c)
    {
        // A quality of 3 shows icon_apt_3; 0 or 5 fails the range and the row gets no mark.
        int32_t quality = data::support::fieldOf(row(c).data(), "quality").toInt32();
        return quality >= 1 && quality <= 4;
    }
};

// The grade mark sits right of the name and below it, by the row's place.
const CrewRowBase::HeadRow CrewRowBase::kHead[] = {
    { .name = "head", .kind = Kind::Custom, .x = [](const Ctx& c) { return CrewRowParts::row(c)._place.headX * c.rw; },
        .y = [](const Ctx& c) { return CrewRowParts::row(c)._place.headY * c.r; },
        .touch = &CrewRowBase::onHeadTouch, .bind = to<&CrewRowBase::_cell>,
        .make = [](CrewRowBase& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto cell = runtime::make<RoleHeadCell>(
                data::support::fieldOf(r._data, "role_id").toInt32(), data::support::fieldOf(r._data, "poolid").toInt32());
            cell->setTouchable(r._headTaps);
            return cell;
        } },
    { .name = "grade", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["name"].x() + CrewRowParts::row(c)._place.gradeDx * c.rw; },
        .y = [](const Ctx& c) { return c["name"].y() + CrewRowParts::row(c)._place.gradeDy * c.u; }, .when = CrewRowParts::graded,
        .bind = to<&CrewRowBase::_qualityIcon>,
        .make = [](CrewRowBase& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return layout::image(
                GameUI::atlas_icon, "icon_apt_" + std::to_string(data::support::fieldOf(r._data, "quality").toInt32()));
        } },
};

double CrewRowBase::height()
{
    return 150 * lumo::common::Constants::uiScale();
}

void CrewRowBase::dispose()
{
    _head = {};
    SkillRowBase::dispose();
}

bool CrewRowBase::beginItem(const runtime::Value& data)
{
    if (data.strictEquals(_data))
        return false;
    _data = data;
    // The old head and mark leave the display list before _head is emptied, as the new Built no
    // longer knows them.
    for (const auto& [name, element] : _head.elements())
        element->removeFromParent(true);
    _head = {};
    dropItemParts();
    if (!buildFixed() || data.isNullish())
        return false;
    // From here the row stays unflattened until endItem, so a caller that got true must reach it.
    unflatten();
    return true;
}

void CrewRowBase::endItem(layout::Built own)
{
    // The caller's own parts were built as the argument, so the head and mark are laid out after
    // them.
    _head = layout::build(*this, kHead, itemOptions());
    keepItemParts(std::move(own));
    flatten();
}

void CrewRowBase::onHeadTouch(engine::events::TouchEvent& event)
{
    // The same flag sets the cell's touchability in kHead.
    if (_headTaps)
        touchEventHandle(event);
}

void CrewRowBase::stopListScrolling()
{
    if (auto* list = owner())
        list->stopScrolling();
}

void CrewRowBase::showMemberInfo()
{
    if (!_data.isObject())
        return;
    stopListScrolling();
    if (PageHooks::showRoleInfo)
        PageHooks::showRoleInfo(_data["content"]);
    // Stopped again after the hook returns, so that scrolling begun during the call does not carry
    // on.
    stopListScrolling();
}

std::string CrewRowBase::field(const char* key) const
{
    return data::support::textOf(data::support::fieldOf(_data, key));
}

}
