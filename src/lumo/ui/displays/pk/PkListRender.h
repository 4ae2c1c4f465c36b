#pragma once

#include "lumo/ui/displays/pk/ArenaRowBase.h"

namespace lumo::ui::components::listRender {

// A row of the ranked arena: a top player, one who beat the player, an opponent to challenge,
// the player's own row or a weaker player. Fight, fight back, view the line-up or refresh the
// points; a tap on another real player's row offers a message and a friend request.
class PkListRender : public ArenaRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::PkListRender";
    static constexpr const char* NO_TEAM = "无法查看该阵容";

    PkListRender() = default;
    std::string className() const override { return NAME; }

protected:
    void buildDetails(const layout::Built& base) override;
    void attack() override;
    void showTeam() override;
    void invite() override;

private:
    using DetailRow = layout::Row<PkListRender>;
    static const DetailRow kDetails[];
};

}
