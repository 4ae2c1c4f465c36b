#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumo::skills::battle {

// One resource a skill needs: an atlas by name, or an XML or texture-data file by path.
struct BattleResNeed {
    static constexpr int32_t TYPE_ATLAS = 1;
    static constexpr int32_t TYPE_XML = 2;
    static constexpr int32_t TYPE_BITMAP = 3;

    int32_t type = TYPE_ATLAS;
    std::string resUrl;
};

using ResNeedList = std::vector<BattleResNeed>;

}
