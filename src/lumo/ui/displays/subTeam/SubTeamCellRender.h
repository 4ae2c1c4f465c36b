#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::subTeam {

class AddAttsIcon;

// The substitute formation's card: a chain of eight gems lit by the positions that hold a
// member, the bonus totals, and the eight positions as head cells in two columns. On the
// player's own card taps explain a gem, list the bonuses, pick a member, show one, or start
// activating the next locked position; another player's card is smaller and takes no taps.
class SubTeamCellRender : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::SubTeamCellRender";
    static constexpr int32_t POSITIONS = 8;
    static constexpr const char* NOT_NEXT = "请先激活上一个位置";

    SubTeamCellRender(runtime::Ref<engine::textures::TextureAtlas> teamAtlas,
        runtime::Ref<engine::textures::TextureAtlas> subTeamAtlas, runtime::Ref<net::data::player::FormationData> formation,
        bool isMe = true);
    std::string className() const override { return NAME; }

    void initUI() override;
    void removeDisExceptData() override;
    double width() override;
    double height() override;
    void dispose() override;
    void flattenFun();

    void updateView(const runtime::Ref<net::data::player::FormationData>& formation);
    void createCell();
    void removeCell();
    // The first locked position before index; index itself when every earlier one is open.
    int32_t canDianLiang(int32_t index) const;

    // The label of position i: 第一位 ... 第八位.
    static std::string positionLabel(int32_t i);
    // The state of position i of a formation: 0 locked (also beyond a short list), 1 empty,
    // else the member's role id.
    static int32_t slotState(const net::data::player::FormationData* formation, int32_t i);

    bool isMe() const { return _isMe; }
    int32_t poolid() const { return _poolid; }
    engine::display::Sprite* contentBg() const { return _contentBgSp.get(); }
    engine::display::Image* attBg() const { return _attBg.get(); }
    const std::vector<runtime::Ref<AddAttsIcon>>& gems() const { return _iconVec; }
    const std::vector<runtime::Ref<components::RoleHeadCell>>& cells() const { return _cellVec; }
    const std::vector<runtime::Ref<engine::text::TextField>>& gemLabels() const { return _iconTfVec; }
    const std::vector<runtime::Ref<engine::text::TextField>>& cellLabels() const { return _cellTfVec; }
    components::VQIconLabel* total(int32_t i) const;

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    struct Layout;
    runtime::Ref<engine::display::Sprite> getContentBgSprite();
    runtime::Ref<components::VQIconLabel> getVQIconLabel(const std::string& iconName, const std::string& text) const;
    void writeTotals();

    int32_t _poolid = -1;
    // The position the position table is building.
    int32_t _pos = 0;
    bool _isMe = true;
    runtime::Ref<engine::textures::TextureAtlas> _teamAtlas;
    runtime::Ref<engine::textures::TextureAtlas> _subTeamAtlas;
    runtime::Ref<net::data::player::FormationData> _subTeamData;
    components::layout::Handle<engine::display::Sprite> _contentBgSp;
    components::layout::Handle<components::VQIconLabel> _xueLabel;
    components::layout::Handle<components::VQIconLabel> _gongLabel;
    components::layout::Handle<components::VQIconLabel> _fangLabel;
    components::layout::Handle<components::VQIconLabel> _chaLabel;
    components::layout::Handle<engine::display::Image> _attBg;
    std::vector<runtime::Ref<AddAttsIcon>> _iconVec;
    std::vector<runtime::Ref<components::RoleHeadCell>> _cellVec;
    std::vector<runtime::Ref<engine::text::TextField>> _iconTfVec;
    std::vector<runtime::Ref<engine::text::TextField>> _cellTfVec;
    components::layout::Handle<components::VQPopupWindow> exitPopUpPnl_;
};

}
