#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/endtoend/LayoutCheck.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"

namespace faint_texts {

// Of the texts starting with one of `starts`, those the stage as drawn now shows too faint on
// the pixels behind them, as the layout check measures a scenario's shot: "element (detail)".
inline std::vector<std::string> faint(engine::core::Engine& engine, const std::vector<std::string>& starts)
{
    engine.render();
    auto& stage = *engine.stage();
    runtime::display::BitmapData shot(int(stage.stageWidth()), int(stage.stageHeight()), true, 0);
    engine.context()->drawToBitmapData(shot);
    std::vector<std::string> found;
    for (const auto& fault : layout_check::check(stage, stage.stageWidth(), stage.stageHeight(), shot)) {
        if (fault.kind != layout_check::Kind::LowContrast)
            continue;
        for (const auto& start : starts) {
            if (fault.element.find("\"" + start) != std::string::npos) {
                found.push_back(fault.element + " (" + fault.detail + ")");
                break;
            }
        }
    }
    return found;
}

}
