#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"
#include "lumo/Forward.h"

namespace lumo::skills::battle {

class BattleRes;

// An animation class as data: its qualified name and how to make one.
struct SkillClass {
    const char* name;
    runtime::Ref<base::SkillBase> (*make)();
};

// The skill registry: skill id -> animation class and kind, and the factory over it.
class BattleSkillFactory {
public:
    struct Row {
        int32_t id;
        const SkillClass* cls;
        int32_t type;
    };

    BattleSkillFactory() = delete;

    // The 99 rows; look-ups take the first match.
    static const std::vector<Row>& SkillList();

    // Attacks come wrapped so that their banner or intro plays first; none for an unknown id.
    static runtime::Ref<base::SkillBase> createSkill(int32_t skillId, const runtime::Ref<BattleRes>& battleRes);
    static int32_t getSkillType(int32_t skillId);
    static const SkillClass* getSkillClass(int32_t skillId);
    static int32_t getSkillIdByclass(const SkillClass* cls);
    static int32_t getRandSmartSkillId();
};

}
