/*
 * Shows a crew member as a selectable row with grade, level, bounty and state. The parts come from
 * two tables: kRows is built once, when an atlas is first available, and kItem again for each
 * member. setData() drives both, then fills the texts and applies the member's preselection in a
 * later call. The state words and the refusal in maySelect() share the cannotPray() test, so the
 * word shown and the behaviour agree.
 */
#include "lumo/ui/components/listRender/SelectRoleListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/CrewRowLayout.h"
#include "lumo/ui/components/listRender/ItemRowParts.h"
#include "lumo/ui/components/listRender/PricedChoiceRows.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using layout::Row;
using lumo::common::Constants;


namespace {

// The state words, first rule that holds; a word drops the dot to the state line.
struct StateRule {
    // A plain function pointer keeps the table constexpr, so a rule cannot capture anything and
    // has to reach shared data through statics, as guarding() does.
    bool (*holds)(const data::rows::CrewRow& row);
    const char* word;
};
// An undefined flag means no restriction; only a flag that is present and false forbids the
// choice.
bool cannotPray(const data::rows::CrewRow& row) { return !row.enableXuYuan.isUndefined() && !row.enableXuYuan.toBoolean(); }
bool fighting(const data::rows::CrewRow& row) { return row.inTeam; }
// Without a data center or team data the member counts as not guarding.
bool guarding(const data::rows::CrewRow& row)
{
    auto& center = VQToolkitControl::center();
    return center && center->teamData && center->teamData->isInSubTeam(row.role_id);
}
// The order is the priority: a member who is both in the team and in the substitute team reads
// "已出战", and one who cannot be prayed to shows that word whatever else holds.
constexpr StateRule kStateRules[] = {
    { cannotPray, "无法祈祷" },
    { fighting, "已出战" },
    { guarding, "已入守护之阵" },
};

}

// Being nested gives the tables access to the row's protected and private handles.
struct SelectRoleListRender::Layout {
    static SelectRoleListRender& row(const Ctx& c) { return c.owner<SelectRoleListRender>(); }

    // The level icon comes from the shared icon atlas, which valueLabel() takes wrapped as a
    // runtime object, whereas the price below names its source by the text "ICON".
    static runtime::Ref<engine::display::DisplayObject> level(SelectRoleListRender&, const Ctx&)
    {
        return valueLabel("icon_level", runtime::Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
    }
    static runtime::Ref<engine::display::DisplayObject> price(SelectRoleListRender&, const Ctx&)
    {
        return valueLabel("gold", runtime::Value("ICON"));
    }

    // Each row placed by name must come after the one it names. Vertically everything under the
    // ground hangs on "name": the quality caption is 50 below its top and the bounty 100, while
    // level is at 0, state at 30 and the check at 70. Changing one offset moves all the rows
    // chained to it.
    static constexpr Row<SelectRoleListRender> kRows[] = {
        Rows<SelectRoleListRender>::backing(),
        Rows<SelectRoleListRender>::ground("diwen", true),
        // One line of the name's size is 45 units high; the quality caption starts 50 below.
        { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x442e13, .hAlign = "left", .vAlign = "top",
            .width = 250, .height = 45, .x = layout::rw(120), .y = 0, .bind = to<&SelectRoleListRender::_nameTxt> },
        // The grade badge stands 70 units after the caption's start, the bounty 100.
        { .name = "quality", .kind = Kind::Custom, .x = alignLeft("name"), .y = alignTop("name", 50),
            .bind = to<&SelectRoleListRender::_qualityLabel>, .make = [](SelectRoleListRender&, const Ctx& c) {
                return fittedCaption("品质：", 70, 40, c, 0x704711);
            } },
        { .name = "level", .kind = Kind::Custom, .x = leftFromRight(155, layout::owner),
            .y = alignTop("name"), .bind = to<&SelectRoleListRender::_levelLabel>, .make = level },
        { .name = "priceLabel", .kind = Kind::Custom, .x = alignLeft("quality"), .y = alignTop("quality", 50),
            .bind = to<&SelectRoleListRender::_priceLabel>, .make = [](SelectRoleListRender&, const Ctx& c) {
                return fittedCaption("悬赏金：", 100, 40, c, 0x442e13);
            } },
        { .name = "price", .kind = Kind::Custom, .x = alignLeft("priceLabel", 100),
            .y = alignTop("priceLabel", -3), .bind = to<&SelectRoleListRender::_priceTxt>,
            .make = price },
        { .name = "state", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x704711, .hAlign = "right", .width = 300,
            .height = 40, .x = 174, .y = alignTop("level", 30),
            .bind = to<&SelectRoleListRender::_stateTxt> },
        { .name = "check", .kind = Kind::Custom, .x = leftFromRight(95, layout::owner),
            .y = alignTop("state", 40), .bind = to<&SelectRoleListRender::_check>, .make = choiceCheck },
    };

    // The member's pieces, made again for every member: the head, and the grade badge 70 units
    // after the name's start, level with the quality caption.
    static constexpr Row<SelectRoleListRender> kItem[] = {
        { .name = "head", .kind = Kind::Custom, .y = layout::r(5), .touch = &SelectRoleListRender::touchEventHandle,
            .bind = to<&SelectRoleListRender::_cell>,
            .make = [](SelectRoleListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                // Dereferences _row without a test, as does the grade badge below, so kItem may be
                // built only while _row is set; setData() returns early otherwise.
                return runtime::make<RoleHeadCell>(r._row->role_id, r._row->poolid);
            } },
        itemrow::gradeRow<&SelectRoleListRender::_qualityIcon, SelectRoleListRender>(
            [](const Ctx& c) { return "icon_apt_" + data::support::textOf(row(c)._row->quality); },
            [](const Ctx& c) { return (row(c)._nameTxt ? row(c)._nameTxt->x() : 0) + 70 * c.rw; },
            [](const Ctx& c) { return row(c)._qualityLabel ? row(c)._qualityLabel->y() : 0; }),
    };
};

SelectRoleListRender::SelectRoleListRender() : PricedChoiceRow(true) {}

double SelectRoleListRender::height() { return 160 * Constants::uiScale(); }

void SelectRoleListRender::createUI()
{
    // Without an atlas nothing is marked as created, so a later setData() can try again. Once
    // built, the fixed parts stay for every following member, even if _atlas changes.
    if (uiCreated || !_atlas)
        return;
    uiCreated = true;
    layout::build(*this, Layout::kRows, { .atlas = _atlas });
    // The separator lies behind everything the row shows.
    if (_bg)
        setChildIndex(_bg.get(), 0);
    flatten();
}

std::string SelectRoleListRender::stateWord(const data::rows::CrewRow& row)
{
    // The first rule that holds wins; an empty word means the member has no special state.
    for (const auto& rule : kStateRules) {
        if (rule.holds(row))
            return rule.word;
    }
    return "";
}

void SelectRoleListRender::setData(const runtime::Value& value)
{
    _data = value;
    _row = value.as<data::rows::CrewRow>();
    // A member without its own atlas keeps the one the row already has, so _atlas is never
    // overwritten with null here.
    if (_row && _row->atlas.as<engine::textures::TextureAtlas>())
        _atlas = _row->atlas.as<engine::textures::TextureAtlas>();
    // Has to run before the item's pieces are built, because the grade badge takes its position
    // from _nameTxt and _qualityLabel.
    createUI();
    // With no member or no fixed parts the row stops here and keeps whatever it showed.
    if (!_row || !uiCreated)
        return;
    const data::rows::CrewRow& row = *_row;
    // The previous member's badge and head go first, since kItem binds the new ones to the same
    // handles.
    layout::drop(_qualityIcon);
    layout::drop(_cell);
    // No atlas option is needed: the badge uses the shared icon atlas and the head is created
    // directly.
    layout::build(*this, Layout::kItem);
    showTexts(data::support::textOf(row.name), row.price, row.level, stateWord(row));
    flatten();
    // The deferred call reads _row when it runs, so it acts on the member the row holds by then.
    callater([this] { initSelected(); });
}

void SelectRoleListRender::initSelected()
{
    // This only ever switches the selection on; a member not marked as selected leaves the row's
    // state alone.
    if (_row && _row->selected)
        setIsSelected(true);
}

bool SelectRoleListRender::maySelect()
{
    // The same test as the first state rule, so a row reading "无法祈祷" refuses selection with a
    // notice. A row without a member does not object.
    if (!_row || !cannotPray(*_row))
        return true;
    if (auto& hub = VQToolkitControl::hub())
        hub->addSystemNotice("不能对该船员祈祷哦~");
    return false;
}

// Null until the first member's head is built; the row keeps ownership of it.
engine::display::DisplayObject* SelectRoleListRender::icon() const { return _cell.get(); }

void SelectRoleListRender::openInfo()
{
    // The hook is called even without a member and then gets an empty value.
    if (PageHooks::showRoleInfo)
        PageHooks::showRoleInfo(_row ? runtime::Value(_row->content) : runtime::Value());
}

void SelectRoleListRender::onFinishGuide()
{
    // Selecting through the list keeps its one selection consistent with the row's check. A row
    // outside a list skips this, but the timer below still starts.
    if (auto* list = owner())
        list->setSelectedIndex(index());
    // The next guide step waits for a timeout of 200 after the selection instead of following at
    // once.
    bag().timeout([this] { nextGuide(); }, 200);
}

void SelectRoleListRender::nextGuide()
{
    if (PageHooks::roleSelectGuide)
        PageHooks::roleSelectGuide();
}

}
