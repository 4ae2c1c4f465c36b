#pragma once

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"

namespace lumo::ui::components {

// One page of a fusion tab: the product in the ring with its name, the recipe's materials
// around it and the fusion button, whose icon tells whether every material is there. The page
// is built once its atlas is there and redrawn whole for every layer it is given.
class FusionPageCell : public VQLayerPageListRender {
public:
    void setData(const std::string& key, const runtime::Value& data) override;
    virtual void creatHeadCell(const runtime::Value& materials) = 0;
    double width() override;
    double height() override;
    void dispose() override;

    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    bool targetMasked() const { return _targetMask != nullptr; }
    // Whether the material of a slot carries the mask of a missing one.
    bool slotMasked(size_t slot) const { return slot < _masks.size() && _masks[slot]; }
    VQButton* button() const { return _rongHeBtn.get(); }
    engine::text::TextField* targetName() const { return _targetName.get(); }
    const std::string& buttonIcon() const { return _buttonIcon; }

protected:
    FusionPageCell(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX);

    void initUI() override;
    // Builds the page's table from `_atlas`.
    virtual void buildLayout() = 0;
    virtual void drawTarget(int32_t targetId) = 0;
    // The button's icon after the materials were counted.
    void showButtonIcon();
    // Builds the face both pages share (the centre plate, the ring, the name plate) from
    // `_atlas`, then the page's own `rows`, which read it.
    template <class Cell, size_t N>
    void buildFace(Cell& cell, const layout::Row<Cell> (&rows)[N])
    {
        layout::Built face = buildFace();
        layout::Options options;
        options.atlas = _atlas;
        options.earlier = &face;
        layout::build(cell, rows, options);
    }
    // Flattens the materials' icons and the product's, then the page.
    template <class Cells>
    void flattenParts(const Cells& materials, VQCell* target)
    {
        for (auto& cell : materials) {
            if (auto* icon = dynamic_cast<VQCell*>(cell.get()))
                icon->flatten();
        }
        if (target)
            target->flatten();
        VQLayerPageListRender::flatten();
    }

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _offsetX;
    runtime::Value _data;
    int32_t _poolId = -1;
    runtime::Value _popData;
    layout::Handle<engine::display::Image> _targetMask;
    std::vector<bool> _masks;
    bool _hasEnoughCaiLiao = true;
    std::string _buttonIcon;
    layout::Handle<engine::display::Image> _centerSkin;
    layout::Handle<engine::display::Image> _circle;
    layout::Handle<engine::display::Image> _targetNameSkin;
    layout::Handle<engine::text::TextField> _targetName;
    layout::Handle<VQButton> _rongHeBtn;

private:
    static const layout::Row<FusionPageCell> kFace[];

    void creatUI();
    layout::Built buildFace();

    bool _built = false;
};

}
