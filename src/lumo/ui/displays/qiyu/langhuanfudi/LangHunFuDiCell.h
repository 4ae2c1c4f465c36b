#pragma once

#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

// The activity hub's cell of the archaeology digs.
class LangHunFuDiCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::LangHunFuDiCell";
    std::string className() const override { return NAME; }
};

}
