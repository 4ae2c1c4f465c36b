#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::rendao {

// A tab of "0503" that lists shells under a caption banner: the owned shells, or the kinds on
// offer for soul points.
class ShellListPanel : public components::VQToolkitControl {
public:
    using Row = components::layout::Row<ShellListPanel>;

    ShellListPanel(std::string atlas, std::string caption);

    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* caption() const { return _descField.get(); }

protected:
    void initialize() override;
    void initUI() override;
    // The list's rows and their renderer, and how the rows align.
    virtual runtime::Ref<toolkit::data::ListCollection> rows(const runtime::Ref<engine::textures::TextureAtlas>& atlas) = 0;
    virtual void setRenderer(components::VQList& list) = 0;
    virtual const char* verticalAlign() const = 0;
    // What the panel builds after its list.
    virtual void built() {}

    int32_t _poolid = -1;
    std::string _atlasName;
    std::string _captionText;
    components::layout::Handle<engine::display::DisplayObject> _descBg;
    components::layout::Handle<engine::text::TextField> _descField;
    components::layout::Handle<components::VQList> _list;

private:
    friend struct ShellPanelParts;
    static const Row kLayout[];
    void okFun() {}
};

// The owned-shells tab: every owned shell once, filled when the panel is built and never
// refreshed while it shows.
class RenDaoPanel : public ShellListPanel {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoPanel";
    RenDaoPanel();
    std::string className() const override { return NAME; }

protected:
    runtime::Ref<toolkit::data::ListCollection> rows(const runtime::Ref<engine::textures::TextureAtlas>& atlas) override;
    void setRenderer(components::VQList& list) override;
    const char* verticalAlign() const override;
};

}
