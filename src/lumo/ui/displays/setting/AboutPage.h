/*
 * Declares a control that needs only an atlas and builds itself while being constructed.
 */
#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::setting {

// The about view of the settings page: the player-support contact.
class AboutPage : public components::VQToolkitControl {
public:
    // The player-support group's number (a configuration value).
    static inline std::string supportGroup = "100000001";

    // The group number is joined into the text during this call, so supportGroup has to be set
    // beforehand; a later change does not reach a view already built.
    explicit AboutPage(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.setting::AboutPage"; }

    void dispose() override;

    const components::layout::Handle<engine::text::TextField>& contentField() const { return _tfContent; }

protected:
    virtual void createUI();

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    static const components::layout::Row<AboutPage> kLayout[];
    // Bound by the layout's content row, so it is filled during the build.
    components::layout::Handle<engine::text::TextField> _tfContent;
};

}
