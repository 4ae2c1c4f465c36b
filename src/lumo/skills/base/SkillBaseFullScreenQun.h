#pragma once

#include <vector>

#include "lumo/skills/base/SkillBase.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "engine/Forward.h"

namespace vexil {
class ConvertedMovieClip;
}

namespace lumo::skills::base {

// A scale entry of a group skill's effect clip, from the caster's body picture (w x h) and the
// screen ratios: x = cx + wx * w + rwx * RW, y = cy + hy * h + rhy * RH.
struct QunScale {
    const char* name;
    double cx = 0, cy = 0, wx = 0, hy = 0, rwx = 0, rhy = 0, scaleX = 0, scaleY = 0;
    bool needsBody() const { return wx != 0 || hy != 0; }
};

// What a group skill is made of. S: the effect frame from which the cycle plays; T: the cycle
// frame changes shown before the skill ends.
struct QunRow {
    enum Variant : uint8_t { Plain, EffectLeaves, CentredBody, TwoBodies, OwnScales, MirroredCycle };
    const char* resKey = "";
    int32_t cycleStartFrame = 0;
    int32_t cycleFrameTotalNum = 0;
    Variant variant = Plain;
    std::vector<QunScale> ownScales {};
};

// A special attack on the whole enemy line: an opening clip, then a looping clip with one hit
// clip and number per struck enemy, overlays for critical hits, blocks and dodges, and the
// summed damage, counting up over six cycle frames.
class SkillBaseFullScreenQun : public SkillBase {
public:
    static constexpr int32_t DAMAGE_ANI_TOTAL_FRAMES = 6;
    // Game time after which a skill that has not ended by itself is stopped.
    static constexpr double MAX_SECONDS = 60;

    explicit SkillBaseFullScreenQun(const QunRow& row = QunRow {});
    ~SkillBaseFullScreenQun() override;

    std::string className() const override { return "lumo.skills.base::SkillBaseFullScreenQun"; }

    battle::ResNeedList resNeedVec() override;
    int32_t skillType() const override { return 3; }

    std::string resKey() const { return _row.resKey; }
    int32_t cycleFrameRate() const { return 12; }
    double hitFixX() const { return 114; }
    double hitFixY() const { return -100; }
    std::string effectRoleMcReplaceName() const { return "rw01"; }
    std::string hitRoleMcReplaceName() const { return "rw001"; }
    double scaleMCEffect() const;
    std::string PNGEffect() const;
    std::string AtlasXmlEffect() const;
    std::string PNGCycle() const;
    std::string AtlasXmlCycle() const;
    std::string PNGHIT() const;
    std::string AtlasXmlHIT() const;

    vexil::ReplaceMap effectReplaceObj();
    vexil::ScaleList effectScaleObjAry();
    vexil::ReplaceMap getHitReplaceObj(int32_t faceId, const runtime::Ref<engine::text::TextField>& number);
    vexil::ReplaceMap getSBHitReplaceObj(int32_t faceId, int32_t effect);

    void createMCEffect();
    void createMCCycle();
    void createMCHitVector();
    void createEffect();
    void mcEffectEnterFrameFunc(int32_t frame, vexil::ConvertedMovieClip* clip = nullptr);
    void mcCycleEnterFrameFunc(int32_t frame, vexil::ConvertedMovieClip* clip = nullptr);

    const runtime::Ref<vexil::ConvertedMovieClip>& mcEffect() const { return _mcEffect; }
    const runtime::Ref<vexil::ConvertedMovieClip>& mcCycle() const { return _mcCycle; }
    const std::vector<runtime::Ref<vexil::ConvertedMovieClip>>& vecMcHit() const { return _vecMcHit; }
    const std::vector<runtime::Ref<vexil::ConvertedMovieClip>>& vecEffect() const { return _vecEffect; }
    const std::vector<runtime::Ref<engine::text::TextField>>& vecTfDamageHit() const { return _vecTfDamageHit; }
    const runtime::Ref<engine::text::TextField>& tfDamage() const { return _tfDamage; }
    const runtime::Ref<engine::display::Image>& damageImage() const { return _damageImage; }

protected:
    void startProcess() override;
    void stopProcess() override;
    bool prepareProcess() override;

    int32_t _cycleStartFrame = 0;
    int32_t _cycleFrameTotalNum = 0;
    int32_t _cycleFrameNum = 0;
    int32_t _damageAniFrames = 0;

private:
    void startCycle();
    void showTotalDamage();
    void onEffectComplete();
    void cancelGuard();

    QunRow _row;
    bool _cycleStarted = false;
    runtime::Ref<vexil::ConvertedMovieClip> _mcEffect;
    runtime::Ref<vexil::ConvertedMovieClip> _mcCycle;
    std::vector<runtime::Ref<vexil::ConvertedMovieClip>> _vecMcHit;
    std::vector<runtime::Ref<vexil::ConvertedMovieClip>> _vecEffect;
    runtime::Ref<engine::display::Image> _damageImage;
    runtime::Ref<engine::text::TextField> _tfDamage;
    std::vector<runtime::Ref<engine::text::TextField>> _vecTfDamageHit;
    runtime::Ref<engine::animation::DelayedCall> _guard;
};

}
