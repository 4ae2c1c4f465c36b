#pragma once

#include <cstdint>
#include <string>

#include "lumo/skills/base/SkillBaseOneAni.h"
#include "runtime/Value.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::skills::effects::uieffects {

// A keyed celebration: one converted clip named by the key, placed, scaled, timed and looped
// by the key's settings row, and stopped with one report per start. Only an effect set
// creates and drives effects.
class EffectBase : public base::SkillBaseOneAni {
public:
    ~EffectBase() override;

    std::string className() const override { return "lumo.skills.effects.uieffects::EffectBase"; }

    battle::ResNeedList resNeedVec() override;
    void createMC() override;
    void stop() override;

    // Moves the clip to `frame` and halts it there; nothing without a clip.
    void gotoAndStop(int32_t frame = 1);

    virtual double mcScaleX() const;
    virtual double mcScaleY() const;
    virtual double scale() const;
    virtual double positionX() const;
    virtual double positionY() const;
    virtual vexil::ReplaceMap replaceObj() { return {}; }
    virtual vexil::ScaleList scaleObj() { return {}; }
    virtual int32_t frameRate() const;
    virtual bool loop() const;
    runtime::Ref<runtime::utils::ByteArray> getResBmdOrCtf() const;
    runtime::Ref<runtime::xml::XML> getResXml() const;
    virtual std::string PNGResUrl() const;
    virtual std::string XMLResUrl() const;
    // Empty for a key without a clip.
    virtual std::string effectName() const;
    virtual int32_t effectKey() const { return _key; }

    const runtime::Value& data() const { return _data; }

protected:
    EffectBase(int32_t key, runtime::Value data, runtime::Ref<battle::BattleRes> battleRes);

    void startProcess() override;

    // A number of the data, 0 when it is missing or no number.
    double dataNumber(const char* field) const;
    // An atlas built from a loaded picture and its XML of the resource set; none when either is missing.
    runtime::Ref<engine::textures::TextureAtlas> pairAtlas(const std::string& pngUrl, const std::string& xmlUrl) const;

    runtime::Value _data;

private:
    int32_t _key = 0;
    uint32_t _startRun = 0;
};

// A sprite holding one picture of an atlas; empty (no image) when the atlas or picture is missing.
struct Picture {
    enum class Anchor { TopLeft, Centre };
    Anchor anchor = Anchor::TopLeft;
    double dx = 0;
    double dy = 0;
    bool flatten = false;
};
runtime::Ref<engine::display::Sprite> replacedPicture(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& texture, const Picture& how);

}
