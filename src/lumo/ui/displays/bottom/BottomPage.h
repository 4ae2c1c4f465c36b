#pragma once

#include "engine/display/Sprite.h"

namespace lumo::ui::displays::bottom {

class BottomView;
class IndexBottomView;

// The bottom board of the game screen: the bottom main menu always, the home bottom bar on
// the home page only. Its menu's top is where the main board ends.
class BottomPage : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::BottomPage";

    BottomPage();
    std::string className() const override { return NAME; }

    virtual void showIndexButtons();
    virtual void hideIndexButtons();
    virtual void showGuideView();
    void dispose() override;

    const runtime::Ref<BottomView>& bottomButtons() const { return _bottomButons; }
    const runtime::Ref<IndexBottomView>& indexButtons() const { return _indexButtons; }

private:
    void initUI();

    runtime::Ref<BottomView> _bottomButons;
    runtime::Ref<IndexBottomView> _indexButtons;
};

}
