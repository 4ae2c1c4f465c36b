/*
 * Declares the page control for a player with no guild, with one button handle and one public tap
 * method for each choice. Setup is split over two overrides, initialize() for the atlas and
 * initUI() for the layout that draws on it.
 */
#pragma once

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// What a player without a guild sees on the entry page: found one, or look for one to join.
class FamilyCreateOrJoinContent : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCreateOrJoinContent";
    std::string className() const override { return NAME; }

    void initUI() override;
    void onCreate();
    void onJoin();

    // The handles are filled when initUI() builds the layout, so they are of use to callers only
    // after that.
    const components::layout::Handle<components::VQButton>& createButton() const { return _createBtn; }
    const components::layout::Handle<components::VQButton>& joinButton() const { return _joinBtn; }

protected:
    void initialize() override;

private:
    static const components::layout::Row<FamilyCreateOrJoinContent> kLayout[];

    components::layout::Handle<engine::display::Image> _familybg, _descimg, _top, _bottom;
    components::layout::Handle<components::VQButton> _createBtn, _joinBtn;
};

}
