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

// One gem slot of a piece: an empty slot with its rule and the inlay button, a locked slot
// with its opening level, or a gem with its level, attribute and the remove button. The
// row is rebuilt for every item the list hands it.
class GemstoneXiangQianRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneXiangQianRender";
    GemstoneXiangQianRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void dispose() override;
    // The strengthen level that opens this row's slot; -1 when the table does not say.
    int32_t getEquipQhLevel() const;
    void listener();

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& button() const { return _btn; }
    const Handle<engine::text::TextField>& openingText() const { return _kaiqiLevel; }
    const Handle<engine::text::TextField>& ruleText() const { return _xqdesc; }
    const Handle<components::VQIconLabel>& levelLabel() const { return _levelIcon; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _attrIcon; }
    const Handle<GemStoneCell>& cell() const { return _itemIcon; }

private:
    struct Layout;
    void removeAllDis();

    Handle<engine::display::Image> _cellBg;
    Handle<GemStoneCell> _itemIcon;
    Handle<components::VQIconLabel> _levelIcon;
    Handle<components::VQIconLabel> _attrIcon;
    Handle<components::VQButton> _btn;
    Handle<engine::text::TextField> _kaiqiLevel;
    Handle<engine::text::TextField> _xqdesc;
};

}
