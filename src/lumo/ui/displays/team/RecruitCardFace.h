#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
class Sprite;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace lumo::common::image {
class RIFaceBodyName;
}
namespace lumo::net::data::cashshop {
class RecruitRes;
}
namespace lumo::net::data::player {
class RoleData;
}
namespace lumo::ui::components {
class VQIconLabel;
}

namespace lumo::ui::displays::team {

class TeamRoleView;

// The card of a recruited crew member, shared by the recruit result page and the card the
// recruit celebration carries: background, body, four attributes, name, and either the souls
// note or the fate list. Drawing a second result replaces the first one's parts.
class RecruitCardFace {
public:
    // The fixed parts, the card background at (x, y) of the host.
    void build(engine::display::DisplayObjectContainer& host, const runtime::Ref<engine::textures::TextureAtlas>& atlas, double x,
        double y);
    // The member-dependent parts; the body view is returned for its touches.
    runtime::Ref<TeamRoleView> draw(engine::display::DisplayObjectContainer& host, const net::data::cashshop::RecruitRes& res,
        int32_t poolid);
    // Centres the name image on the card once its texture is in.
    void nameLoaded(engine::display::DisplayObjectContainer& host);
    void clear();

    // The member a recruit shows: the reply's record when it carries attributes, else the
    // role table's base values.
    static runtime::Ref<net::data::player::RoleData> memberOf(const net::data::cashshop::RecruitRes& res);

    runtime::Ref<engine::display::Image> bgImage;
    runtime::Ref<engine::display::Image> attBg;
    runtime::Ref<engine::display::Sprite> yuanSprite;
    runtime::Ref<engine::display::Image> yuan;
    runtime::Ref<TeamRoleView> body;
    runtime::Ref<lumo::common::image::RIFaceBodyName> name;
    runtime::Ref<engine::text::TextField> soulTxt;
    runtime::Ref<components::VQIconLabel> attrs[4];
    std::vector<runtime::Ref<components::VQIconLabel>> fates;

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
