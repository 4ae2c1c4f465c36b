/*
 * Builds the screen from layout tables in two stages: the fixed frame first, then the list once
 * the shell data is stored. If the data is there already the list follows at once, otherwise a
 * request goes out and its answer reaches onPanel. Each row draws its record from one of two
 * tables, chosen by the record's uid. A tap on a shell row moves only the list's selected index,
 * which touchEventHandle reads on OK. The member and the slot come from shared state set
 * beforehand, selectRolePos in the role data and pos in the manager.
 */
#include "lumo/ui/displays/rendao/RenDaoSelectPage.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/ListBelow.h"
#include "lumo/ui/displays/bag/RowText.h"
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

// Page ids for swapPage: OK leads to the first, the practice button to the second.
constexpr const char* SELECT_BACK_PAGE = "02";
constexpr const char* SELECT_PRACTICE_PAGE = "0503";
constexpr const char* SELECT_LOG = "RenDaoSelectPage";
// Row sizes in layout units, before the UI scale: at a scale of 2 a row is 330 high.
constexpr double ROW_HEIGHT = 165;
constexpr double ROW_WIDTH = 474;


}

// Kept apart from kLayout because showList builds it anew on each call, while the frame is built
// once. The list is placed by _line, so kLayout has to be built first.
const RenDaoSelectPage::Row RenDaoSelectPage::kList[] = {
    bag::listBelow<RenDaoSelectPage, &RenDaoSelectPage::_line, 0>({ .name = "list", .kind = Kind::Custom,
        .bind = to<&RenDaoSelectPage::_list>, .make = [](RenDaoSelectPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQList>();
        } }),
};

const RenDaoSelectPage::Row RenDaoSelectPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](RenDaoSelectPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_changerendao");
        } },
    { .name = "ornament", .region = "top_huawen", .x = centred, .y = r(235) },
    components::choice::Rows<RenDaoSelectPage>::ok<&RenDaoSelectPage::touchEventHandle, &RenDaoSelectPage::_okBtn>(),
    { .name = "line", .region = "tiaowen", .x = centred,
        .y = below("ornament", px(5)), .bind = to<&RenDaoSelectPage::_line> },
};

RenDaoSelectPage::RenDaoSelectPage() : UIWindow(-1)
{
    _poolid = bag().pool(runtime::listener(this, &RenDaoSelectPage::okFun));
    forward(ClientDataType::OPEN_RENDAO_PAGE, &RenDaoSelectPage::onPanel);
}

void RenDaoSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoSelectPage::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout, options);
    // Stored data is shown at once. Without it the page stays a bare frame until the reply to this
    // request arrives through onPanel.
    if (!storedValue(ClientDataType::OPEN_RENDAO_PAGE).isNullish())
        showList();
    else
        support::send([](net::client::VQClient& client) { client.modSpirit()->requestOpenPanel(); });
}

void RenDaoSelectPage::onPanel(const Value&) { showList(); }

void RenDaoSelectPage::showList()
{
    // The old list goes first, so a repeated call replaces it rather than stacking a second one.
    // When the separator line or the manager is missing, the page is left without a list.
    components::layout::drop(_list);
    auto* shells = RenDaoManager::current();
    if (!_line || !shells)
        return;
    components::layout::build(*this, kList);
    auto list = _list.ref();
    if (!list)
        return;
    components::choice::column(*list, 0);
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<RenDaoSelectListRender>());
    list->setDataProvider(shells->getOwenRenDaoItems(_poolid, getAtlas(ATLAS)));
}

void RenDaoSelectPage::touchEventHandle()
{
    // The team view flag is cleared whether or not a row is selected, ahead of the page change at
    // the end.
    const auto& data = center();
    if (data && data->teamData)
        data->teamData->curTeamView = false;
    auto* shells = RenDaoManager::current();
    // -1 stands for no list or no selected row. The index is also checked against the row count
    // before it is used, so an index beyond the current rows sends nothing.
    const int32_t index = _list ? _list->selectedIndex() : -1;
    auto rows = _list ? _list->dataProvider() : nullptr;
    if (index >= 0 && rows && index < rows->length() && shells && data && data->roleData) {
        auto record = rows->getItemAt(index).as<RenDaoItem>();
        const int32_t member = data->roleData->selectRolePos;
        const int32_t slot = shells->pos;
        // Without a member or a slot there is nothing to fill.
        if (!record || member < 0 || slot < 0) {
            support::logSkipped(SELECT_LOG, "no crew member or shell slot to fill; nothing sent");
        } else {
            // The lambda holds its own copy of the uid, so it doesn't depend on the record staying
            // in the list.
            const std::string uid = record->uid;
            support::send([member, slot, uid](net::client::VQClient& client) {
                client.modTeam()->requestChangeSpirit(member, slot, uid);
            });
        }
    }
    // Reached on every path, so an OK without a selection simply closes the page.
    if (auto hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage(SELECT_BACK_PAGE);
}

struct SelectRowParts {
    static RenDaoSelectListRender& row(const Ctx& c) { return c.owner<RenDaoSelectListRender>(); }
    // Dereferences the record unchecked. That holds because setData stores _record before it
    // builds a table, and these helpers serve only those tables.
    static const RenDaoItem& item(const Ctx& c) { return *row(c)._record; }
    // A spiritType of 0 means a single bonus, so the second bonus label is left out.
    static bool two(const Ctx& c) { return item(c).spiritType != 0; }
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> bonus(RenDaoSelectListRender& r, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(200 * c.u, FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
        label->setIcon(attributeIcon(*r._record, I), Value("ICON"));
        label->setText(bonusText(*r._record, I, r._record->level, true));
        return label;
    }
};

const RenDaoSelectListRender::Row RenDaoSelectListRender::kLayout[] = {
    { .name = "cell", .kind = Kind::Custom, .x = 0, .y = 15,
        .make = [](RenDaoSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto& it = *r._record;
            auto cell = runtime::make<RenDaoCell>(it.itemid, it.poolid, true, true);
            cell->setFengYin(false);
            // The level is stored as the cell's count but the count stays hidden; the row shows
            // the level in its own label instead.
            cell->setCount(it.level);
            cell->setShowCount(false);
            return cell;
        } },
    { .name = "name", .kind = Kind::Custom, .x = 120, .y = 0,
        .make = [](RenDaoSelectListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return bag::rowText(200 * c.u, 45 * c.u, r._record->name, FontSize::H2(), 0x442E13);
        } },
    { .name = "quality", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("name", 40),
        .make = [](RenDaoSelectListRender&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return bag::rowText(110 * c.u, 45 * c.u, "品质：", FontSize::NORMAL(), 0x704711);
        } },
    { .name = "grade", .kind = Kind::Custom, .scale = 1, .x = alignLeft("quality", 90),
        .y = alignTop("quality", 5),
        .make = [](RenDaoSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The grade code is part of the image name: an apt of 2 loads "icon_apt_2".
            return components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(r._record->apt));
        } },
    { .name = "att", .kind = Kind::Custom, .x = alignLeft("quality"),
        .y = alignTop("quality", 40), .bind = to<&RenDaoSelectListRender::_att>,
        .make = SelectRowParts::bonus<0> },
    { .name = "att2", .kind = Kind::Custom, .x = alignLeft("att"),
        .y = alignTop("att", 35), .when = SelectRowParts::two,
        .bind = to<&RenDaoSelectListRender::_att2>, .make = SelectRowParts::bonus<1> },
    { .name = "level", .kind = Kind::Custom, .x = leftFromRight(85, components::layout::owner),
        .y = alignTop("name"),
        .make = [](RenDaoSelectListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), 0x442E13, "Verdana");
            label->setIcon("level", Value("ICON"));
            label->setText(std::to_string(r._record->level));
            return label;
        } },
    { .name = "wearer", .kind = Kind::Custom, .x = rightOf("name", -60),
        .y = alignTop("level", 30), .bind = to<&RenDaoSelectListRender::_stateTxt>,
        .make = [](RenDaoSelectListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // An unworn shell still gets this field, with empty text, because the "check" row
            // takes its vertical position from "wearer".
            const auto& who = r._record->zhuangbeizhe;
            return bag::rowText(200 * c.u, 45 * c.u, who.empty() ? std::string() : "装备于" + who, FontSize::NORMAL(), 0x704711);
        } },
    { .name = "line", .region = "tiaowen", .x = 0, .y = endAt(ROW_HEIGHT),
        .bind = to<&RenDaoSelectListRender::_bg> },
    { .name = "check", .kind = Kind::Custom, .x = alignLeft("level", -10),
        .y = alignTop("wearer", 40), .bind = to<&RenDaoSelectListRender::_check>,
        .make = [](RenDaoSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::PointRadioBox>(r._record->atlas);
        } },
};

// Used instead of kLayout for the placeholder record. The button has no tap handler of its own;
// onTouch finds out whether a tap landed on it.
const RenDaoSelectListRender::Row RenDaoSelectListRender::kPractice[] = {
    { .name = "practice", .kind = Kind::Button, .region = "xiuxi_rendao_click", .down = "xiuxi_rendao_clicked", .width = 480, .x = 0,
        .y = 0, .bind = to<&RenDaoSelectListRender::_xiuXiBtn>, .noTap = true },
};

RenDaoSelectListRender::RenDaoSelectListRender() : VQListRender(true) {}

// The separator line gives the width once it is built. Until then, and for a practice row, which
// has no line, the scaled constant stands in: 474 at a scale of 2 gives 948.
double RenDaoSelectListRender::width() { return _bg ? _bg->width() : ROW_WIDTH * Constants::uiScale(); }

double RenDaoSelectListRender::height() { return ROW_HEIGHT * Constants::uiScale(); }

void RenDaoSelectListRender::setData(const Value& value)
{
    // A value that is no shell record leaves the row as it was, and so does the record already
    // shown. Fields changed inside the same record object therefore don't redraw the row.
    auto record = value.as<RenDaoItem>();
    if (!record || record == _record)
        return;
    // The children belong to the previous record and are disposed before the new ones are built.
    // The selected flag falls back with them, since a new dot starts unselected and setIsSelected
    // skips values that equal the flag.
    removeChildren(0, -1, true);
    _isSelected = false;
    _data = value;
    _record = record;
    components::layout::Options options;
    options.atlas = record->atlas;
    // The placeholder travels through the list as an ordinary record and is told apart by its uid
    // alone.
    if (record->uid == PRACTICE_PLACEHOLDER)
        components::layout::build(*this, kPractice, options);
    else
        components::layout::build(*this, kLayout, options);
}

void RenDaoSelectListRender::setIsSelected(bool value)
{
    if (value == _isSelected)
        return;
    // The flag is kept even where there is no dot to update, as on a practice row.
    _isSelected = value;
    if (_check)
        _check->setSelected(value);
}

void RenDaoSelectListRender::onTouch(engine::events::TouchEvent& event)
{
    if (_xiuXiBtn) {
        // The event's target may be a part inside the button, such as its skin, so descendants
        // count as the button too.
        auto* target = dynamic_cast<engine::display::DisplayObject*>(event.target());
        if (target && (target == _xiuXiBtn.get() || _xiuXiBtn->contains(target))) {
            // The tab is set before the swap, so the new page finds it when it opens.
            if (auto* shells = RenDaoManager::current())
                shells->tabSelect = 0;
            if (auto hub = game::handlers::GameHandle::getInstance())
                hub->ui()->swapPage(SELECT_PRACTICE_PAGE);
        }
        // A practice row ends here even when the tap missed the button, so it can't become the
        // selected row and OK can't send its uid.
        return;
    }
    auto* list = owner();
    if (!list)
        return;
    // With row 3 selected, a tap on row 3 gives -1 and clears the selection, while a tap on row 5
    // moves it to 5.
    list->setSelectedIndex(list->selectedIndex() == index() ? -1 : index());
}

void RenDaoSelectListRender::dispose()
{
    // The children and the record are released before the base class tears down the row itself.
    removeChildren(0, -1, true);
    _record = nullptr;
    VQListRender::dispose();
}

}
