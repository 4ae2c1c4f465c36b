#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

class FudiManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::FudiManager";
    std::string className() const override { return NAME; }

    // The dig activity the hub last asked about, and the one now running: the hub asks for
    // the digs themselves again only when the activity changed or none are held.
    runtime::Value preHuoDongID;
    runtime::Value curHuoDOngID;
    runtime::Value fudis;

};

}
