#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

class XueZhanView;

// The trial tower's page of the fight hub: one view at a time, chosen by the key of the last
// item the hub handed it. Without an item yet it asks the tower to open.
class XueZhanCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanCell";
    static constexpr const char* ATLAS = "ui_xuezhan";
    static constexpr double HEIGHT = 700;

    XueZhanCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void removeDisExceptData() override;
    double width() override;
    double height() override { return HEIGHT; }

    // The view on show, null when none.
    runtime::Ref<XueZhanView> currentView() const { return _currentPage.ref(); }
    const std::string& type() const { return _type; }

protected:
    void initUI() override;
    void releaseDisplay() override;

private:
    void updateView();
    void dropView();

    std::string _type;
    runtime::Value _data = runtime::Value::null();
    components::layout::Handle<XueZhanView> _currentPage;
};

}
