#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {

// What the skill cells share: a data setter that places frame and picture at the icon
// offsets and adds the grade frame and fruit-type mark (data keys `aptitude`, `fruitType`),
// the training mark, the scale of the three layers and the fixed 105-unit size.
class SkillCellBase : public VQCell {
public:
    std::string className() const override { return "lumo.ui.components::SkillCellBase"; }

    void setData(const runtime::Value& value) override;
    const runtime::Ref<engine::display::Image>& xiulianImg() const { return _xiulianImg; }
    // The seclusion training mark; level 0 shows none.
    virtual void setXiuLian(int32_t level, int32_t grade);
    // The record's grade, read from the skill table again.
    int32_t skillAptitude() const;
    const std::string& skillName() const { return _skillName; }
    int32_t skillId() const { return _skillId; }

    // Scales background, frame and picture to the value itself; the cell keeps its scale.
    void setScale(double value) override;
    double width() override;
    double height() override;
    void dispose() override;

    const runtime::Ref<engine::display::Image>& gradeFrame() const { return _gradeFrame; }
    const runtime::Ref<engine::display::Image>& fruitMark() const { return _fruitMark; }

protected:
    SkillCellBase(int32_t skillId, double scaleValue) : _skillId(skillId), _scaleValue(scaleValue) {}
    // Reads the record and sets the data; `grade` names the background. False without a record.
    bool build(int32_t poolId, int32_t grade);
    virtual double gradeFrameOffsetY() const;
    // Engraving pieces added after the marks (nothing here).
    virtual void addPieces() {}
    // The marks' scale: the UI scale times the cell's own.
    template <class Cell>
    static double markScale(const layout::Ctx& c)
    {
        return c.u * c.owner<Cell>()._scaleValue;
    }

    std::string _skillName;
    int32_t _skillId;
    double _scaleValue;
    runtime::Ref<engine::display::Image> _xiulianImg;

private:
    static const layout::Row<SkillCellBase> kMarks[];
    static const layout::Row<SkillCellBase> kTraining[];

    runtime::Ref<engine::display::Image> _gradeFrame;
    runtime::Ref<engine::display::Image> _fruitMark;
    int32_t _trainingLevel = 0;
    int32_t _trainingGrade = 0;
};

}
