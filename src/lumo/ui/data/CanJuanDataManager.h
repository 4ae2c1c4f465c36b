#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The skill-fragment hunt: the fragment collection, its owners, robbery and merge requests of
// the skill module, the paged fragment rows of the battle activities, the owner rows, the
// robbery in progress for the fight result, and the merge celebration.
class CanJuanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CanJuanDataManager";
    std::string className() const override { return NAME; }

    // The item kind of skill fragments (item id / 1,000,000).
    static constexpr int32_t CANJUAN = 12;

    void requestCanjuanList();
    void onCanjuanList(const runtime::Value& bag);
    void addPop_FirstTimeGetCanJuan() {}
    void requestCanjuanOwnerQuery(int32_t canjuanId);
    void requestCanjuanOwnerQueryBySkillID(int32_t skillId);
    // The item id of fragment `pos` (from 1) of a skill.
    static int32_t getCanjuanIdFromSkillId(int32_t skillId, int32_t pos);
    void requestCanjuanMerge(int32_t skillId);
    void onCanjuanMergeRes(const runtime::Value& res);
    void requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t canjuanId);
    void onCanjuanOwnerList(const runtime::Value& list);
    void onCanjuanSingleSkillData(const runtime::Value& skill);
    void onCanjuanRobberyRes(const runtime::Value& res, int32_t source = 0);
    // The fragment rows of the battle activities, six skills a row.
    runtime::ValueArray getCanJuanList(const runtime::Value& bag) const;
    runtime::Ref<toolkit::data::ListCollection> getOwnerList(const runtime::Value& list, int32_t poolId) const;
    void effectloadok();
    void oneEffectStopHandler(int32_t index);
    // Where the fragment slots go around a skill image, for 3, 4 or 6 fragments.
    static std::vector<runtime::geom::Point> getCanJuanPos(int32_t count, engine::display::DisplayObject& image);

    int32_t selectSkillId = 0;
    int32_t curSkillGot = 0;
    int32_t curSkillTotal = 0;
    runtime::Value canjuanRobberyTempObject = runtime::Value::null();
    runtime::Value canjuanResult;
    runtime::Ref<net::data::player::SkillData> _canjuanSkill;
    support::CelebrationSlot _effectSet { this };
};

}
