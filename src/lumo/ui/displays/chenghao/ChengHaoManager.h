#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoInfo;

// Applies the server's title pushes to the stored crew and announces each change.
class ChengHaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chenghao::ChengHaoManager";
    std::string className() const override { return NAME; }

    // The pushed title's level and state go into the crew's list (a new title is appended)
    // and the crew goes to the pages again; then the upgrade pop-up opens, at once or behind
    // the pop-ups waiting before it.
    void showChengHaoUpGrade(const runtime::Value& record);
    // Titles 101 and 103 to 105 wait in the delayed queue; the others open at once.
    static bool opensAtOnce(int32_t id);
};

}
