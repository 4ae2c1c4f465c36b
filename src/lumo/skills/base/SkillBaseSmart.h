#pragma once

#include <limits>
#include <string>

#include "lumo/skills/base/SkillBaseOneAni.h"
#include "runtime/geom/Point.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "engine/Forward.h"

namespace lumo::skills::base {

// What a single-target attack is made of: its clip files, the frame its number shows from,
// the number's font and colour and the shift of the clip's pivot.
struct SmartRow {
    const char* reskey = "";
    int32_t tfStartFrame = 10;
    bool labelFont = false;
    uint32_t colorDamageFont = 0xFFFFFFFF;
    double deltaX = 3;
    double deltaY = -7;
};

// A single-target attack: one clip over the two fighters' cells, showing their faces, with a
// rising damage number and a hit overlay from a set frame on.
class SkillBaseSmart : public SkillBaseOneAni {
public:
    explicit SkillBaseSmart(const SmartRow& row = SmartRow {});
    ~SkillBaseSmart() override;

    std::string className() const override { return "lumo.skills.base::SkillBaseSmart"; }

    battle::ResNeedList resNeedVec() override;
    void start() override;
    void stop() override;
    int32_t skillType() const override { return 1; }
    void createMC() override;

    const SmartRow& row() const { return _row; }
    std::string reskey() const { return _row.reskey; }
    int32_t tfStartFrame() const { return _row.tfStartFrame; }
    double deltaX() const { return _row.deltaX; }
    double deltaY() const { return _row.deltaY; }
    virtual bool toShowTfDamage() const { return true; }
    int32_t frameRate() const { return 12; }
    std::string nameDamageFont() const;
    uint32_t colorDamageFont() const { return _row.colorDamageFont; }
    int32_t nameDamageFontSize() const;
    const runtime::geom::Point& location() const { return _location; }
    virtual void setLocation(const runtime::geom::Point& value) { _location = value; }

    std::string PNGResUrl() const;
    std::string XMLresUrl() const;
    static std::string skillNamePngResUrl();
    static std::string skillNameXmlResUrl();

    virtual vexil::ReplaceMap replaceObj();
    virtual vexil::ScaleList scaleObj();
    vexil::ReplaceMap getSBHitReplaceObj(int32_t effect);

    void createTfDamage();
    void createEffect();
    void enterFrameHandlerMC(int32_t frame, vexil::ConvertedMovieClip* clip);

    const runtime::Ref<engine::text::TextField>& tfDamage() const { return _tfDamage; }
    const runtime::Ref<vexil::ConvertedMovieClip>& effectSk() const { return _effectSk; }

protected:
    void startProcess() override;
    void stopProcess() override;
    // The cell a clip of this skill is anchored at: the team-1 fighter.
    engine::display::DisplayObject* anchorCell() const;

    SmartRow _row;

private:
    runtime::Ref<engine::text::TextField> _tfDamage;
    double _tfAlpha = std::numeric_limits<double>::quiet_NaN();
    runtime::geom::Point _location;
    runtime::Ref<vexil::ConvertedMovieClip> _effectSk;
    runtime::Ref<engine::display::Sprite> _rw002Face;
};

}
