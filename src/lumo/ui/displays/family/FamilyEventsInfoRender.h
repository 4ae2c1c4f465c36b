#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::family {

// One guild event as two lines, what happened over how long ago. Record rows (the duel and
// spoils records) are narrower and light grey; a list holds rows of one kind.
class FamilyEventsInfoRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyEventsInfoRender";
    FamilyEventsInfoRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    double width() override;
    void dispose() override;

    std::string infoText() const;
    std::string timeText() const;
    const runtime::Ref<engine::text::TextField>& infoField() const { return _infoTf; }

private:
    bool isRecord() const;

    runtime::Ref<engine::text::TextField> _infoTf;
    runtime::Ref<engine::text::TextField> _timeTf;
};

}
