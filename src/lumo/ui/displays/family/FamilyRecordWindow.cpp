/*
 * Builds a titled popup from the table its subclass passes in, then fills the list with the
 * guild's events.
 */
#include "lumo/ui/displays/family/FamilyRecordWindow.h"

#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"

namespace lumo::ui::displays::family {

// Null events are replaced by an empty set, so configUI can read them unchecked. Title and layout
// are not copied and must outlive the window's use of them.
FamilyRecordWindow::FamilyRecordWindow(runtime::Ref<net::data::banghui::BangEvents> events, const char* title, std::span<const Row> layout)
    : VQPopupWindow(true)
    , _evtInfos(events ? std::move(events) : runtime::make<net::data::banghui::BangEvents>())
    , _title(title)
    , _layout(layout)
{
}

void FamilyRecordWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_title);
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, _layout);
    if (_list)
        FamilyEventsInfoRender::showRecords(*_list, _evtInfos->events);
}

void FamilyRecordWindow::onClick() { closeWindow(); }

}
