#pragma once

#include "engine/display/Sprite.h"

// Until the game's own start-up takes over, the executable shows this page: engine objects
// and toolkit controls laid out like one of the game's pages, so the whole path from the
// display tree to the GPU is visible.
class DemoPage : public engine::display::Sprite {
public:
    DemoPage();
    std::string className() const override { return "DemoPage"; }

private:
    void onAddedToStage();
    void build();
};
