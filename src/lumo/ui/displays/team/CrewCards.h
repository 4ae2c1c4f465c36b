#pragma once

#include <cstdint>
#include <utility>

#include "runtime/Value.h"
#include "lumo/net/data/ProtoObj.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::team {

// The card list of a crew, the player's own (crew page) or another player's (its pop-up):
// member cards refilled in place or appended, then the title card and, while the formation is
// open, the substitute formation card, both made once and always put back last.
class CrewCards {
public:
    // The atlases of the member cards, the title card and the formation card.
    static constexpr const char* TEAM_ATLAS = "ui_team";
    static constexpr const char* TITLE_ATLAS = "ui2_chenghao";
    static constexpr const char* SUB_TEAM_ATLAS = "ui2_tibuduiyuan";

    struct Options {
        runtime::Ref<engine::textures::TextureAtlas> teamAtlas;
        runtime::Ref<engine::textures::TextureAtlas> titleAtlas;
        runtime::Ref<engine::textures::TextureAtlas> subTeamAtlas;
        int32_t poolid = -1;
        bool own = true;
        // Scale of the member and title cards; y of a new member card.
        double scale = 1;
        double memberY = 0;
    };
    // What one crew record holds for its cards.
    struct Crew {
        const net::data::RecordList<net::data::player::TeamMember>* members = nullptr;
        const net::data::RecordList<net::data::player::ChengJiuInfo>* chengJiu = nullptr;
        runtime::Ref<net::data::player::FormationData> formation;
    };

    CrewCards() = default;
    explicit CrewCards(Options options) : _options(std::move(options)) {}

    // Every card from the crew: member cards refilled (`fromCache`: redrawn from their tile
    // without a new build) or appended, then the last cards.
    void fill(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew, bool fromCache = false);
    // One member card at position `index` refilled, or appended when the list has none there;
    // another kind of card at that index is left as it is.
    void fillMember(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew, int32_t index,
        const runtime::Value& tile);
    void takeOutLast(components::VQLayerPageList& list);
    void addLast(components::VQLayerPageList& list, data::TeamDataManager& manager, const Crew& crew);
    // Disposes the title and formation cards, wherever they stand.
    void dispose();

    static bool formationOpen(const runtime::Ref<net::data::player::FormationData>& formation);
    // The strip of crew heads above the cards: one row scrolled sideways, `padding` DPI units
    // at either end.
    static runtime::Ref<components::VQList> headStrip(const toolkit::controls::ItemRendererType& renderer, double padding);
    // The list opens on card `index` and scrolls to it.
    static void showCard(components::VQLayerPageList& list, int32_t index);
    // The head strip follows the card scrolled to.
    static void followCard(components::VQList* heads, int32_t index);
    // Every member card shows its crew view (`teamView`) or its shells.
    static void switchView(components::VQLayerPageList& list, bool teamView);
    // The heads' and cards' pictures arrived: both are drawn again.
    static void flatten(components::VQList* heads, components::VQLayerPageList* list);

    chenghao::ChengHaoCellRender* titles() const { return _titles.get(); }
    subTeam::SubTeamCellRender* subTeam() const { return _subTeam.get(); }

private:
    runtime::Ref<components::VQLayerPageListRender> makeMember(const runtime::Value& tile) const;

    Options _options;
    runtime::Ref<chenghao::ChengHaoCellRender> _titles;
    runtime::Ref<subTeam::SubTeamCellRender> _subTeam;
};

}
