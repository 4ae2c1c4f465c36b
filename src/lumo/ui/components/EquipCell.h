#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// One equipment or skill slot of a crew member's card: empty, a background and a label
// naming the slot; filled, the item's icon with its name, a level corner and (equipment) a
// refine badge. It only lays out what the owner gives it.
class EquipCell : public toolkit::core::ToolkitControl {
public:
    EquipCell();

    std::string className() const override { return "lumo.ui.components::EquipCell"; }

    int32_t type() const { return _type; }
    void setType(int32_t value) { _type = value; }
    int32_t index() const { return _index; }
    void setIndex(int32_t value) { _index = value; }
    int32_t state() const { return _state; }
    void setState(int32_t value) { _state = value; }
    const runtime::Value& data() const { return _data; }
    void setData(const runtime::Value& value) { _data = value; }

    void setBackground(const runtime::Ref<engine::textures::Texture>& texture);
    void setLabel(const runtime::Ref<engine::textures::Texture>& texture);
    const runtime::Ref<engine::display::DisplayObject>& icon() const { return _item; }
    void setIcon(const runtime::Ref<engine::display::DisplayObject>& item);
    void setText(const std::string& value);
    // The name line's colour: black by default, for the light ground around the crew page's cards.
    void setTextColor(uint32_t value);
    void setLevel(int32_t level, int32_t aptitude);
    void setJingLian(int32_t level, int32_t aptitude);
    // A texture adds an overlay above the item; null removes it.
    void setMask(const runtime::Ref<engine::textures::Texture>& texture);
    // Scales the cell and multiplies the scale of every child but text fields.
    void setScale(double value) override;

    // The background's size; 105 x RationScreenMax without one.
    double width() override;
    double height() override;
    void reset();
    void dispose() override;

    const runtime::Ref<engine::text::TextField>& nameLine() const { return _txt; }
    const runtime::Ref<engine::text::TextField>& levelText() const { return _lvTxt; }
    const runtime::Ref<engine::display::Image>& levelCorner() const { return _lvBg; }
    const runtime::Ref<engine::display::Image>& refineBadge() const { return _jinglianBg; }
    const runtime::Ref<engine::display::Image>& overlay() const { return _mask; }
    const runtime::Ref<engine::display::Image>& backgroundImage() const { return _bg; }
    const runtime::Ref<engine::display::Image>& labelImage() const { return _label; }

private:
    static const layout::Row<EquipCell> kText[];
    static const layout::Row<EquipCell> kLevel[];
    static const layout::Row<EquipCell> kRefine[];

    bool holds(const engine::display::DisplayObject* child) const;

    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::display::Image> _label;
    int32_t _type = -1;
    runtime::Ref<engine::text::TextField> _txt;
    uint32_t _textColor = 0x000000;
    runtime::Ref<engine::display::DisplayObject> _item;
    int32_t _index = -1;
    runtime::Value _data = runtime::Value::null();
    runtime::Ref<engine::display::Image> _lvBg;
    runtime::Ref<engine::text::TextField> _lvTxt;
    runtime::Ref<engine::display::Image> _jinglianBg;
    int32_t _state = -1;
    runtime::Ref<engine::display::Image> _mask;
    int32_t _levelGrade = 0;
    int32_t _refineLevel = 0;
    int32_t _refineGrade = 0;
};

}
