/*
 * Shows the guild's chests as a cell in a scroll list and routes the distribution. The page
 * registers its data handlers in the constructor, builds its rows in `initUI` and then asks for
 * the prize list; the answer replaces the cell. A tap in the cell stores the chest count in the
 * family data and opens the member picker through the page, at once if a member list is held,
 * otherwise when the requested list arrives. The record button likewise only sends a request, and
 * the handler for its answer opens the record window.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeItemBlock.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::family::chuangguan {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using SpoilsCell = FamilyZhanLiPinCell;
using SpoilsPage = FamilyZhanLiPinPage;

// False while there is no family data, so a cell created that early hides its distribute button.
bool leads()
{
    auto* family = familyData();
    return family && family->myRank == family->MEMBER_POST_ZUZHANG;
}

// Gives the empty string for an item without a table row and for one whose description isn't a
// string.
std::string itemDesc(int32_t itemid)
{
    const runtime::Value row = ::lumo::common::dat::DatTool::getItemObj(itemid);
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the function returns.
    const runtime::Value& desc = row.isObject() ? row["info"]["desc"] : runtime::Value();
    return desc.isString() ? desc.asString() : "";
}

}

// ---- the cell ----

const components::layout::Row<SpoilsCell> SpoilsCell::kLayout[] = {
    { .name = "title", .kind = Kind::Custom, .x = wholeCentred, .y = 0, .bind = to<&SpoilsCell::_titleImg>,
        .make = [](SpoilsCell& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The region name comes from the cell's title: the page passes "1", which picks
            // "celltitle_1".
            auto title = components::layout::image(cell._atlas, "celltitle_" + cell._title);
            // A custom row makes its own object, so the scale is applied here; without a picture
            // the row returns null.
            if (title)
                title->setScale(c.u);
            return title;
        } },
    { .name = "bg", .region = "cellbg", .x = centred,
        .y = below("title"), .bind = to<&SpoilsCell::_cellBg> },
    { .name = "icon", .kind = Kind::Custom, .x = alignLeft("bg", 50),
        .y = alignTop("bg", 50), .bind = to<&SpoilsCell::_itemIcon>,
        .make = [](SpoilsCell& cell, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Uses the pool id that the page read from its bag and passed on through the cell.
            return runtime::make<qiandao::ItemIcon>(cell._itemid, cell._poolid);
        } },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x000000, .hAlign = "left", .width = 300, .height = 45,
        .x = alignLeft("icon", 120), .y = alignTop("icon"),
        .bind = to<&SpoilsCell::_itemName> },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = 350, .height = 100, .x = alignLeft("name"), .y = below("name"),
        .bind = to<&SpoilsCell::_itemDesc> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .width = 300,
        .height = 45, .x = alignLeft("desc"),
        .y = alignBottom("bg", -30), .bind = to<&SpoilsCell::_itemCount> },
    { .name = "fenpei", .kind = Kind::Button, .region = "btn_fenpei_click", .down = "btn_fenpei_clicked",
        .x = alignRight("bg", -30),
        .y = alignBottom("bg", -30), .tap = &SpoilsCell::onlistener,
        .bind = to<&SpoilsCell::_fenpeiBtn> },
};

// Only stores the values; the children don't exist until `create` has built the layout.
FamilyZhanLiPinCell::FamilyZhanLiPinCell(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string title, int32_t itemid,
    int32_t count, int32_t poolid)
    : _atlas(std::move(atlas))
    , _title(std::move(title))
    , _itemid(itemid)
    , _count(count)
    , _poolid(poolid)
{
}

// The way to get a usable cell: it constructs the object, builds the rows that fill the handles,
// then writes the texts. The texts have to come last, because the handles are empty before the
// build.
runtime::Ref<FamilyZhanLiPinCell> FamilyZhanLiPinCell::create(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string title,
    int32_t itemid, int32_t count, int32_t poolid)
{
    // The atlas is passed as a copy because the build below needs it again, while the title is
    // used only once and can be moved.
    auto cell = runtime::make<FamilyZhanLiPinCell>(atlas, std::move(title), itemid, count, poolid);
    components::layout::build(*cell, kLayout, { .atlas = atlas });
    if (cell->_itemName)
        cell->_itemName->setText(ChallengeItemBlock::itemName(itemid));
    if (cell->_itemDesc)
        cell->_itemDesc->setText(itemDesc(itemid));
    // A count of 5 reads "数量：5".
    if (cell->_itemCount)
        cell->_itemCount->setText(Lang::substitute("数量：{0}", { runtime::Value(count) }));
    // Decided once, when the cell is made: a change of rank shows up only after a new prize list
    // has created a new cell.
    if (cell->_fenpeiBtn)
        cell->_fenpeiBtn->setVisible(leads());
    return cell;
}

// The last member list the client holds opens the picker at once; without one it is asked for.
void FamilyZhanLiPinCell::onlistener()
{
    // The count is stored before the member list is looked up, so it is in place whether the
    // picker opens now or only after the request is answered.
    auto* family = familyData();
    if (family)
        family->baoxiangNum = _count;
    const auto& hub = components::VQToolkitControl::hub();
    const auto& data = components::VQToolkitControl::center();
    // A missing data center is treated like a missing list, and both lead to the request.
    auto members = data ? data->getDataByType(ClientDataType::FAMILY_MEMBER) : nullptr;
    if (!members) {
        // Nothing opens on this path. The page listens for FAMILY_MEMBER and shows the picker when
        // the list comes in.
        if (auto* guild = banghui())
            guild->requestBanghuiMembers();
        return;
    }
    // The cell keeps no pointer to its page and looks it up on the stage; if the page isn't found
    // there, the tap opens nothing.
    if (auto page = hub ? hub->getUiFromStage<FamilyZhanLiPinPage>() : nullptr)
        page->showMembers(members);
}

// The text getters read back what the field shows and give the empty string when the row wasn't
// built.
std::string FamilyZhanLiPinCell::nameText() const { return _itemName ? _itemName->text() : ""; }
std::string FamilyZhanLiPinCell::descText() const { return _itemDesc ? _itemDesc->text() : ""; }
std::string FamilyZhanLiPinCell::countText() const { return _itemCount ? _itemCount->text() : ""; }

// ---- the page ----

const components::layout::Row<SpoilsPage> SpoilsPage::kLayout[] = {
    { .name = "bg", .region = "pagebg", .width = fill, .height = fillPage(130),
        .x = 0, .y = 60, .bind = to<&SpoilsPage::_pagebg> },
    { .name = "tile", .region = "title_info_bg", .x = 0, .y = 40, .bind = to<&SpoilsPage::_familyTileImg> },
    { .name = "cellbg", .region = "celllistbg", .height = [](const Ctx& c) { return c.it().height() + 60 * c.u; }, .x = wholeCentred,
        .y = alignTop("bg", 170), .bind = to<&SpoilsPage::_cellbg> },
    { .name = "title", .region = "title", .x = wholeCentred, .y = alignTop("cellbg", 30),
        .bind = to<&SpoilsPage::_pageTitle> },
    { .name = "desc", .kind = Kind::Text, .text = "联盟四处征战所获战利品，由盟主分配", .size = FontSize::NORMAL, .color = 0xFFD700,
        .width = 500, .height = 45, .x = wholeCentred, .y = below("title", -10),
        .bind = to<&SpoilsPage::_pageDesc> },
    { .name = "list", .kind = Kind::Custom, .width = widthOf("cellbg"),
        .height = heightOf("cellbg"), .x = alignLeft("cellbg"),
        .y = below("desc"), .bind = to<&SpoilsPage::_cellList>,
        .make = [](SpoilsPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return verticalList(2); } },
    { .name = "record", .kind = Kind::Button, .region = "btn_upSkin1", .down = "btn_upSkin2", .x = wholeCentred,
        .y = below("list", -300), .tap = &SpoilsPage::onTriggeredListener,
        .bind = to<&SpoilsPage::_fenPeiBtn> },
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(20), .y = alignTop("bg", 100),
        .tap = &SpoilsPage::onclick, .bind = to<&SpoilsPage::_backBtn> },
};

// The handlers are registered here, ahead of the request in `initUI`, so its answer already finds
// them. The pool id is read here as well, since each cell made later is given it.
FamilyZhanLiPinPage::FamilyZhanLiPinPage() : family::GuildPage(-1, ATLAS)
{
    on(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, &SpoilsPage::onPrizes);
    on(ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU, &SpoilsPage::onRecord);
    on(ClientDataType::FAMILY_MEMBER, &SpoilsPage::showMembers);
    _poolid = bag().pool();
}

void FamilyZhanLiPinPage::initUI()
{
    // The rows are built before the prize list is requested: `onPrizes` drops the answer's cell
    // when `_cellList` isn't there yet.
    buildOnAtlas(kLayout);
    ask(&net::client::handlers::BanghuiProcessor::requestBangPrizeList);
}

// Takes each cell out of the list before the vector lets go of its reference, so the display list
// and `_cells` end up empty together.
void FamilyZhanLiPinPage::clearCells()
{
    while (!_cells.empty()) {
        _cells.back()->removeFromParent(true);
        _cells.pop_back();
    }
}

// A null answer leaves the present cell as it is, whereas an answer with a count of zero or less
// empties the list.
void FamilyZhanLiPinPage::onPrizes(const runtime::Ref<net::data::banghui::BangPrizes>& prizes)
{
    if (!prizes)
        return;
    // Runs before the count is tested, so that the old cell also goes when no chests are left.
    clearCells();
    if (prizes->warPrizeCount <= 0 || !_cellList)
        return;
    // The number of chests doesn't change the number of cells: 7 chests give one cell that reads
    // "数量：7".
    auto cell = FamilyZhanLiPinCell::create(pageAtlas(), "1", CHEST_ITEM, prizes->warPrizeCount, _poolid);
    _cellList->addChild(cell);
    // Kept here as well as in the list, because `clearCells` works from this vector.
    _cells.push_back(cell);
}

// Runs when the distribution record arrives, normally after the record button asked for it; a null
// record opens no window.
void FamilyZhanLiPinPage::onRecord(const runtime::Ref<net::data::banghui::BangEvents>& events)
{
    if (events)
        common::VQPopUpManager::addPopUp(runtime::make<FamilyZhanLiPinJILuPopWindow>(events), true);
}

// Reached in two ways, from a cell that found a held list and from the FAMILY_MEMBER handler. Any
// FAMILY_MEMBER data that reaches the page therefore opens the picker, whether or not a cell asked
// for it.
void FamilyZhanLiPinPage::showMembers(const runtime::Ref<net::data::banghui::BanghuiMemberList>& members)
{
    if (members)
        common::VQPopUpManager::addPopUp(runtime::make<FamilySelectMemberPopWindow>(members), true);
}

// Only sends the request; the window is opened by `onRecord`. Without a guild processor the tap
// does nothing.
void FamilyZhanLiPinPage::onTriggeredListener()
{
    if (auto* guild = banghui())
        guild->requestPrizeDistributeList();
}

void FamilyZhanLiPinPage::onclick() { openPage("0506"); }

}
