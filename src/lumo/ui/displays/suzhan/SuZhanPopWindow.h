#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::suzhan {

// The sweep result: when it builds it takes the campaign manager's kept sweep as its rows and
// the swept mission's name as its title.
class SuZhanPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.suzhan::SuZhanPopWindow";
    std::string className() const override { return NAME; }

    void initUI() override;

    const runtime::Value& rows() const { return _rows; }
    const std::string& chapterName() const { return _chapterName; }

private:
    runtime::Value _rows = runtime::Value::null();
    std::string _chapterName;
};

}
