#pragma once

#include "lumo/ui/displays/pk/ArenaRowBase.h"

namespace lumo::ui::displays::kuafu {

// A row of the cross-server ranking: as the ranked arena's rows, with the player's home zone
// before the name, the four encouragement levels, and buttons only while the arena is open
// (an opponent to attack only within the five places above the player).
class KuaFuPkListRender : public components::listRender::ArenaRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::KuaFuPkListRender";
    static constexpr const char* NO_TEAM = "该队伍无法查看阵容";
    static constexpr int32_t NAME_LIMIT = 13;

    KuaFuPkListRender() = default;
    std::string className() const override { return NAME; }

protected:
    bool hasButton() const override;
    double buttonNudge() const override;
    void buildDetails(const components::layout::Built& base) override;
    void attack() override;
    void showTeam() override;
    void invite() override;

private:
    using DetailRow = components::layout::Row<KuaFuPkListRender>;
    static const DetailRow kDetails[];
};

}
