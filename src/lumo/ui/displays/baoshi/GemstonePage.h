/*
 * Declares the page that owns the tab bar, the back button and the one open panel, and routes
 * server replies to that panel.
 */
#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

// Forward declarations are enough here, as the header only names pointers to the panels; the casts
// need the full types and so live in the source file.
class GemLevelUpPanel;
class GemstoneXiangQianPanel;

// Page "0517": the gem inlay of the piece chosen before it opened, and the gem merge tab.
class GemstonePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstonePage";
    // Key under which the atlas is both registered and fetched.
    static constexpr const char* ATLAS = "ui2_baoshi_page";

    GemstonePage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void tabBar_changeHandler();
    void onclick();
    void onInlayReply(const runtime::Value& data);
    void onStoneBag(const runtime::Value& data);

    // This and mergePanel cast the same handle, so callers must expect null whenever the other
    // tab, or no panel, is open.
    GemstoneXiangQianPanel* inlayPanel() const;
    GemLevelUpPanel* mergePanel() const;
    components::VQButton* backButton() const { return _backBtn.get(); }
    components::VQTitlePanel* tabs() const { return _title.get(); }

protected:
    void initialize() override;

private:
    struct Layout;
    components::layout::Handle<components::VQTitlePanel> _title;
    components::layout::Handle<components::VQButton> _backBtn;
    // Held as the common base type, since either panel may sit here.
    components::layout::Handle<engine::display::Sprite> _currentView;
};

}
