#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays {

// The one background layer beneath the page boards: the default main background or a page's
// own, scaled to cover the stage and centred. It owns the image it shows.
class BgPage : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays::BgPage";
    static constexpr int32_t NO_BG = -1;
    static constexpr int32_t DEFAULT_BG = 0;
    static constexpr int32_t BING_SHAN = 1;
    static constexpr int32_t BLUE_SEA = 2;

    BgPage() = default;
    std::string className() const override { return NAME; }

    void dispose() override;
    virtual void setDefaultBackgroundImage();
    // Null keeps the shown image; the image already shown is kept as it is.
    virtual void setBackgroundImage(const runtime::Ref<engine::display::Image>& image);
    const runtime::Ref<engine::display::Image>& backgroundImage() const { return _bg; }

    int32_t bgType = NO_BG;

protected:
    void initialize() override;

private:
    void removeOldImage();
    void fit(const runtime::Ref<engine::display::Image>& image);

    runtime::Ref<engine::display::Image> _bg;
};

}
