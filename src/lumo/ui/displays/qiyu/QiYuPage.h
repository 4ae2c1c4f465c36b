#pragma once

#include <vector>

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::qiyu {

class QiYuPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::QiYuPage";
    std::string className() const override { return NAME; }

    // The activity cell on view.
    runtime::WeakRef<components::VQToolkitControl> curentPageView;

    // The prayer cell redraws its item count.
    void onItemDataChanged() { ++_itemChanges; }
    // The coaching cell of that index goes and the strip is rebuilt from the activity rows.
    void finishedOneZhiDian(int32_t index) { _finishedZhiDian.push_back(index); }
    // The level-prize cell goes and the strip is rebuilt from the activity rows.
    void hideHuoDongPage() { _huoDongHidden = true; }

    int32_t itemChangeCount() const { return _itemChanges; }
    const std::vector<int32_t>& finishedZhiDian() const { return _finishedZhiDian; }
    bool huoDongHidden() const { return _huoDongHidden; }

private:
    int32_t _itemChanges = 0;
    std::vector<int32_t> _finishedZhiDian;
    bool _huoDongHidden = false;
};

}
