#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// What a tab of the strip asks of the frame that holds its list (the cash shop's frame): the
// widgets stay below the pages, so the renderer knows the frame by this alone.
class StoreTabFrame {
public:
    virtual ~StoreTabFrame() = default;
    virtual void changeType(const std::string& type) = 0;
};

// One tab of the cash shop's strip: picture, cover and caption of the item's icon name; a tap
// chooses the tab on the frame that holds the strip.
class StorePageBgListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::StorePageBgListRender";

    StorePageBgListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    double width() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    const std::string& type() const { return _type; }

    layout::Handle<engine::display::Image> _displayObject, _cover, _text;

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const layout::Row<StorePageBgListRender> kLayout[];

    std::string _type;
};

}
