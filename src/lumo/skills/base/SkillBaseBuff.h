#pragma once

#include "lumo/skills/base/SkillBaseOneAni.h"
#include "vexil/TimelineClipImporter.h"

namespace lumo::skills::base {

// What a buff is made of: its clip files, the placeholders that show the fighter's face and
// whether the clip stands in for the fighter's cell while it plays.
struct BuffRow {
    const char* key = "";
    const char* faceSlots[2] = { nullptr, nullptr };
    bool hidesCell = false;
};

// A passive skill shown at the start of a fight: one clip over the fighter's cell.
class SkillBaseBuff : public SkillBaseOneAni {
public:
    explicit SkillBaseBuff(const BuffRow& row = BuffRow {}) : _row(row) { }

    std::string className() const override { return "lumo.skills.base::SkillBaseBuff"; }

    battle::ResNeedList resNeedVec() override;
    int32_t skillType() const override { return 4; }
    void createMC() override;
    void start() override;
    void stop() override;

    std::string buffResKey() const { return _row.key; }
    std::string PNGResUrl() const;
    std::string XMLResUrl() const;
    vexil::ReplaceMap replaceObj();

private:
    bool showsFace() const { return _row.faceSlots[0] != nullptr; }

    BuffRow _row;
};

}
