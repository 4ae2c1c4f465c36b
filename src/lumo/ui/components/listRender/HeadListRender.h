#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// A crew head of the home page's strip (or of the crew page's): a member's head cell, or the
// slot picture of an open slot, the locked slot, the titles entry or the substitute entry. A
// tap opens the crew page at the matching line-up position; on the locked slot it tells the
// level that opens it.
class HeadListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::HeadListRender";
    static constexpr const char* LOCKED_AT = "级可以解除锁链";
    static constexpr const char* LOCKED_BEYOND = "需要解除锁链";

    HeadListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void flatten() override;
    double width() override;
    void dispose() override;

    const runtime::Ref<engine::display::DisplayObject>& content() const { return _dis; }
    // The position a tap on this item hands the crew page: the list index adjusted for the
    // substitute entry and the lock.
    int32_t tappedPosition() const;
    // The notice of the locked slot at that position: the lowest level up to 26 whose crew
    // limit is position + 1.
    static std::string lockNotice(int32_t position);

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    runtime::Ref<engine::display::DisplayObject> _dis;
};

}
