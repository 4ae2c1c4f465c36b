#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's cell of one master's guidance; made with its row's data {zhiDian, index}.
class ZhiDianCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhiDianCell";

    explicit ZhiDianCell(const runtime::Value& data = runtime::Value());
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The guidance's position in the stored guidance list.
    int32_t zhiDianIndex() const { return _zhiDianIndex; }
    void setZhiDianIndex(int32_t value) { _zhiDianIndex = value; }

private:
    int32_t _zhiDianIndex = -1;
};

}
