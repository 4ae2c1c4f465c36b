#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "runtime/Value.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

// A fusion tab: a strip of the recipes' heads over a paged area of one page per recipe, the
// strip following the page on view, and a help button; both the skill bag's training and the
// crew's fusion stand on it.
class FusionPagesPanel : public VQToolkitControl {
public:
    void selectTargetRongHeRole(int32_t index);
    virtual void list_scrollHandler(int32_t index);
    void dispose() override;

    VQList* headList() const { return _headList.get(); }
    VQLayerPageList* pages() const { return _rongHeListLayer.get(); }
    VQButton* helpButton() const { return _helpBtn.get(); }
    double borderWidth() const { return _borderWidth; }

protected:
    using MakeCell = runtime::Ref<VQLayerPageListRender> (*)(runtime::Ref<engine::textures::TextureAtlas>, double ownerHeight,
        double offsetX);

    FusionPagesPanel(std::string atlas, runtime::Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
        runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight);

    void initialize() override;

    // Builds the rows both tabs open with (the frame, the strip's backing and board, the cloud,
    // the arrows, the head strip) from the tab's atlas, then the tab's own `rows`, which read them.
    template <class Tab, size_t N>
    void buildTab(Tab& tab, const layout::Row<Tab> (&rows)[N])
    {
        VQToolkitControl::initUI();
        layout::Built strip = buildStrip();
        layout::Options options;
        options.atlas = _rongHeAtlas;
        options.earlier = &strip;
        layout::build(tab, rows, options);
    }
    // The "Fuse" recipes `keep` accepts, each given its key as "rank" and `poolId`, by rank.
    static runtime::Ref<toolkit::data::ListCollection> recipes(int32_t poolId, const std::function<bool(const runtime::Value&)>& keep);

    // The head strip: one horizontally scrolling row `gap` pixels apart.
    static runtime::Ref<engine::display::DisplayObject> headStrip(double gap);
    // The paged area, as wide as the border and `_tempH` high, reporting the page it stops on.
    runtime::Ref<engine::display::DisplayObject> pageArea();
    // Shows `list` on the strip with `head` and one page per recipe, made by `make` from the
    // layers `roles` gives, then turns to page `index`; without `roles` the strip only.
    void showPages(const runtime::Ref<toolkit::data::ListCollection>& list, toolkit::controls::ItemRendererType head,
        data::RoleDataManger* roles, MakeCell make, int32_t index);
    // The pages' layers for `list` from `roles`, each with the bag and the face pool a page reads.
    runtime::ValueArray pageLayers(const runtime::Ref<toolkit::data::ListCollection>& list, data::RoleDataManger& roles) const;

    std::string _atlasName;
    runtime::Value _roleBagData;
    runtime::Ref<data::SkillDataManager> _skillHandler;
    runtime::Ref<data::EquipDataManager> _equipHandler;
    double _borderWidth;
    double _borderHeight;
    int32_t _poolId = -1;
    double _tempH = 0;
    runtime::Ref<engine::textures::TextureAtlas> _rongHeAtlas;
    layout::Handle<VQList> _headList;
    layout::Handle<VQLayerPageList> _rongHeListLayer;
    layout::Handle<VQButton> _helpBtn;

private:
    static const layout::Row<FusionPagesPanel> kStrip[];

    layout::Built buildStrip();

    void faceLoadComplete();
};

// The places the fusion tabs' own rows share, around the strip's backing "bottomSkin".
struct FusionStripParts {
    // The flow line sits above the main board's bottom edge, in the tab's own space.
    template <class Tab>
    static double flowY(const layout::Ctx& c)
    {
        return c.B - c["bottomSkin"].height() - 10 * c.u - c.owner<Tab>().y();
    }
    // Just after the words of the text `name` (its text's own width), `gap` units on.
    static double afterText(const layout::Ctx& c, const char* name, double gap);
    // The end of the strip's backing less `gap` units, for the flow's width.
    static double stripEnd(const layout::Ctx& c, double gap) { return c["bottomSkin"].x() + c["bottomSkin"].width() - gap * c.u; }
};

}
