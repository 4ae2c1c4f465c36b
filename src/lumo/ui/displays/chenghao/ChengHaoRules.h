#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/Forward.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::chenghao {

// The momentum bonus as both title windows write it: the "qishi" icon before the text.
runtime::Ref<components::VQIconLabel> momentumLabel(double width, uint32_t colour);
// On the windows' dark panels the momentum bonus reads in the light tone of the texts
// beside it; the dark brown it takes on the badge's light card would not read there.
inline constexpr uint32_t kMomentumOnPanel = 0xEDE4D1;

// The rules every title view shares: which picture a title shows, which frame its badge
// wears, and how its momentum bonus reads.
struct ChengHaoRules {
    // The three kinds whose badge frame follows the title's rank, not its level.
    static bool isRankKind(const std::string& type);
    // Titles 1002 to 1006 share the picture of 1001, 1007 to 1010 that of 1007.
    static std::string iconOf(int32_t id, const std::string& iconName);
    // The badge frame: by id for the rank kinds (0 for an id outside 1001 to 1010), else the
    // level clamped to 1..6.
    static int32_t frameRank(int32_t id, const std::string& type, int32_t level);
    // A rate below 1 is a fraction and reads as a percentage: 0.05 at level 3 is "15%".
    // A rate that is no number reads as empty.
    static std::string bonusText(double rate, int32_t level);
};

}
