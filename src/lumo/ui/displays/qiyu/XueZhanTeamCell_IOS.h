#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One opponent of a trial gate: its head, the two figures either side of "VS", the anchors it
// is worth and its fight button.
class XueZhanTeamCell : public engine::display::Sprite {
public:
    XueZhanTeamCell(int32_t index, runtime::Ref<net::data::battle::BattleNpcInfo> data,
        runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolId, bool isSkip);
    std::string className() const override { return "lumo.ui.displays.qiyu::XueZhanTeamCell"; }

    void imageLoadComplete();
    int32_t index() const { return _index; }
    bool isSkip() const { return _isSkip; }
    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const { return _built[name]; }

private:
    static const components::layout::Row<XueZhanTeamCell> kLayout[];

    void onTouchHandler();
    const net::data::battle::BattleNpcInfo& npc() const;

    int32_t _index;
    int32_t _poolId;
    bool _isSkip;
    runtime::Ref<net::data::battle::BattleNpcInfo> _data;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Built _built;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<components::RoleHeadCell> _header;
};

// The current gate of a trial run: the rules and the run so far, whether the gate may be
// skipped, three opponents to fight and the ranking button.
class XueZhanTeamCell_IOS : public XueZhanRecordView<net::data::battle::BattleGateInfo> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanTeamCell_IOS";
    static constexpr const char* TEAM_ATLAS = "ui_xuezhan_team";
    static constexpr const char* SKIP_TEXT = "本次闯关可以跳过";

    XueZhanTeamCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<net::data::battle::BattleGateInfo> data);
    std::string className() const override { return NAME; }

    // A gate may be skipped once the anchors of every run so far (9 a gate) reach past it.
    static bool skippable(int32_t currGates, int32_t historyStars);
    static std::string titleText(const net::data::battle::BattleGateInfo& data);
    // Where the three opponents go in a free band: the first one's offset from the band's top,
    // the step between them and their scale, so that the last one ends inside the band.
    struct Placement {
        double first = 0, step = 0, scale = 1;
    };
    static constexpr double MIN_SCALE = 0.25;
    static Placement place(double avail, double cellHeight, double u);

    void imageLoadComplete();
    const std::vector<runtime::Ref<XueZhanTeamCell>>& cells() const { return _cells; }
    const components::layout::Handle<components::VQButton>& rankButton() const { return _rankBtn; }
    const components::layout::Handle<engine::text::TextField>& titleField() const { return _titleField; }

protected:
    void initUI() override;
    void dispose() override;

private:
    static const components::layout::Row<XueZhanTeamCell_IOS> kLayout[];
    static const components::layout::Row<XueZhanTeamCell_IOS> kOpponent[];

    void showRankViewHandler();
    static double titleHeight(const components::layout::Ctx& c);
    static Placement placeIn(const components::layout::Ctx& c);

    double _cellHeight = 0;
    components::layout::Handle<engine::text::TextField> _titleField;
    components::layout::Handle<components::VQButton> _rankBtn;
    std::vector<runtime::Ref<XueZhanTeamCell>> _cells;
};

}
