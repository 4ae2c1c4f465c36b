/*
 * Draws one page of a list as a formation card: a frame with a chain of gems and four attribute
 * totals, and head cells in two columns beside it. initUI() builds the card once and then the
 * cells; updateView() takes a new formation, rebuilds the cells and rewrites the totals, while
 * frame and gems stay. _iconVec holds the gems by position and _cellVec the cells, and onTouch()
 * finds what was touched by comparing the event's target with them. Only the player's own card
 * listens for touches; another player's is drawn smaller.
 */
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/subTeam/AddAttsIcon.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "lumo/ui/displays/subTeam/SubTeamPopWindow.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::displays::subTeam {

using components::RoleHeadCell;
using components::VQIconLabel;
using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using net::data::player::FormationData;
using runtime::ecma::toInt32;

namespace {

// The page opened when an unlocked cell without a role is touched.
constexpr const char* kSelectRolePage = "0203";
// Indexed by position, lowest gem first, so it runs against kChain: entry 0 belongs to "mp", the
// last gem of the chain, and entry 7 to "atk2", the first.
constexpr const char* kAttrCaptions[] = { "气力", "血量", "防御", "攻击", "气力", "血量", "防御", "攻击" };

// The gem chain from the top gem down: each gem placed from the one before it (w, h its own
// size; the first from the heading picture). Positions run the other way: position 1 is the
// lowest gem.
struct ChainStep {
    const char* type;
    // The x is the previous gem's x, plus this share of the previous width, plus byWidth of the
    // gem's own width.
    double byPrevWidth;
    double byWidth;
    // Added to the previous gem's lower edge as a share of the gem's own height, so a negative
    // value makes the two overlap.
    double byHeight;
};
// For example "def2": with the previous gem at x 100, y 50, sized 80 by 60, and its own height 60,
// it lands at x 100 + 0.55 * 80 = 144 and y 50 + 60 - 0.9 * 60 = 56. Moving one gem moves all
// those after it.
constexpr ChainStep kChain[] = {
    { "atk2", 0.5, -0.45, 0 },
    { "def2", 0.55, 0, -0.9 },
    { "hp2", 0, -0.6, -0.75 },
    { "mp2", 1, -0.5, -0.7 },
    { "atk", 0, -0.75, -0.7 },
    { "def", 0, -0.6, -0.6 },
    { "hp", 0.5, 0, -0.9 },
    { "mp", 0.8, 0, -0.9 },
};

// The head cells of the two columns, for the own card and for another player's.
struct CellGrid {
    // In layout units from the card's left edge; a negative value puts the left column outside the
    // card.
    double leftX;
    // A factor on the frame's width, not a distance in units: it places the right column at the
    // frame's far edge.
    double rightByBg;
    double rowStep;
    double labelInset;
    double labelY;
};
constexpr CellGrid kOwnGrid { -108, 1, 170, 110, 115 };
// Mostly kOwnGrid times the 0.8 that another player's card is scaled by: 170 gives 136, 110 gives
// 88 and 115 gives 92. If that scale changes, these numbers have to follow.
constexpr CellGrid kOtherGrid { -90, 0.8, 136, 88, 92 };

int32_t attrOf(const runtime::Value& attr, const char* name)
{
    // The attributes may be a typed RoleAttr or a plain object with the same field names. Anything
    // else, such as the empty value used when there is no formation, reads as 0.
    if (auto record = attr.as<net::data::player::RoleAttr>()) {
        const std::string n = name;
        // A name other than hp, atk or def falls through to mp.
        return n == "hp" ? record->hp : n == "atk" ? record->atk : n == "def" ? record->def : record->mp;
    }
    return attr.isObject() ? attr[name].toInt32() : 0;
}

}

struct SubTeamCellRender::Layout {
    static int32_t captionSize() { return FontSize::getFontSizeFromPC(3); }
    static SubTeamCellRender& card(const Ctx& c) { return c.owner<SubTeamCellRender>(); }
    // A picture of the crew page's atlas, at the UI scale.
    static runtime::Ref<engine::display::DisplayObject> teamPicture(SubTeamCellRender& s, const char* region, bool touchable)
    {
        auto image = components::layout::image(s._teamAtlas, region, touchable);
        if (image)
            image->setScale(Constants::uiScale());
        return image;
    }
    static runtime::Ref<engine::display::DisplayObject> label(SubTeamCellRender& cell, const char* icon, const char* field)
    {
        // Shows the formation held while the card is being built; later values are written by
        // writeTotals().
        return cell.getVQIconLabel(icon, std::to_string(attrOf(cell._subTeamData ? cell._subTeamData->attr : runtime::Value(), field)));
    }

    static constexpr Row<SubTeamCellRender> kSprite[] = {
        { .name = "bg", .kind = Kind::Custom, .make = [](SubTeamCellRender& s, const Ctx&) { return teamPicture(s, "qe_ui_team_bg", false); } },
        { .name = "bg1", .region = "bg1",
            .x = centreX("bg", rw(-5)),
            .y = alignTop("bg", 34) },
        { .name = "attBg", .kind = Kind::Custom, .x = wholeCentreX("bg"),
            .y = alignBottom("bg", -14),
            .bind = to<&SubTeamCellRender::_attBg>, .make = [](SubTeamCellRender& s, const Ctx&) {
                // Touchable, unlike the frame, because on the own card a touch on this panel opens
                // a window.
                auto panel = teamPicture(s, "qe_ui_team_attbg", true);
                // Only the height shrinks, on top of the UI scale that teamPicture() has already
                // set. The rows of kPanel are placed from the panel as it stands after this.
                if (panel)
                    panel->setScaleY(panel->scaleY() * 0.8);
                return panel;
            } },
        { .name = "duiyuan", .region = "duiyuan", .x = wholeCentreX("bg"),
            .y = alignTop("bg", 35) },
        { .name = "caption", .kind = Kind::Text, .text = "总有一天会出现能守护你的同伴", .size = captionSize,
            .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center", .width = 450, .height = 60,
            .x = wholeCentreX("bg"),
            .y = below("duiyuan", -25) },
    };
    static constexpr Row<SubTeamCellRender> kPanel[] = {
        { .name = "chuzhan", .region = "chuzhan", .x = alignLeft("attBg", 30),
            .y = centreY("attBg") },
        { .name = "xue", .kind = Kind::Custom, .x = rightOf("chuzhan", 20),
            .y = alignTop("attBg", 30), .bind = to<&SubTeamCellRender::_xueLabel>,
            .make = [](SubTeamCellRender& s, const Ctx&) { return label(s, "hp+", "hp"); } },
        { .name = "gong", .kind = Kind::Custom, .x = alignLeft("xue", 110),
            .y = alignTop("xue"), .bind = to<&SubTeamCellRender::_gongLabel>,
            .make = [](SubTeamCellRender& s, const Ctx&) { return label(s, "attack+", "atk"); } },
        { .name = "fang", .kind = Kind::Custom, .x = alignLeft("xue"),
            .y = below("xue", 30), .bind = to<&SubTeamCellRender::_fangLabel>,
            .make = [](SubTeamCellRender& s, const Ctx&) { return label(s, "define+", "def"); } },
        { .name = "cha", .kind = Kind::Custom, .x = alignLeft("gong"),
            .y = alignTop("fang"), .bind = to<&SubTeamCellRender::_chaLabel>,
            .make = [](SubTeamCellRender& s, const Ctx&) { return label(s, "mp+", "mp"); } },
    };

    // The gem chain from the top gem down, each from the one before it; position i is gem
    // POSITIONS - 1 - i.
    static constexpr const char* kGemNames[] = { "gem0", "gem1", "gem2", "gem3", "gem4", "gem5", "gem6", "gem7" };
    template <int I>
    static constexpr Row<SubTeamCellRender> gemRow()
    {
        return { .name = kGemNames[I], .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                // Gem 0 hangs from the heading "duiyuan". The inner condition keeps the index from
                // becoming -1 in that case, where the name is not used but the expression is still
                // compiled.
                auto& prev = c[I == 0 ? "duiyuan" : kGemNames[I == 0 ? 0 : I - 1]];
                return prev.x() + kChain[I].byPrevWidth * prev.width() + kChain[I].byWidth * c.it().width();
            },
            .y = [](const Ctx& c) {
                auto& prev = c[I == 0 ? "duiyuan" : kGemNames[I == 0 ? 0 : I - 1]];
                // The first gem stands 15 units below the heading; the others use their byHeight
                // share.
                return prev.y() + prev.height() + (I == 0 ? 15 * c.u : kChain[I].byHeight * c.it().height());
            },
            .make = [](SubTeamCellRender& s, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                auto gem = runtime::make<AddAttsIcon>(s._subTeamAtlas, kChain[I].type);
                // Turns chain order into position: with eight gems, I = 0 is position 7 and I = 7
                // is position 0.
                const int32_t pos = POSITIONS - 1 - I;
                if (s._isMe)
                    gem->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&s, &SubTeamCellRender::touchEventHandle));
                gem->setPosIndex(pos);
                // Stored under its position and not in build order, so that a head cell can find
                // its gem by the same index.
                s._iconVec[static_cast<size_t>(pos)] = gem;
                return gem;
            } };
    }
    // The gem's picture: its last piece.
    static engine::display::DisplayObject* gemPicture(engine::display::DisplayObject& gem)
    {
        auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&gem);
        // Null when the gem has no pieces or is not a container; the captions then count the
        // picture's size as 0.
        return container && container->numChildren() > 0 ? container->getChildAt(container->numChildren() - 1).get() : nullptr;
    }
    // Each position's caption at its gem's foot. The fourth stands with the others: raised 20
    // units it left the gem's dark foot for its lighter face, where white does not read.
    template <int P>
    static constexpr Row<SubTeamCellRender> gemLabelRow()
    {
        return { .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                // P counts positions from the lowest gem while the names count from the top, so
                // caption 0 looks up "gem7".
                auto& gem = c[kGemNames[POSITIONS - 1 - P]];
                auto* picture = gemPicture(gem);
                // Centres the caption on the picture, not on the whole gem. A picture 120 wide
                // under a caption 150 wide gives -15, so the caption starts 15 to the left of the
                // gem.
                return gem.x() + ((picture ? picture->width() : 0) - c.it().width()) * 0.5;
            },
            .y = [](const Ctx& c) {
                auto& gem = c[kGemNames[POSITIONS - 1 - P]];
                auto* picture = gemPicture(gem);
                return gem.y() + (picture ? picture->height() : 0) - 20 * c.u;
            },
            .make = [](SubTeamCellRender& s, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                auto field = components::layout::text(150 * c.u, 25 * c.u, "", FontSize::getFontSizeFromPC(4), 0xFFFFFE);
                field->setHAlign("center");
                field->setVAlign("center");
                field->setText(positionLabel(P));
                field->setTouchable(false);
                s._iconTfVec.push_back(field);
                return field;
            } };
    }
    // Only declared here: the row functions are members of this struct, and their results cannot
    // serve as constants until the struct is complete.
    static const Row<SubTeamCellRender> kGems[];

    // The card, centred in the list's page by its frame.
    static engine::display::DisplayObject* frameOf(engine::display::DisplayObject& content)
    {
        // Relies on kSprite listing "bg" first, which makes the frame child 0. Gems or labels that
        // reach past the frame then have no effect on the centring.
        auto* sp = dynamic_cast<engine::display::DisplayObjectContainer*>(&content);
        return sp && sp->numChildren() > 0 ? sp->getChildAt(0).get() : nullptr;
    }
    static constexpr Row<SubTeamCellRender> kContent[] = {
        { .name = "content", .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                auto* bg = frameOf(c.it());
                // Whole numbers only: a page 720 wide and a frame 451 wide leave 269, and the
                // shift gives 134.
                return double(toInt32(card(c).ownerWidth() - (bg ? bg->width() : 0)) >> 1);
            },
            .y = [](const Ctx& c) {
                auto* bg = frameOf(c.it());
                return double(toInt32(card(c).ownerHeight() - (bg ? bg->height() : 0)) >> 1);
            },
            .bind = to<&SubTeamCellRender::_contentBgSp>,
            .make = [](SubTeamCellRender& s, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return s.getContentBgSprite(); } },
    };

    // One position's head cell and its caption, in two columns beside the card.
    static const CellGrid& grid(const Ctx& c) { return card(c)._isMe ? kOwnGrid : kOtherGrid; }
    static double cardWidth(const SubTeamCellRender& s)
    {
        // _contentBgSp is used without a check; createCell() returns before running these rows
        // when it is empty.
        auto* bg = s._contentBgSp->numChildren() > 0 ? s._contentBgSp->getChildAt(0).get() : nullptr;
        return bg ? bg->width() : 0;
    }
    static constexpr Row<SubTeamCellRender> kPosition[] = {
        { .name = "cell", .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                const auto& sp = *card(c)._contentBgSp;
                // Even positions stand left, odd ones right, two to a row. Position 5 is in the
                // right column, and 5 / 2 = 2 row steps put it 340 units below the first row on
                // the own card.
                return card(c)._pos % 2 == 0 ? sp.x() + grid(c).leftX * c.u : sp.x() + grid(c).rightByBg * cardWidth(card(c));
            },
            .y = [](const Ctx& c) { return card(c)._contentBgSp->y() + 10 * c.u + std::floor(card(c)._pos / 2) * grid(c).rowStep * c.u; },
            .make = [](SubTeamCellRender& s, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                // 0 is a locked position and 1 an open one without a role; any other value is
                // taken as the id of the role standing there.
                const int32_t state = slotState(s._subTeamData.get(), s._pos);
                runtime::Ref<RoleHeadCell> cell;
                if (state == 0 || state == 1) {
                    cell = runtime::make<RoleHeadCell>(-1, -1, false);
                    cell->backBgImage(components::layout::image(s._teamAtlas, state == 0 ? "qe_ui_head_lock" : "qe_ui_cell_bg", true), nullptr, nullptr);
                } else {
                    cell = runtime::make<RoleHeadCell>(state, s._poolid, false);
                    // A filled position also lights its gem, so the gems must exist before the
                    // cells are built.
                    s._iconVec[static_cast<size_t>(s._pos)]->setDoLight(true);
                }
                // The cell carries its state from here on: onTouch() and canDianLiang() read it
                // from the cell, not from the formation.
                cell->setHeadStats(state);
                cell->setPosIndex(s._pos);
                if (s._isMe)
                    cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&s, &SubTeamCellRender::touchEventHandle));
                else
                    cell->setScale(0.8);
                // createCell() runs the positions in rising order, so the index in _cellVec equals
                // the position, which canDianLiang() counts on.
                s._cellVec.push_back(cell);
                return cell;
            } },
        { .name = "caption", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return c["cell"].x() - (toInt32(c.it().width() - grid(c).labelInset * c.u) >> 1); },
            .y = [](const Ctx& c) { return c["cell"].y() + grid(c).labelY * c.u; },
            .make = [](SubTeamCellRender& s, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                // The caption is wider than the grid's labelInset and hangs over on both sides: at
                // scale 1 it starts (130 - 110) / 2 = 10 left of the cell on the own card, and
                // (130 - 88) / 2 = 21 on another player's.
                auto label = components::layout::text(130 * c.u, 80 * c.u, "", FontSize::LITTLE_SMALL(), 0x000000);
                label->setHAlign("center");
                label->setVAlign("top");
                // The position's own name stands unless a role's name is found below.
                label->setText(positionLabel(s._pos));
                const int32_t state = slotState(s._subTeamData.get(), s._pos);
                const auto& center = VQToolkitControl::center();
                // States 0 and 1 stop here, so a locked or open position is not looked up as a
                // role.
                if (state >= 101 && center && center->roleData) {
                    runtime::Value record = center->roleData->roleRecord(state);
                    if (record.isObject() && !record["name"].isNullish())
                        label->setText(record["name"].toString());
                }
                s._cellTfVec.push_back(label);
                return label;
            } },
    };
};

// The gems come before the captions because each caption looks up its gem by name. A new position
// needs a row of both kinds, and an entry in kChain, kGemNames and kAttrCaptions.
const Row<SubTeamCellRender> SubTeamCellRender::Layout::kGems[] = {
    gemRow<0>(), gemRow<1>(), gemRow<2>(), gemRow<3>(), gemRow<4>(), gemRow<5>(), gemRow<6>(), gemRow<7>(),
    gemLabelRow<0>(), gemLabelRow<1>(), gemLabelRow<2>(), gemLabelRow<3>(), gemLabelRow<4>(), gemLabelRow<5>(), gemLabelRow<6>(),
    gemLabelRow<7>(),
};

SubTeamCellRender::SubTeamCellRender(runtime::Ref<engine::textures::TextureAtlas> teamAtlas,
    runtime::Ref<engine::textures::TextureAtlas> subTeamAtlas, runtime::Ref<FormationData> formation, bool isMe)
    : VQLayerPageListRender(false)
    , _isMe(isMe)
    , _teamAtlas(std::move(teamAtlas))
    , _subTeamAtlas(std::move(subTeamAtlas))
    , _subTeamData(std::move(formation))
{
    // The pool id is handed to the filled head cells and to teamData's calls, and is held until
    // dispose() gives it back.
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &SubTeamCellRender::flattenFun));
}

std::string SubTeamCellRender::positionLabel(int32_t i)
{
    // Positions count from 0 in the code and from 1 on screen, so position 0 is shown as the
    // first.
    return "第" + VQUtil::getCapitalNum(i + 1) + "位";
}

int32_t SubTeamCellRender::slotState(const FormationData* formation, int32_t i)
{
    // A missing formation, a missing list of states or an index outside the list all give 0, so
    // the position is drawn as locked.
    if (!formation || !formation->formStates || i < 0 || static_cast<size_t>(i) >= formation->formStates->size())
        return 0;
    return toInt32((*formation->formStates)[static_cast<size_t>(i)].toNumber());
}

void SubTeamCellRender::initUI()
{
    VQLayerPageListRender::initUI();
    // The card has been built before: it is only shown again, which undoes the hiding in
    // removeDisExceptData().
    if (_contentBgSp) {
        setVisible(true);
        return;
    }
    _iconVec.clear();
    _iconTfVec.clear();
    // Must come before createCell(): this binds _contentBgSp, from which the cells take their
    // places.
    components::layout::build(*this, Layout::kContent);
    createCell();
}

runtime::Ref<engine::display::Sprite> SubTeamCellRender::getContentBgSprite()
{
    auto sp = runtime::make<engine::display::Sprite>();
    // The crew page's atlas gives the frame and the bonus panel, the formation's the rest.
    auto head = components::layout::build(*this, Layout::kSprite, { .atlas = _subTeamAtlas, .root = sp.get() });
    if (_attBg && _isMe)
        _attBg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SubTeamCellRender::touchEventHandle));

    // Sized before kGems runs, since each gem writes itself to its own index rather than being
    // appended.
    _iconVec.assign(POSITIONS, nullptr);
    components::layout::build(*this, Layout::kGems, { .atlas = _subTeamAtlas, .root = sp.get(), .earlier = &head });
    components::layout::build(*this, Layout::kPanel, { .atlas = _subTeamAtlas, .root = sp.get(), .earlier = &head });
    // The totals lie over the bonus panel; with touch turned off on them, a touch there can reach
    // the panel beneath.
    for (auto* l : { _xueLabel.get(), _gongLabel.get(), _fangLabel.get(), _chaLabel.get() }) {
        if (l)
            l->setTouchable(false);
    }
    // Scaled as a whole after the pieces are laid out, so both kinds of card share the same row
    // numbers. The head cells are not inside this sprite and get their own 0.8.
    if (!_isMe)
        sp->setScale(0.8);
    return sp;
}

runtime::Ref<VQIconLabel> SubTeamCellRender::getVQIconLabel(const std::string& iconName, const std::string& text) const
{
    const int32_t f = FontSize::getFontSizeFromPC(5);
    auto label = runtime::make<VQIconLabel>(VQUtil::getTextWidth(text, f, false), f, 0xFFFFFE, "Verdana");
    label->setIcon(iconName, runtime::Value("ICON"));
    label->setText(text);
    return label;
}

void SubTeamCellRender::createCell()
{
    removeCell();
    if (!_contentBgSp)
        return;
    // _pos is a member because the rows of kPosition read it to know which position they are
    // building. Each pass makes one cell and its caption, and the loop leaves it at POSITIONS.
    for (_pos = 0; _pos < POSITIONS; ++_pos)
        components::layout::build(*this, Layout::kPosition);
    flatten();
}

void SubTeamCellRender::removeCell()
{
    // Cells and captions are children of this object and not of the content sprite, so they are
    // taken off one by one while the card itself stays.
    for (auto& cell : _cellVec) {
        if (cell)
            cell->removeFromParent(true);
    }
    for (auto& label : _cellTfVec) {
        if (label)
            label->removeFromParent(true);
    }
    // Emptied so that the next build appends from index 0 again; stale entries would shift every
    // cell away from its position.
    _cellVec.clear();
    _cellTfVec.clear();
}

void SubTeamCellRender::updateView(const runtime::Ref<FormationData>& formation)
{
    // Kept even when the card is not built yet, so that initUI() draws the newest formation.
    _subTeamData = formation;
    if (!_contentBgSp)
        return;
    // An open confirm may concern a position whose state is about to change, so it is closed
    // before the cells are rebuilt.
    common::VQPopUpManager::removePopUpByClassName<NoticePopWindow2>();
    if (const auto& center = VQToolkitControl::center(); center && center->teamData)
        center->teamData->exitPopUpPnl2_.reset();
    createCell();
    writeTotals();
}

void SubTeamCellRender::writeTotals()
{
    const runtime::Value attr = _subTeamData ? _subTeamData->attr : runtime::Value();
    // The same size as in getVQIconLabel(); with another one, the measured width would not match
    // the text as drawn.
    const int32_t f = FontSize::getFontSizeFromPC(5);
    const std::pair<VQIconLabel*, const char*> totals[] = { { _xueLabel.get(), "hp" }, { _gongLabel.get(), "atk" },
        { _fangLabel.get(), "def" }, { _chaLabel.get(), "mp" } };
    for (const auto& [label, field] : totals) {
        // A label is empty when its row made nothing, and the remaining totals are still written.
        if (!label)
            continue;
        const std::string text = std::to_string(attrOf(attr, field));
        label->setText(text);
        label->setTxtWidth(VQUtil::getTextWidth(text, f, false));
    }
}

int32_t SubTeamCellRender::canDianLiang(int32_t index) const
{
    // Finds the first locked cell before index and returns index itself if there is none. With
    // cells 0 and 1 open and 2 and 3 locked, asking for 3 gives 2 and asking for 2 gives 2, so
    // only position 2 may be unlocked next.
    for (int32_t j = 0; j < index && static_cast<size_t>(j) < _cellVec.size(); ++j) {
        if (_cellVec[static_cast<size_t>(j)]->headStats() == 0)
            return j;
    }
    return index;
}

void SubTeamCellRender::onTouch(engine::events::TouchEvent& event)
{
    const auto& center = VQToolkitControl::center();
    const auto& hub = VQToolkitControl::hub();
    if (!_isMe || !center)
        return;
    auto* target = event.currentTarget();
    for (const auto& gem : _iconVec) {
        if (gem.get() != target)
            continue;
        const int32_t n = gem->posIndex() + 1;
        runtime::Value adds = lumo::common::dat::DatTool::getDatObj("Formation", runtime::Value("formationAdds"));
        // The table may be an array or an object keyed by the position as text; both count from 0.
        runtime::Value add = adds.isArray() ? adds[static_cast<size_t>(gem->posIndex())] : adds[std::to_string(gem->posIndex())];
        const double ratio = add.isObject() ? add["value"].toNumber() : 0;
        // The table holds a ratio: 0.25 is shown as 25. A missing entry or a value that is not a
        // number is shown as 0.
        const std::string pct = runtime::ecma::numberToString(std::isnan(ratio) ? 0 : ratio * 100);
        const std::string a = kAttrCaptions[gem->posIndex()];
        const std::string title = "第" + VQUtil::getCapitalNum(n) + "位";
        const std::string text = title + "上船员可以激活出战船员的义，根据自身" + a + "给所有出战船员提供" + pct + "%" + a + "加成";
        // Kept so that dispose() can take the explanation down together with the card.
        if (hub)
            exitPopUpPnl_ = hub->addPopNoticeWindow3(title, text,
                [] { common::VQPopUpManager::removePopUpByClassName<pop::NoticePopWindow>(); }, 1);
        return;
    }
    // Set for the panel and the cells alike, before a window or page is opened. A touch on a gem
    // has returned above and leaves it as it was.
    if (center->roleData)
        center->roleData->selectRolePos = _index;
    if (_attBg && target == _attBg.get()) {
        common::VQPopUpManager::addPopUp(runtime::make<SubTeamPopWindow>(), true);
        return;
    }
    for (const auto& cell : _cellVec) {
        if (cell.get() != target)
            continue;
        const int32_t pos = cell->posIndex();
        if (cell->headStats() == 1) {
            if (center->teamData) {
                // teamData has to know which position is being filled before the page changes, as
                // swapPage() is given only the page's name.
                center->teamData->isSubTeam = true;
                center->teamData->subTeamPos = pos;
            }
            if (hub && hub->ui())
                hub->ui()->swapPage(kSelectRolePage);
        } else if (cell->headStats() == 0) {
            // Locked positions open in order. If an earlier one is still locked, canDianLiang()
            // returns that one and the player gets a notice instead of the unlock prompt.
            if (canDianLiang(pos) != pos) {
                if (hub)
                    hub->addSystemNotice(NOT_NEXT);
            } else if (center->teamData && center->teamData->canJiHuo(pos, _poolid)) {
                center->teamData->showSubTeamPop(pos, _poolid);
            }
        } else {
            if (center->teamData) {
                // Set before the role is looked up, so both fields change even if the role turns
                // out not to be in the bag.
                center->teamData->isSubTeam = true;
                center->teamData->subTeamPos = pos;
            }
            // A member the crew bag does not hold yet has nothing to show.
            auto role = center->roleData
                ? center->roleData->getRoleInBag(runtime::Value(std::to_string(cell->roleId())), VQToolkitControl::storedValue(game::dataCenter::ClientDataType::ROLE_BAG_DATA))
                : nullptr;
            if (!role) {
                lumo::common::Debug::qeTrace("substitute " + std::to_string(cell->roleId()) + " is not in the crew bag",
                    lumo::common::Debug::NORMAL_LEVEL);
                return;
            }
            common::VQPopUpManager::addPopUp(runtime::make<team::RoleInfoPanel>(role, nullptr, 0), true);
        }
        return;
    }
}

void SubTeamCellRender::removeDisExceptData()
{
    // Done before the check below, so the flag is set even for a card that was not created.
    if (const auto& center = VQToolkitControl::center(); center && center->cashShopData)
        center->cashShopData->showBuyResult = true;
    if (!_isCreate)
        return;
    setVisible(false);
    VQLayerPageListRender::removeDisExceptData();
}

void SubTeamCellRender::flattenFun()
{
    flatten();
}

double SubTeamCellRender::width()
{
    return Constants::StageWidth();
}

double SubTeamCellRender::height()
{
    return Constants::MainBoardHeight() - 193 * Constants::uiScale();
}

VQIconLabel* SubTeamCellRender::total(int32_t i) const
{
    // The same order as in writeTotals(): 0 hp, 1 atk, 2 def, 3 mp. Any other index gives null, as
    // does a label that has not been built.
    VQIconLabel* all[] = { _xueLabel.get(), _gongLabel.get(), _fangLabel.get(), _chaLabel.get() };
    return i >= 0 && i < 4 ? all[i] : nullptr;
}

void SubTeamCellRender::dispose()
{
    // The id doubles as a mark that the pool is still held: it becomes -1 after the release, so a
    // second dispose() does not release it twice.
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    // The gem's explanation is a pop-up, not one of the card's pieces.
    components::layout::drop(exitPopUpPnl_);
    VQLayerPageListRender::dispose();
}

}
