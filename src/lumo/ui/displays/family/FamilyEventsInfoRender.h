#pragma once

#include <string>

#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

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

    // A record window's list: these events as record rows, scrolling up and down only.
    static void showRecords(components::VQList& list, const net::data::RecordList<net::data::banghui::BangEvent>& events);

    std::string infoText() const;
    std::string timeText() const;
    const components::layout::Handle<engine::text::TextField>& infoField() const { return _infoTf; }
    // A duel or spoils record rather than an event.
    bool isRecord() const;

private:

    static const components::layout::Row<FamilyEventsInfoRender> kLayout[];
    components::layout::Handle<engine::text::TextField> _infoTf;
    components::layout::Handle<engine::text::TextField> _timeTf;
};

}
