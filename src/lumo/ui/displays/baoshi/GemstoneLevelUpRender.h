#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace lumo::ui::components {
class VQButton;
class VQIconLabel;
}

namespace lumo::ui::displays::baoshi {

class GemStoneCell;

// A gem kind and level owned: picture, name, level, attribute, count, description and the
// merge button (off for level 10 and for fewer gems than one merge takes).
class GemstoneLevelUpRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneLevelUpRender";
    GemstoneLevelUpRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void dispose() override;
    void listener();

    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    const components::layout::Handle<GemStoneCell>& cell() const { return _itemIcon; }

private:
    struct Layout;
    void removeAllDis();

    components::layout::Handle<engine::display::Image> _cellBg;
    components::layout::Handle<GemStoneCell> _itemIcon;
    components::layout::Handle<components::VQIconLabel> _levelIcon;
    components::layout::Handle<components::VQIconLabel> _attrIcon;
    components::layout::Handle<engine::text::TextField> _nameTf;
    components::layout::Handle<engine::text::TextField> _descTf;
    components::layout::Handle<engine::text::TextField> _numTf;
    components::layout::Handle<components::VQButton> _btn;
};

}
