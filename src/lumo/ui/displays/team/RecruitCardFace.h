#pragma once

#include <cstdint>
#include <vector>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class TeamRoleView;

// The card of a recruited crew member, shared by the recruit result page and the card the
// recruit celebration carries: background, body, four attributes, name, and either the souls
// note or the fate list. The host's tree owns the pieces; drawing a second result replaces
// the first one's.
class RecruitCardFace : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.team::RecruitCardFace"; }

    // The card background, placed by x and y (computed on the background itself).
    void build(engine::display::DisplayObjectContainer& host, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        components::layout::Compute x, components::layout::Compute y);
    // The member-dependent parts; the body view is returned for its touches.
    runtime::Ref<TeamRoleView> draw(engine::display::DisplayObjectContainer& host, const net::data::cashshop::RecruitRes& res,
        int32_t poolid);
    // Centres the name image on the card once its texture is in.
    void nameLoaded();
    void clear();
    // The table that made the card's background ("bg"), for the host's rows to stand by.
    const components::layout::Built& frame() const { return _frame; }

    // The member a recruit shows: the reply's record when it carries attributes, else the
    // role table's base values.
    static runtime::Ref<net::data::player::RoleData> memberOf(const net::data::cashshop::RecruitRes& res);

    components::layout::Handle<engine::display::Image> bgImage;
    components::layout::Handle<engine::display::Image> attBg;
    components::layout::Handle<engine::display::Sprite> yuanSprite;
    components::layout::Handle<engine::display::Image> yuan;
    components::layout::Handle<TeamRoleView> body;
    components::layout::Handle<lumo::common::image::RIFaceBodyName> name;
    components::layout::Handle<engine::text::TextField> soulTxt;
    components::layout::Handle<components::VQIconLabel> attrs[4];
    std::vector<components::layout::Handle<components::VQIconLabel>> fates;

private:
    struct Layout;

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Compute _x = nullptr;
    components::layout::Compute _y = nullptr;
    components::layout::Handle<engine::display::Sprite> _bodyLayer;
    components::layout::Built _frame;
    // What the draw in progress reads.
    const net::data::cashshop::RecruitRes* _res = nullptr;
    runtime::Ref<net::data::player::RoleData> _member;
    int32_t _poolid = 0;
    runtime::Value _fateList;
    int32_t _fate = 0;
};

}
