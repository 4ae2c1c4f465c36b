#pragma once

#include <cstdint>
#include <string>

namespace lumo::ui::displays::chenghao {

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
