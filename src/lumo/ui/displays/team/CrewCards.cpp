/*
 * Keeps a page list in the order member cards, title card, formation card while crew records come
 * and go. Both fill and fillMember first take the two closing cards out, so that a cell's index
 * equals its member's index, then refill or append member cards and put the closing cards back
 * through addLast. The closing cards are held here between calls and reused, until dispose drops
 * them. The static helpers serve the head strip and the switching of views around that list.
 */
#include "lumo/ui/displays/team/CrewCards.h"

#include <string>

#include "engine/textures/TextureAtlas.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::displays::team {

bool CrewCards::formationOpen(const runtime::Ref<net::data::player::FormationData>& formation)
{
    // A crew record without a formation counts as closed.
    return formation && formation->open == 1;
}

// Makes a card with the atlas, pool and ownership from the options. The scale is touched only when
// it differs from 1, and the y is set here once: refilling a card later does not move it.
runtime::Ref<components::VQLayerPageListRender> CrewCards::makeMember(const runtime::Value& tile) const
{
    auto card = runtime::make<TeamRoleCellRender>(tile, _options.teamAtlas, _options.poolid, _options.own);
    if (_options.scale != 1)
        card->setScale(_options.scale);
    card->setY(_options.memberY);
    return card;
}

// Matches tiles to cards by position. With 5 cards in the list and 6 tiles, tiles 0 to 4 refill
// the cards and tile 5 is appended. Without the removal first, index 5 would hit the title card
// instead. A crew without a member list skips this step and still gets its closing cards.
void CrewCards::fill(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew, bool fromCache)
{
    takeOutLast(list);
    if (crew.members) {
        const auto tiles = manager.getTileListData(*crew.members, _options.own);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const auto& cards = list.cells();
            if (i >= cards.size()) {
                list.addCell(makeMember(tiles[i]));
            } else if (!fromCache) {
                // A card never built keeps only its data: the list builds and draws it near view.
                auto card = std::dynamic_pointer_cast<TeamRoleCellRender>(cards[i]);
                if (card && !card->bgImage())
                    card->updateData(tiles[i], false);
                else
                    cards[i]->setData("", tiles[i]);
            } else if (auto card = std::dynamic_pointer_cast<TeamRoleCellRender>(cards[i])) {
                // A cell of another kind is passed over here, since updateData belongs to the
                // member card.
                card->updateData(tiles[i], true);
            }
        }
    }
    addLast(list, manager, crew);
}

// An index below 0 or at the end of the member cards appends. With 5 cards, index 4 refills the
// last one, while 5 and -1 both add a sixth.
void CrewCards::fillMember(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew, int32_t index,
    const runtime::Value& tile)
{
    takeOutLast(list);
    const auto& cards = list.cells();
    if (index >= 0 && static_cast<size_t>(index) < cards.size()) {
        if (auto card = std::dynamic_pointer_cast<TeamRoleCellRender>(cards[static_cast<size_t>(index)]))
            card->setData("", tile);
    } else {
        list.addCell(makeMember(tile));
    }
    addLast(list, manager, crew);
}

// The cards leave the list but stay referenced by this object, which lets addLast put the same
// ones back.
void CrewCards::takeOutLast(components::VQLayerPageList& list)
{
    if (_titles)
        list.removeCell(_titles.get());
    if (_subTeam)
        list.removeCell(_subTeam.get());
}

// Expects the closing cards to be out of the list, as takeOutLast leaves it, because it adds them
// again without looking for them.
void CrewCards::addLast(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew)
{
    int32_t total = 0;
    if (crew.members) {
        for (const auto& m : *crew.members) {
            // Null records add nothing. The sum is made in double and brought back to 32 bits at
            // each step, so it wraps instead of overflowing a signed integer: 2147483647 plus 1
            // gives -2147483648.
            if (m)
                total = runtime::ecma::toInt32(double(total) + m->total_shenjia);
        }
    }
    // A static empty list stands in for a missing one, so that the reference below has something
    // lasting to bind to.
    static const net::data::RecordList<net::data::player::ChengJiuInfo> none;
    const auto& chengJiu = crew.chengJiu ? *crew.chengJiu : none;
    auto info = manager.getChengHaoInfo(chengJiu);
    const std::string momentum = std::to_string(manager.getZongQiShi(chengJiu));
    if (_titles) {
        // The two texts are passed in a different order here than to the constructor below:
        // momentum before total here, total before momentum there.
        _titles->updateView(info, momentum, std::to_string(total));
    } else {
        _titles = runtime::make<chenghao::ChengHaoCellRender>(info, _options.titleAtlas, std::to_string(total), momentum);
        if (_options.scale != 1)
            _titles->setScale(_options.scale);
    }
    list.addCell(_titles);

    // With a closed formation the card stays out of the list but is kept, ready for the next
    // record whose formation is open.
    if (formationOpen(crew.formation)) {
        if (_subTeam)
            _subTeam->updateView(crew.formation);
        else
            _subTeam = runtime::make<subTeam::SubTeamCellRender>(_options.teamAtlas, _options.subTeamAtlas, crew.formation,
                _options.own);
        list.addCell(_subTeam);
    }
}

// Both pointers are cleared after the cards are removed, so a later addLast makes new cards rather
// than reusing disposed ones.
void CrewCards::dispose()
{
    for (runtime::Ref<components::VQLayerPageListRender> card :
        { runtime::Ref<components::VQLayerPageListRender>(_titles), runtime::Ref<components::VQLayerPageListRender>(_subTeam) }) {
        if (card)
            card->removeFromParent(true);
    }
    _titles = nullptr;
    _subTeam = nullptr;
}

// The padding goes through the DPI conversion while the gap of 10 is set as it is. Justified
// alignment stretches the heads to the strip's height.
runtime::Ref<components::VQList> CrewCards::headStrip(const toolkit::controls::ItemRendererType& renderer, double padding)
{
    auto strip = runtime::make<components::VQList>();
    strip->setItemRendererType(renderer);
    auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
    layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(10);
    layout->setPaddingLeft(lumo::common::VQUtil::numberDPITrans(padding));
    layout->setPaddingRight(lumo::common::VQUtil::numberDPITrans(padding));
    strip->setLayout(layout);
    strip->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
    strip->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
    return strip;
}

void CrewCards::showCard(components::VQLayerPageList& list, int32_t index)
{
    list.setQiYuCellInitState(index);
    list.scrollToPageIndex(index);
}

void CrewCards::followCard(components::VQList* heads, int32_t index)
{
    if (!heads)
        return;
    heads->scrollToDisplayIndex(index, 0);
    heads->setSelectedIndex(index);
}

// The cast skips the title and formation cards, which stand in the same list and have no such
// view.
void CrewCards::switchView(components::VQLayerPageList& list, bool teamView)
{
    for (const auto& cell : list.cells()) {
        if (auto card = std::dynamic_pointer_cast<TeamRoleCellRender>(cell))
            card->switchViewNow(teamView);
    }
}

void CrewCards::flatten(components::VQList* heads, components::VQLayerPageList* list)
{
    if (heads)
        heads->childrenFlatten();
    if (list)
        list->childrenFlatten();
}

}
