#pragma once

#include <string>

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastPage.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The feast's first page, shown until a member is chosen: its one button opens the crew
// picker in feast mode.
class KaoRouFirstPage : public FeastPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouFirstPage";
    static constexpr const char* ATLAS = "ui2_kaorou_firstpage";

    KaoRouFirstPage() : FeastPage(ATLAS) {}
    std::string className() const override { return NAME; }
    void setData(const std::string&, const runtime::Value&) override {}

    // Opens the crew picker in feast mode; the ordering page's head does the same.
    static void openPicker();
    void btnclickHandler() { openPicker(); }

protected:
    void initUI() override;

private:
    static const components::layout::Row<KaoRouFirstPage> kLayout[];
};

}
