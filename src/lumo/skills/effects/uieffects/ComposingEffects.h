/*
 * Declares the effects that fill their clip with pictures, most of them picked by values in the
 * effect's data. EffectBase::createMC asks replaceObj for the pictures, then scaleObj for the
 * scales, and passes both to the clip import; resNeedVec names the resources. Two effects also
 * hold a background image as a member, so they override lifecycle hooks as well. The
 * rock-paper-scissors trio shares one base class and varies only by constructor arguments and
 * class name.
 */
#pragma once

#include <array>

#include "lumo/skills/effects/uieffects/EffectBase.h"
#include "engine/Forward.h"

namespace lumo::skills::effects::uieffects {

// The celebrations that draw pictures of their own into named elements of their clip.

class EffectRoundStart final : public EffectBase {
public:
    // Valid indexes are 0 to 2 and operator[] does not check them, so a round number taken from
    // the data has to be bounded before it is used here.
    static constexpr std::array<const char*, 3> ROUND_NAMES { "yi", "er", "san" };
    EffectRoundStart(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectRoundStart"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    // A round index that is no integer counts as 0.
    int32_t dataAsRound() const;
};

class EffectCanWu final : public EffectBase {
public:
    EffectCanWu(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectCanWu"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    int32_t skillid() const;
};

class EffectQiangHua final : public EffectBase {
public:
    EffectQiangHua(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectQiangHua"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    // A missing, non-numeric or non-finite field arrives as 0, so the cast never meets NaN. It
    // cuts fractions toward zero, 7.9 becoming 7, and is defined only for values that fit int32_t.
    int32_t equipId() const { return static_cast<int32_t>(dataNumber("equipId")); }
    // A missing level reads as 0 and cannot be told apart from a real level 0.
    int32_t level() const { return static_cast<int32_t>(dataNumber("level")); }
};

class EffectEquipHeCheng final : public EffectBase {
public:
    EffectEquipHeCheng(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectEquipHeCheng"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    int32_t equipId() const { return static_cast<int32_t>(dataNumber("equipId")); }
};

class EffectXuYuan final : public EffectBase {
public:
    EffectXuYuan(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    ~EffectXuYuan() override;
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectXuYuan"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    // The returned reference aliases the member: it shows whatever _bgImage holds when it is read,
    // null included, and must not outlive the effect.
    const runtime::Ref<engine::display::Image>& background() const { return _bgImage; }

protected:
    // The inherited version creates the clip when none is held and schedules the end when none can
    // be made, so an override that does not call it loses both.
    void startProcess() override;
    void stopProcess() override;

private:
    runtime::Ref<engine::display::Sprite> getFaceIcon(int32_t faceId, double alpha = 1);
    runtime::Ref<engine::display::Sprite> getCountIcon(int32_t count);
    void dropBackground();

    runtime::Ref<engine::display::Image> _bgImage;
    runtime::Ref<engine::textures::TextureAtlas> _bgAtlas;
};

class EffectZhaoMu final : public EffectBase {
public:
    EffectZhaoMu(runtime::Value data, runtime::Ref<battle::BattleRes> res);
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectZhaoMu"; }
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    // The inherited version can return with mc still null, when the key has no name, the resources
    // are absent or the import fails, so code that follows it has to test mc first.
    void createMC() override;
    void dispose() override;
    const runtime::Ref<engine::display::Image>& background() const { return _image; }

private:
    void onEnterFrame(int32_t frame, vexil::ConvertedMovieClip* clip);
    void dropBackground();

    runtime::Ref<engine::display::Image> _image;
};

// The three rock-paper-scissors outcomes differ only in the right hand: left - 1, left, left + 1.
class EffectCaiQuan : public EffectBase {
public:
    static std::string getTexNameById(int32_t id);
    battle::ResNeedList resNeedVec() override;
    vexil::ReplaceMap replaceObj() override;
    vexil::ScaleList scaleObj() override;
    const std::string& leftTextName() const { return _leftTextName; }
    const std::string& rightTextName() const { return _rightTextName; }

protected:
    // Protected, so the class can be built only through a subclass, which supplies the key and the
    // shift: 21 with -1, 22 with 0, 23 with 1.
    EffectCaiQuan(int32_t key, int32_t rightShift, runtime::Value data, runtime::Ref<battle::BattleRes> res);

private:
    int32_t _left = 0;
    int32_t _rightShift = 0;
    std::string _leftTextName;
    std::string _rightTextName;
};

class EffectCaiQuanWin final : public EffectCaiQuan {
public:
    // The settings rows for keys 21, 22 and 23 are equal apart from the key: scaled by width,
    // centred, shaded, 6 frames per second, not looped. A change to one outcome's look usually has
    // to be made in all three rows.
    EffectCaiQuanWin(runtime::Value data, runtime::Ref<battle::BattleRes> res) : EffectCaiQuan(21, -1, std::move(data), std::move(res)) { }
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectCaiQuanWin"; }
};

class EffectCaiQuanEven final : public EffectCaiQuan {
public:
    EffectCaiQuanEven(runtime::Value data, runtime::Ref<battle::BattleRes> res) : EffectCaiQuan(22, 0, std::move(data), std::move(res)) { }
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectCaiQuanEven"; }
};

class EffectCaiQuanLose final : public EffectCaiQuan {
public:
    EffectCaiQuanLose(runtime::Value data, runtime::Ref<battle::BattleRes> res) : EffectCaiQuan(23, 1, std::move(data), std::move(res)) { }
    std::string className() const override { return "lumo.skills.effects.uieffects::EffectCaiQuanLose"; }
};

}
