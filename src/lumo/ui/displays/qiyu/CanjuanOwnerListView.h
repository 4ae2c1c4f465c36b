#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::qiyu {

class CanjuanOwnerListView : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanjuanOwnerListView";
    std::string className() const override { return NAME; }
};

}
