/*
 * Holds one grade's figures for the dig cell, built by getFudiDat and partly updated in place
 * after a dig.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

// The selected dig site as the cell shows it.
class FuDiData : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::FuDiData";
    std::string className() const override { return NAME; }

    int32_t fudiID = 0;
    // Digs still left: the site's limit less those used.
    int32_t cishu = 0;
    // Whole days, not seconds.
    int32_t leftTime = 0;
    int32_t huaFei = 0;
    int32_t curRiches = 0;
    std::vector<runtime::Ref<net::data::huodong::FudiItemsInfo>> items;
};

}
