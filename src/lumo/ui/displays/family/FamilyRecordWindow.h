#pragma once

#include <span>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// A window listing the guild's events as record rows, closed by its OK button. Each kind
// lays out its own list and button.
class FamilyRecordWindow : public components::VQPopupWindow {
public:
    void onClick();
    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }

protected:
    using Row = components::layout::Row<FamilyRecordWindow>;

    FamilyRecordWindow(runtime::Ref<net::data::banghui::BangEvents> events, const char* title, std::span<const Row> layout);
    void configUI() override;

    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<components::VQList> _list;

private:
    runtime::Ref<net::data::banghui::BangEvents> _evtInfos;
    const char* _title;
    std::span<const Row> _layout;
};

}
