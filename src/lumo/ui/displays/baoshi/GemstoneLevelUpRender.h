#pragma once

#include <string>

#include "lumo/ui/displays/baoshi/GemRowRender.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::baoshi {

// A gem kind and level owned: picture, name, level, attribute, count, description and the
// merge button (off for level 10 and for fewer gems than one merge takes).
class GemstoneLevelUpRender : public GemRowRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneLevelUpRender";
    GemstoneLevelUpRender() = default;
    std::string className() const override { return NAME; }

    void listener();

protected:
    void buildRow() override;
    void dropOwn() override;

private:
    struct Layout;

    components::layout::Handle<engine::text::TextField> _nameTf;
    components::layout::Handle<engine::text::TextField> _descTf;
    components::layout::Handle<engine::text::TextField> _numTf;
};

}
