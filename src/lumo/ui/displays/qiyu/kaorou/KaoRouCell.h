#pragma once

#include <string>

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The activity hub's cell of the feast fishing. It shows one sub-page at a time, chosen by
// the last key it was given: the first page until a member is chosen, the ordering page, or
// the exchange page once no pond opening is left today. Only the last key and its data are
// kept, so a view dropped by the list comes back in the same state.
class KaoRouCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouCell";
    static constexpr const char* ATLAS = "ui2_kaorou_firstpage";

    KaoRouCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The sub-page key a feast state or a hand-over becomes: a state with no pond opening
    // left goes to the exchange, one before any member was chosen to the first page.
    static std::string routeOf(const std::string& key, const runtime::Value& data, bool memberChosen);

    const std::string& type() const { return _type; }
    const runtime::Ref<components::VQToolkitControl>& currentPage() const { return _currentPage; }

protected:
    void initUI() override;
    void releaseDisplay() override;

private:
    void updateView();
    void showPage(const runtime::Ref<components::VQToolkitControl>& page);
    void removePage();

    runtime::Value _data = runtime::Value::null();
    std::string _type;
    runtime::Ref<components::VQToolkitControl> _currentPage;
};

}
