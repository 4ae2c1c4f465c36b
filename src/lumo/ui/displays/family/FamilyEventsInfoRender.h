#pragma once

#include <string>

#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/ui/components/VQListRender.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::components {
class VQList;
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

    // A record window's list: these events as record rows, scrolling up and down only.
    static void showRecords(components::VQList& list, const net::data::RecordList<net::data::banghui::BangEvent>& events);

    std::string infoText() const;
    std::string timeText() const;
    const runtime::Ref<engine::text::TextField>& infoField() const { return _infoTf; }

private:
    bool isRecord() const;

    runtime::Ref<engine::text::TextField> _infoTf;
    runtime::Ref<engine::text::TextField> _timeTf;
};

}
