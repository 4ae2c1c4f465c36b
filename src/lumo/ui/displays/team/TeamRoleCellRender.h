/*
 * Draws one line-up position as a card with two views whose parts exist side by side. The card has
 * to be built first, because initRendao lays the shell cells out against `_bgImage` and other
 * parts already standing. placeShells then writes a member's spirits into those cells, closes the
 * ones above the member's level and sums the rest into attribute labels. switchViewNow shows one
 * set of parts and hides the other instead of rebuilding. onTouch identifies the tapped part by
 * comparing the event's current target with the handles and vectors held here, so these must point
 * at the parts on screen.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class TeamRoleView;

// One line-up position of a crew: the member's body, slot cells, attributes and fates, or the
// picture of an open position; a second view shows the member's spirit shells. Hosted by the
// crew page and, read-only in part, by the other player's crew pop-up.
class TeamRoleCellRender : public components::VQLayerPageListRender {
public:
    static constexpr int32_t SKILL4_TEAM_LEVEL_LIMITED = 15;
    static constexpr int32_t SKILL4_MEMBER_LEVEL_LIMITED = 40;

    // With isMe false the shell cells get no tap listener and are drawn at 0.95 scale.
    TeamRoleCellRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid, bool isMe = true);
    std::string className() const override { return "lumo.ui.displays.team::TeamRoleCellRender"; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void updateData(const runtime::Value& data, bool redraw);
    void removeDisExceptData() override;
    void flatten();
    void dispose() override;
    double width() override;
    double height() override { return 700; }

    // The shell view.
    void initRendao();
    void resetRendaoCells();
    void updateRenDaoCell();
    void updateAtts();
    void removeAtt();
    bool open(int32_t pos);
    void switchViewNow(bool teamView);
    void onSwitchViewHandler();

    // Taps and the tutorial pointers.
    void onTouch(engine::events::TouchEvent& e) override;
    void showGuideView();
    void onFinishSelecteMemberGuide();
    void onFinishSelecteWuQIGuide();

    // The fate rows' pitch for a list of n fates.
    static double fatePitch(int32_t n);
    // The member level at which each shell position opens, and the position of each cell.
    const std::vector<int32_t>& openLevels() const { return _openLevel; }
    const std::vector<int32_t>& rendaoPositions() const { return _rendaoPos; }

    const runtime::Value& data() const { return _data; }
    bool isMe() const { return _isMe; }
    engine::display::Image* bgImage() const { return _bgImage.get(); }
    engine::display::Image* attBg() const { return _attBg.get(); }
    engine::display::Image* noBody() const { return _noBody.get(); }
    TeamRoleView* body() const { return _body.get(); }
    ::lumo::common::image::RIFaceBodyName* nameImage() const { return _name.get(); }
    const std::vector<runtime::Ref<components::EquipCell>>& cells() const { return _cells; }
    const std::vector<runtime::Ref<components::VQIconLabel>>& yuanCells() const { return _yuanCells; }
    const std::vector<runtime::Ref<rendao::RenDaoCell>>& rendaoCells() const { return _rendaoCells; }
    const std::vector<runtime::Ref<components::VQIconLabel>>& attsVec() const { return _attsVec; }
    engine::display::Sprite* yuanSprite() const { return _yuanSprite.get(); }
    engine::display::Image* yuan() const { return _yuan.get(); }
    components::VQIconLabel* attr(int32_t i) const;
    components::VQIconLabel* priceTxt() const { return _priceTxt.get(); }
    components::VQButton* rendaoBtn() const { return _rendaoBtn.get(); }
    components::VQButton* teamBtn() const { return _teamBtn.get(); }
    engine::display::Sprite* attSprite() const { return _attSprite.get(); }

private:
    struct Layout;
    // Nested so that its row functions can read the card's private fields, such as `_openRD8` and
    // `_rendaoPos`.
    struct ShellLayout;
    // Can come back empty, so callers test the result before they use it.
    runtime::Ref<net::data::player::TeamMember> member() const;
    static std::optional<int32_t> faceOf(const net::data::player::RoleData& role);
    int32_t memberLevel() const;
    void clearMember();
    void drawMember(net::data::player::TeamMember& member);
    void drawFates(const net::data::player::TeamMember& member);
    void drawOpen();
    // Needs the cells from initRendao: while `_rendaoCells` is empty, every spirit is skipped.
    void placeShells(const net::data::player::TeamMember& member);
    void listenTap(engine::display::DisplayObject& part);
    double listBase() const;

    runtime::Value _data;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _poolid = 0;
    bool _isMe = true;
    bool _openSkill4 = false;
    // Chooses eight shell cells over six. It has to be settled before initRendao, which sizes
    // `_rendaoCells` and picks the rows from it once.
    bool _openRD8 = false;

    components::layout::Built _card;
    components::layout::Handle<engine::display::Image> _bgImage;
    components::layout::Handle<engine::display::Image> _attBg;
    std::vector<runtime::Ref<components::EquipCell>> _cells;
    // Held by `_cells` while the card lives.
    components::layout::Handle<components::EquipCell> _cellSkill4;
    components::layout::Handle<TeamRoleView> _body;
    // While this holds a picture, switchViewNow keeps `_yuan` hidden in both views.
    components::layout::Handle<engine::display::Image> _noBody;
    runtime::Ref<::lumo::common::image::RIFaceBodyName> _name;
    runtime::Ref<components::VQIconLabel> _attrs[4];
    components::layout::Handle<engine::display::Image> _yuan;
    components::layout::Handle<engine::display::Sprite> _yuanSprite;
    std::vector<runtime::Ref<components::VQIconLabel>> _yuanCells;
    components::layout::Handle<engine::display::Image> _priceBg;
    components::layout::Handle<engine::display::Image> _priceTitle;
    components::layout::Handle<components::VQIconLabel> _priceTxt;

    // Indexed by shell position. It needs an entry for every cell, since updateRenDaoCell reads it
    // without a bounds check.
    std::vector<int32_t> _openLevel;
    // Maps a layout row to a shell position; the values must be distinct and below the cell count,
    // because shellCell uses them as indexes into `_rendaoCells`.
    std::vector<int32_t> _rendaoPos;
    // Indexed by shell position, not by layout row. Entries start null, so loops over it test each
    // one.
    std::vector<runtime::Ref<rendao::RenDaoCell>> _rendaoCells;
    components::layout::Handle<components::VQButton> _rendaoBtn;
    components::layout::Handle<components::VQButton> _teamBtn;
    components::layout::Handle<engine::display::Sprite> _attSprite;
    // One label for each attribute type found, in order of first appearance; updateAtts discards
    // and refills it.
    std::vector<runtime::Ref<components::VQIconLabel>> _attsVec;
};

}
