/*
 * Declares a control that holds four percentages and the eight display references and atlas they
 * are shown with. Setters only store and invalidate; the protected initialize() and draw() carry
 * the numbers to the bars.
 */
#pragma once

#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::skills::biping {

class XueTiaoItem;

// The contest bar set: both teams' mana over hit points, mirrored about the centre emblem.
class XueTiao final : public toolkit::core::ToolkitControl {
public:
    explicit XueTiao(runtime::Ref<engine::textures::TextureAtlas> atlas);
    ~XueTiao() override;

    std::string className() const override { return "lumo.skills.biping::XueTiao"; }

    // Percentages: values outside 0 to 100 and unchanged values are ignored.
    int32_t mp1() const { return _mp1; }
    void setMp1(int32_t value) { setPercent(_mp1, value); }
    int32_t hp1() const { return _hp1; }
    void setHp1(int32_t value) { setPercent(_hp1, value); }
    int32_t mp2() const { return _mp2; }
    void setMp2(int32_t value) { setPercent(_mp2, value); }
    int32_t hp2() const { return _hp2; }
    void setHp2(int32_t value) { setPercent(_hp2, value); }
    // Pushes all four percentages to the bars at once, without waiting for draw(); does nothing
    // while there are no bars.
    void injectHPMP();
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    // Takes the field by reference so that the four setters share one range test and one
    // invalidation.
    void setPercent(int32_t& field, int32_t value);

    // All four start full, matching the default value of a new bar.
    int32_t _mp1 = 100;
    int32_t _hp1 = 100;
    int32_t _mp2 = 100;
    int32_t _hp2 = 100;
    runtime::Ref<XueTiaoItem> _grey1, _grey2, _red1, _red2, _blue1, _blue2;
    runtime::Ref<engine::display::Image> _vs;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
