#pragma once

#include "lumo/ui/components/VQListRender.h"

namespace lumo::ui::displays::skill {

// A row of the engraving list: selecting it marks its engraving for selling (once in the skill
// manager's `tanbenToBeSoldIds`), deselecting it takes the mark away.
class TaBenListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::TaBenListRender";
    TaBenListRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override { _data = data; }
    using VQListRender::setData;
    bool isSelected() const override { return _selected; }
    void setIsSelected(bool selected) override;

private:
    bool _selected = false;
};


}
