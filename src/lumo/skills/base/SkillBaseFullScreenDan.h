#pragma once

#include <vector>

#include "lumo/skills/base/SkillBaseOneAni.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "engine/Forward.h"

namespace lumo::skills::base {

// One step of a full-screen skill's scale list: the base mirror of the caster's picture, a
// mirror, a background layer stretched to fill the stage, or a fixed offset in design units.
struct DanScale {
    enum Kind : uint8_t { Base, Mirror, Fitted, Offset };
    Kind kind = Base;
    const char* name = "";
    double scaleX = 0, x = 0, y = 0;
};

// What a full-screen single-target skill is made of: its clip files, the frames of its damage
// block (shown at S, counted from B over N frames), its scale list, the extra placeholders
// showing the caster or the target, and the lettering kept readable when mirrored.
struct DanRow {
    struct Added {
        const char* name;
        bool caster;
    };
    const char* resKey = "";
    int32_t textDamageShowFrame = 1;
    int32_t textDamageStartFrame = 2;
    int32_t textDamageFrames = 5;
    std::vector<DanScale> scales { { DanScale::Base } };
    std::vector<Added> added {};
    std::vector<std::string> skillNameImages {};
    bool showsTarget = true;
};

// A full-screen skill on one target: a clip centred on the stage over a black background, the
// fighters' bodies in it, and a damage number counting up under a total-damage label.
class SkillBaseFullScreenDan : public SkillBaseOneAni {
public:
    explicit SkillBaseFullScreenDan(const DanRow& row = DanRow {});
    ~SkillBaseFullScreenDan() override;

    std::string className() const override { return "lumo.skills.base::SkillBaseFullScreenDan"; }

    battle::ResNeedList resNeedVec() override;
    int32_t skillType() const override { return 2; }
    void createMC() override;

    int32_t textDamageShowFrame() const { return _row.textDamageShowFrame; }
    int32_t textDamageStartFrame() const { return _row.textDamageStartFrame; }
    int32_t textDamageFrames() const { return _row.textDamageFrames; }
    std::string resKey() const { return _row.resKey; }
    std::string PNGResUrl() const;
    std::string XMLResUrl() const;
    static std::string skillNamePngResUrl();
    static std::string skillNameXmlResUrl();
    bool noNeedToTurnDirection() const { return false; }
    const std::vector<std::string>& skillNameImages() const { return _row.skillNameImages; }
    virtual std::string roleMcReplaceName() const { return "rw01"; }
    std::string enemyMcReplaceName() const { return "rw02"; }
    double widthDesign() const { return 640; }
    int32_t frameRate() const { return 12; }
    virtual vexil::ReplaceMap replaceObj();
    virtual vexil::ScaleList scaleObject();
    static vexil::ScaleValue getBackgroundScaleObject();

    void initTextDamage();
    void handleEnterFrame(int32_t frame, vexil::ConvertedMovieClip* clip);

    const runtime::Ref<engine::display::Image>& damageImage() const { return _damageImage; }
    const runtime::Ref<engine::display::Image>& effectImg() const { return _effectImg; }
    const runtime::Ref<engine::text::TextField>& tfDamage() const { return _tfDamage; }

protected:
    void stopProcess() override;
    bool prepareProcess() override;

    DanRow _row;

private:
    runtime::Ref<engine::display::Image> _effectImg;
    runtime::Ref<engine::display::Image> _damageImage;
    runtime::Ref<engine::text::TextField> _tfDamage;
};

}
