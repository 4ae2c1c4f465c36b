/*
 * Builds the ranking popup from one reply: a scrolling list with a row for each ranked guild and,
 * below them, a block for the player's own guild. The window's configUI first builds its frame and
 * texts, then adds the rows through addMemberCell and the own block last, since the order of
 * adding is the order in the list. Rows and block are made by static create functions that
 * construct the object, build its layout table and then fill in the texts. The layout callbacks
 * read the object's data during the build, so that data is set in the constructors.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/banghui/BangMemberLing.h"
#include "lumo/net/data/banghui/BangWarInfo.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BangWarSimpleInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::family::chuangguan {

using net::data::banghui::BangWarInfo;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using RankCell = FamilyZhanKuangCell;
using OwnBlock = FamilyZhanKuangCell2;
using RankWindow = FamilyZhanKuangPopWindow;

// The same item id goes to every ranking row; the rows differ only in the count that prizeCount
// gives for their rank.
constexpr int32_t PRIZE_ITEM = 23010001;


// Makes an icon with a number beside it. The width is given in unscaled units: 100 at a UI scale
// of 1.5 makes a label 150 wide.
runtime::Ref<engine::display::DisplayObject> smallLabel(const char* icon, int32_t value, double width)
{
    auto label = runtime::make<components::VQIconLabel>(width * ::lumo::common::Constants::uiScale(),
        FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setText(std::to_string(value));
    return label;
}

// Gives the atlas name of a rank's digits, so rank 12 becomes "zk_12". The check for the image and
// its creation both use it and so cannot drift apart.
std::string digitsOf(int32_t rank) { return "zk_" + std::to_string(rank); }

}

// ---- a ranking row ----

const components::layout::Row<RankCell> RankCell::kLayout[] = {
    { .name = "bg", .region = "zk_cellbg", .x = 30, .y = 0, .bind = to<&RankCell::_cellBg> },
    { .name = "rank", .kind = Kind::Sprite, .x = alignLeft("bg", 60),
        .y = alignTop("bg", 50), .bind = to<&RankCell::_rank> },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0x43281C, .hAlign = "left", .width = 200, .height = 45,
        .x = centreX("bg"),
        .y = alignTop("bg", 20), .bind = to<&RankCell::_nameTf> },
    { .name = "info", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "left", .width = 200, .height = 45,
        .x = alignLeft("name"), .y = below("name"), .bind = to<&RankCell::_infoTf> },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("name"), .y = alignTop("name"),
        .bind = to<&RankCell::_levelIcon>,
        .make = [](RankCell& cell, const Ctx&) { return smallLabel("level", cell._info->level, 100); } },
    { .name = "ling", .kind = Kind::Custom, .x = rightOf("name"),
        .y = below("level", 20), .bind = to<&RankCell::_lingIcon>,
        .make = [](RankCell& cell, const Ctx&) { return smallLabel("ling", cell._info->ling, 100); } },
    { .name = "prize", .kind = Kind::Custom, .scale = [](const Ctx& c) { return 0.4 * c.u; },
        .x = rightOf("bg", -90), .y = 30, .bind = to<&RankCell::_itemicon>,
        .make = [](RankCell& cell, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Made without a count; create draws the number on it once the build is done.
            return runtime::make<qiandao::ItemIcon>(cell._itemId, cell._poolId);
        } },
};

// The badge: its background by the rank, its digits centred on it (none for a rank the atlas
// has no digits for).
const components::layout::Row<RankCell> RankCell::kRank[] = {
    { .name = "badge", .region = "zk_rankbg", .x = 0, .y = 0, .when = [](const Ctx& c) { return c.owner<RankCell>()._info->rank <= 3; },
        .bind = to<&RankCell::_numBg> },
    { .name = "badge", .region = "zk_rankbg1", .x = 0, .y = 0, .when = [](const Ctx& c) { return c.owner<RankCell>()._info->rank > 3; },
        .bind = to<&RankCell::_numBg> },
    { .name = "digits", .kind = Kind::Custom, .x = [](const Ctx& c) { return halved(c["badge"].x() + c["badge"].width() - c.it().width()); },
        .y = [](const Ctx& c) { return halved(c["badge"].y() + c["badge"].height() - c.it().height()); },
        .when = [](const Ctx& c) {
            const auto& cell = c.owner<RankCell>();
            // No atlas means no digits, and the badge row stands alone.
            if (!cell._atlas)
                return false;
            const std::string digits = digitsOf(cell._info->rank);
            // Only an exact match counts. For rank 1 a name such as "zk_10" must not pass, or the
            // row would go on to ask for a "zk_1" image that may not exist.
            for (const auto& name : cell._atlas->getNames(digits))
                if (name == digits)
                    return true;
            return false;
        },
        .bind = to<&RankCell::_num>,
        .make = [](RankCell& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Scaled here because the row's x and y callbacks centre the digits by their width and
            // height, which must already be the final ones.
            auto digits = components::layout::image(cell._atlas, digitsOf(cell._info->rank));
            if (digits)
                digits->setScale(c.u);
            return digits;
        } },
};

// Only stores its arguments, replacing null guild info with a default-made object that the layout
// callbacks can read. The children are added by create.
FamilyZhanKuangCell::FamilyZhanKuangCell(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t itemId,
    runtime::Ref<net::data::banghui::BangWarSimpleInfo> info, int32_t poolId)
    : _atlas(std::move(atlas))
    , _itemId(itemId)
    , _poolId(poolId)
    , _info(info ? std::move(info) : runtime::make<net::data::banghui::BangWarSimpleInfo>())
{
}

// Builds in two passes: kLayout makes the empty `rank` sprite, then kRank fills that sprite with
// the badge and digits. The second pass needs the handle bound by the first, so they cannot be
// swapped.
runtime::Ref<FamilyZhanKuangCell> FamilyZhanKuangCell::create(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t itemId,
    runtime::Ref<net::data::banghui::BangWarSimpleInfo> info, int32_t poolId)
{
    // The atlas is copied, as both builds below still use it. The info is moved away, so
    // everything after this line reads it through the cell.
    auto cell = runtime::make<FamilyZhanKuangCell>(atlas, itemId, std::move(info), poolId);
    components::layout::build(*cell, kLayout, { .atlas = atlas });
    if (cell->_rank)
        components::layout::build(*cell, kRank, { .atlas = atlas, .root = cell->_rank.get() });
    if (cell->_nameTf) {
        // Seven characters at the large size are wider than the 200-unit field: the line shrinks to fit.
        cell->_nameTf->setAutoScale(true);
        cell->_nameTf->setText(cutName(cell->_info->bangName.value_or(""), 7));
    }
    if (cell->_infoTf)
        cell->_infoTf->setText("闯过" + std::to_string(cell->_info->round) + "关");
    // The count is drawn even when it is 0, which is what a rank past the end of the prize table
    // gets.
    if (cell->_itemicon)
        cell->_itemicon->drawNumbg(prizeCount(cell->_info->rank));
    return cell;
}

int32_t FamilyZhanKuangCell::prizeCount(int32_t rank)
{
    const runtime::Value war = warRecord();
    if (!war.isObject())
        return 1;
    const runtime::Value& prizes = war["rankPrize"];
    // The rank is the index itself, without subtracting 1. With rankPrize = [0, 30, 20, 10], rank
    // 2 gives 20 and rank 3 gives 10, while rank 4 fails the length test and gives 0.
    if (!prizes.isArray() || rank < 0 || size_t(rank) >= prizes.length())
        return 0;
    return prizes[size_t(rank)].toInt32();
}

std::string FamilyZhanKuangCell::nameText() const { return _nameTf ? _nameTf->text() : ""; }

// ---- the own guild's block ----

namespace {

// Turns the number into the text that bonusLabel takes; the bonus rows and the member lines share
// it.
runtime::Ref<engine::display::DisplayObject> attrLabel(const char* icon, int32_t value) { return bonusLabel(icon, std::to_string(value)); }

}

// The four bonuses stand on one line in the order hp, gong, def, mp. `gong` and `def` are placed
// around the middle first, then `hp` to the left of `gong` and `mp` to the right of `def`, so
// moving an inner label moves its outer neighbour too. `members` hangs under `gong`.
const components::layout::Row<OwnBlock> OwnBlock::kLayout[] = {
    { .name = "stages", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left", .width = 400,
        .height = 35, .x = 0, .y = 0, .bind = to<&OwnBlock::_cgTf> },
    { .name = "best", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left", .width = 400,
        .height = 35, .x = 0, .y = below("stages"), .bind = to<&OwnBlock::_cgMaxTf> },
    { .name = "used", .kind = Kind::Text, .text = "联盟参战令使用情况：", .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE,
        .hAlign = "left", .width = 400, .height = 35, .x = 0, .y = below("best"),
        .bind = to<&OwnBlock::_cgLingUsedTf> },
    { .name = "gong", .kind = Kind::Custom, .x = leftOfShare(0.5, 1, 85),
        .y = below("used"), .bind = to<&OwnBlock::_gongLabel>,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("attack_white", b._info->atk); } },
    { .name = "def", .kind = Kind::Custom, .x = share(0.5, 1, -55),
        .y = below("used"), .bind = to<&OwnBlock::_defLabel>,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("define_white", b._info->def); } },
    { .name = "hp", .kind = Kind::Custom, .x = leftOf("gong", 30),
        .y = below("used"), .bind = to<&OwnBlock::_hpLabel>,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("hp_white", b._info->hp); } },
    { .name = "mp", .kind = Kind::Custom, .x = rightOf("def", 30),
        .y = below("used"), .bind = to<&OwnBlock::_mpLabel>,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("mp_white", b._info->mp); } },
    { .name = "members", .kind = Kind::Text, .text = "参与成员：", .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left",
        .width = 400, .height = 35, .x = 0, .y = below("gong", 8), .bind = to<&OwnBlock::_memberTf> },
};

// Null info becomes a default-made object, so the bonus callbacks and the history record can be
// read without a check.
FamilyZhanKuangCell2::FamilyZhanKuangCell2(runtime::Ref<BangWarInfo> info, int32_t round, int32_t type)
    : _info(info ? std::move(info) : runtime::make<BangWarInfo>())
    , _round(round)
    , _type(type)
{
}

// Builds the fixed rows, sets the two stage texts and then stacks one line for each joiner under
// the `members` heading.
runtime::Ref<FamilyZhanKuangCell2> FamilyZhanKuangCell2::create(runtime::Ref<BangWarInfo> info, int32_t round, int32_t type)
{
    auto block = runtime::make<FamilyZhanKuangCell2>(std::move(info), round, type);
    components::layout::build(*block, kLayout);
    // Type 1 means yesterday and any other value today: round 5 reads "联盟昨日闯过：5关" or "联盟今日闯过：5关".
    if (block->_cgTf)
        block->_cgTf->setText(type == 1 ? Lang::substitute("联盟昨日闯过：{0}关", { runtime::Value(round) })
                                        : "联盟今日闯过：" + std::to_string(round) + "关");
    if (block->_cgMaxTf)
        block->_cgMaxTf->setText(Lang::substitute("联盟历史最高记录：{0}关", { runtime::Value(block->_info->historyRound) }));
    // The heading is the anchor for the member lines, so without it none are added.
    if (!block->_memberTf)
        return block;
    const double u = ::lumo::common::Constants::uiScale();
    const double top = block->_memberTf->y() + block->_memberTf->height();
    for (const auto& member : block->_info->joiners) {
        if (!member)
            continue;
        auto line = block->getMemberInfo(*member);
        line->setX(70 * u);
        line->setY(top + double(block->_memberArr.size()) * line->height());
        block->addChild(line);
        block->_memberArr.push_back(line);
    }
    return block;
}

// One member line: name, level, "使用", tokens used.
const components::layout::Row<OwnBlock> OwnBlock::kMember[] = {
    { .name = "name", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left", .width = 200, .height = 35,
        .x = 0, .y = 0 },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("name"), .y = 0,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("level", b._lineMember->level); } },
    { .name = "used", .kind = Kind::Text, .text = "使用", .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left",
        .width = 50, .height = 35, .x = rightOf("level", 15), .y = 0 },
    { .name = "ling", .kind = Kind::Custom, .x = rightOf("used"), .y = 0,
        .make = [](OwnBlock& b, const Ctx&) { return attrLabel("ling", b._lineMember->ling); } },
};

// Builds one line into a sprite of its own, although the owner passed to the build is the whole
// block. The kMember callbacks receive only that owner, so the member reaches them through
// _lineMember.
runtime::Ref<engine::display::Sprite> FamilyZhanKuangCell2::getMemberInfo(const net::data::banghui::BangMemberLing& member)
{
    auto line = runtime::make<engine::display::Sprite>();
    _lineMember = &member;
    auto built = components::layout::build(*this, kMember, { .root = line.get() });
    // The pointer is borrowed from the caller's argument and means nothing once the line is built.
    _lineMember = nullptr;
    // The kMember rows bind no handles, since the table is built once for each member and a handle
    // could keep only one of the lines. The name field is therefore fetched from the build's
    // result by its row name.
    if (auto name = std::dynamic_pointer_cast<engine::text::TextField>(built["name"]))
        name->setText(cutName(member.name.value_or(""), 8));
    return line;
}

std::string FamilyZhanKuangCell2::stagesText() const { return _cgTf ? _cgTf->text() : ""; }

// ---- the pop-up ----

const components::layout::Row<RankWindow> RankWindow::kLayout[] = {
    { .name = "frame", .region = "zk_bg", .width = widthOf(owner, -40), .x = 20, .y = 100,
        .bind = to<&RankWindow::_cellBg> },
    { .name = "stages", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .width = 300, .height = 35, .x = 20,
        .y = 150, .bind = to<&RankWindow::_infoTf> },
    { .name = "rank", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "left", .width = 200,
        .height = 35, .x = fromRight(0), .y = alignTop("stages"),
        .bind = to<&RankWindow::_infoTf1> },
    { .name = "list", .kind = Kind::Custom, .width = widthOf("frame", -20),
        .height = heightOf("frame", -100), .x = alignLeft("frame", 10),
        .y = below("stages"), .bind = to<&RankWindow::_cellList>,
        .make = [](RankWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return verticalList(::lumo::common::VQUtil::uiscaleNum(2)); } },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = centredIn(owner),
        .y = topFromBottom(160, owner), .tap = &RankWindow::onTrigger, .bind = to<&RankWindow::_btnOk> },
};

// Null data becomes a default-made reply, so configUI needs no check for it.
FamilyZhanKuangPopWindow::FamilyZhanKuangPopWindow(int32_t type, runtime::Ref<net::data::banghui::BangWarRankList> data)
    : family::GuildPopup(ATLAS)
    , _type(type)
    , _zkdata(data ? std::move(data) : runtime::make<net::data::banghui::BangWarRankList>())
{
    _poolid = bag().pool();
}

void FamilyZhanKuangPopWindow::configUI()
{
    VQPopupWindow::configUI();
    // Has to come before the texts and rows below: _infoTf, _infoTf1 and _cellList are bound by
    // this build, and whatever is still empty is skipped.
    components::layout::build(*this, kLayout, { .atlas = popupAtlas() });
    const runtime::Value round(_zkdata->myround);
    // Type 1 selects yesterday's wording and any other value today's; the same test picks the line
    // below and the text in the own block.
    setTitle(_type == 1 ? "昨日战况" : "今日战况");
    if (_infoTf)
        _infoTf->setText(_type == 1 ? Lang::substitute("联盟昨日闯过：{0}关", { round }) : Lang::substitute("本联盟今日闯过{0}关", { round }));
    if (_infoTf1)
        _infoTf1->setText("排名：" + std::to_string(_zkdata->myrank));
    // Runs before the own block is added, which puts the block under the last guild row.
    addMemberCell();
    if (_cellList) {
        auto own = FamilyZhanKuangCell2::create(_zkdata->mybang, _zkdata->myround, _type);
        _cellList->addChild(own);
        _own = own;
    }
}

// Guilds without a rank or without a stage passed get no row; the rows keep the reply's order.
void FamilyZhanKuangPopWindow::addMemberCell()
{
    // Rows from an earlier call leave the list first, so filling again does not show them twice.
    // On the first call _cells is empty and nothing happens.
    for (auto& cell : _cells)
        cell->removeFromParent(true);
    _cells.clear();
    if (!_cellList)
        return;
    auto atlas = popupAtlas();
    for (const auto& info : _zkdata->top) {
        // Rank 0 is left out here, so the badge, which would give it the background of the first
        // three, is not built for it.
        if (!info || info->rank == 0 || info->round == 0)
            continue;
        auto cell = FamilyZhanKuangCell::create(atlas, PRIZE_ITEM, info, _poolid);
        _cellList->addChild(cell);
        _cells.push_back(cell);
    }
}

void FamilyZhanKuangPopWindow::onTrigger() { closeWindow(); }

}
