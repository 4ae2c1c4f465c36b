#pragma once

#include <cstdint>

#include "engine/display/Image.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "toolkit/controls/ScrollContainer.h"

// What the panel's main view and its engraving slots both read.
namespace lumo::ui::displays::skill {

namespace infopanel {

// The engraving area shows from this fleet level.
inline constexpr int32_t ENGRAVING_LEVEL = 20;

inline int32_t fleetLevel()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() && hub->data()->player ? hub->data()->player->level : 0;
}

}

// The panel's frame and scrolling content, as the rows of either part measure them.
struct InfoPanelMeasures {
    using Ctx = components::layout::Ctx;

    static SkillInfoPanel& panel(const Ctx& c) { return c.owner<SkillInfoPanel>(); }
    static double frameWidth(const Ctx& c)
    {
        auto& p = panel(c);
        return p._bg ? p._bg->width() : p._width;
    }
    static double decorationWidth(const Ctx& c)
    {
        auto& p = panel(c);
        return p._huaWen ? p._huaWen->width() : p._width;
    }
    static double contentWidth(const Ctx& c) { return panel(c)._scroll->width(); }
    static double contentHeight(const Ctx& c) { return panel(c)._scroll->height(); }
};

}
