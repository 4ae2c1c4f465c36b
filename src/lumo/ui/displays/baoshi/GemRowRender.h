#pragma once

#include <string>

#include "engine/display/Image.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"

namespace lumo::ui::displays::baoshi {

// A row of the gem lists: the item's background from the atlas the item carries, its gem
// cell, level and attribute labels and one button, rebuilt for every item the list hands it
// and as large as its background.
class GemRowRender : public components::VQListRender {
public:
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void dispose() override;

    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    const components::layout::Handle<GemStoneCell>& cell() const { return _itemIcon; }

protected:
    GemRowRender() : VQListRender(false) {}

    // Builds the row's table from `_data`.
    virtual void buildRow() = 0;
    // Drops the handles of the derived row.
    virtual void dropOwn() {}

    // The background `region` of the atlas `item` carries, at scale `u`.
    static runtime::Ref<engine::display::DisplayObject> background(const runtime::Value& item, const char* region, double u);
    static runtime::Ref<engine::display::DisplayObject> label(double u, const std::string& icon, const std::string& text);

    components::layout::Handle<engine::display::Image> _cellBg;
    components::layout::Handle<GemStoneCell> _itemIcon;
    components::layout::Handle<components::VQIconLabel> _levelIcon;
    components::layout::Handle<components::VQIconLabel> _attrIcon;
    components::layout::Handle<components::VQButton> _btn;

private:
    void removeAllDis();
};

}
