#pragma once

#include <string>

#include "lumo/ui/displays/baoshi/GemRowRender.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::baoshi {

// One gem slot of a piece: an empty slot with its rule and the inlay button, a locked slot
// with its opening level, or a gem with its level, attribute and the remove button. The
// row is rebuilt for every item the list hands it.
class GemstoneXiangQianRender : public GemRowRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneXiangQianRender";
    GemstoneXiangQianRender() = default;
    std::string className() const override { return NAME; }

    // The strengthen level that opens this row's slot; -1 when the table does not say.
    int32_t getEquipQhLevel() const;
    void listener();

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& openingText() const { return _kaiqiLevel; }
    const Handle<engine::text::TextField>& ruleText() const { return _xqdesc; }
    const Handle<components::VQIconLabel>& levelLabel() const { return _levelIcon; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _attrIcon; }

protected:
    void buildRow() override;
    void dropOwn() override;

private:
    struct Layout;

    Handle<engine::text::TextField> _kaiqiLevel;
    Handle<engine::text::TextField> _xqdesc;
};

}
