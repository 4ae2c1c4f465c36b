/*
 * Declares the ranking popup and the two sprites it fills its list with. The window keeps the
 * reply and creates a FamilyZhanKuangCell for each guild it shows and one FamilyZhanKuangCell2 for
 * the player's own guild. Both sprites are meant to be made through their static create, because
 * their constructors only store data and leave every handle empty.
 */
#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// One guild of the challenge ranking: rank badge, name, stages passed, level, tokens used and
// the prize its rank earns.
class FamilyZhanKuangCell : public engine::display::Sprite {
public:
    FamilyZhanKuangCell(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t itemId,
        runtime::Ref<net::data::banghui::BangWarSimpleInfo> info, int32_t poolId);
    // Returns a finished row with layout, badge, texts and prize count in place; the caller adds
    // it to a parent.
    static runtime::Ref<FamilyZhanKuangCell> create(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t itemId,
        runtime::Ref<net::data::banghui::BangWarSimpleInfo> info, int32_t poolId);

    // The prize count of a rank: the guild table's `rankPrize` at the rank; 0 past its end or
    // for a rank without digits, 1 without the record.
    static int32_t prizeCount(int32_t rank);

    std::string nameText() const;
    // Filled from one of two rows in kRank whose conditions exclude each other, so a cell has a
    // single badge background.
    const components::layout::Handle<engine::display::Image>& badge() const { return _numBg; }
    // Stays empty when the atlas has no image named exactly for the rank.
    const components::layout::Handle<engine::display::Image>& digits() const { return _num; }
    const components::layout::Handle<qiandao::ItemIcon>& prizeIcon() const { return _itemicon; }

private:
    static const components::layout::Row<FamilyZhanKuangCell> kLayout[];
    // Built into the _rank sprite, so its positions count from that sprite's corner and not from
    // the cell's.
    static const components::layout::Row<FamilyZhanKuangCell> kRank[];

    // Kept for the kRank callbacks, which check for the digits and create their image from it.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _itemId;
    int32_t _poolId;
    // Never null after construction.
    runtime::Ref<net::data::banghui::BangWarSimpleInfo> _info;
    components::layout::Handle<engine::display::Image> _cellBg, _numBg, _num;
    components::layout::Handle<engine::display::Sprite> _rank;
    components::layout::Handle<engine::text::TextField> _nameTf, _infoTf;
    components::layout::Handle<components::VQIconLabel> _levelIcon, _lingIcon;
    components::layout::Handle<qiandao::ItemIcon> _itemicon;
};

// The own guild under the ranking: stages passed, best ever, the bonuses its tokens bought and
// the members who took part.
class FamilyZhanKuangCell2 : public engine::display::Sprite {
public:
    FamilyZhanKuangCell2(runtime::Ref<net::data::banghui::BangWarInfo> info, int32_t round, int32_t type);
    // A null info still gives a block, with default figures. The type is 1 for yesterday; other
    // values give today's wording.
    static runtime::Ref<FamilyZhanKuangCell2> create(runtime::Ref<net::data::banghui::BangWarInfo> info, int32_t round, int32_t type);

    std::string stagesText() const;
    // Counts the lines really added, so null entries among the joiners are not included.
    size_t memberLines() const { return _memberArr.size(); }
    const std::vector<runtime::Ref<engine::display::Sprite>>& members() const { return _memberArr; }

private:
    static const components::layout::Row<FamilyZhanKuangCell2> kLayout[];
    static const components::layout::Row<FamilyZhanKuangCell2> kMember[];

    // Returns a line without position or parent; create places it and records it in _memberArr.
    runtime::Ref<engine::display::Sprite> getMemberInfo(const net::data::banghui::BangMemberLing& member);

    // The member whose line kMember builds.
    const net::data::banghui::BangMemberLing* _lineMember = nullptr;

    runtime::Ref<net::data::banghui::BangWarInfo> _info;
    int32_t _round;
    int32_t _type;
    components::layout::Handle<engine::text::TextField> _cgTf, _cgMaxTf, _cgLingUsedTf, _memberTf;
    components::layout::Handle<components::VQIconLabel> _gongLabel, _defLabel, _hpLabel, _mpLabel;
    // Its size also sets where the next line goes, so only lines already placed belong in it.
    std::vector<runtime::Ref<engine::display::Sprite>> _memberArr;
};

// "昨日战况" or "今日战况": the challenge ranking of the guilds and the own guild's block.
class FamilyZhanKuangPopWindow : public family::GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyZhanKuangPopWindow";
    static constexpr const char* ATLAS = "ui2_family_zhankuang";

    FamilyZhanKuangPopWindow(int32_t type, runtime::Ref<net::data::banghui::BangWarRankList> data);
    std::string className() const override { return NAME; }

    void onTrigger();

    // 1 for yesterday's ranking, anything else for today's.
    int32_t type() const { return _type; }
    // Holds the rows shown, not the entries of the reply: five entries of which one has rank 0
    // give four cells, so an index here need not match one in the reply.
    const std::vector<runtime::Ref<FamilyZhanKuangCell>>& cells() const { return _cells; }
    // Empty until configUI has run, and also when the list could not be built.
    const components::layout::Handle<FamilyZhanKuangCell2>& ownBlock() const { return _own; }
    const components::layout::Handle<engine::text::TextField>& stagesLine() const { return _infoTf; }
    const components::layout::Handle<engine::text::TextField>& rankLine() const { return _infoTf1; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyZhanKuangPopWindow> kLayout[];

    // Refills _cells from the stored reply; it needs _cellList, which the layout build binds.
    void addMemberCell();

    int32_t _type;
    // Never null after construction.
    runtime::Ref<net::data::banghui::BangWarRankList> _zkdata;
    // Set from the bag in the constructor and handed to each ranking row for its prize icon.
    int32_t _poolid = -1;
    components::layout::Handle<engine::text::TextField> _infoTf, _infoTf1;
    components::layout::Handle<engine::display::Image> _cellBg;
    // Holds the guild rows and the own block together, so they scroll as one.
    components::layout::Handle<toolkit::controls::ScrollContainer> _cellList;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<FamilyZhanKuangCell2> _own;
    std::vector<runtime::Ref<FamilyZhanKuangCell>> _cells;
};

}
