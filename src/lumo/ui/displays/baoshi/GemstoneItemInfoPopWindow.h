#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/displays/equip/EquipInfoBase.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::baoshi {

// One gem slot of the information window: the gem with its level and attribute, or the empty
// or sealed slot.
class GemSlotCell : public engine::display::Sprite {
public:
    static constexpr const char* EMPTY_TEXT = "未镶嵌";
    static constexpr const char* LOCKED_TEXT = "未解封";

    GemSlotCell(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t stone, int32_t slot, int32_t strength);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemSlotCell"; }

    // The gem id, 1 for a sealed slot, 0 for an open empty one.
    int32_t state() const { return _state; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::display::Image>& mark() const { return _mark; }
    const Handle<engine::display::Image>& stoneImage() const { return _stone; }
    const Handle<engine::text::TextField>& textField() const { return _text; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _attr; }

private:
    static const components::layout::Row<GemSlotCell> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _state = 0;
    std::string _colour;
    runtime::Value _stoneRecord;
    Handle<engine::display::Image> _mark;
    Handle<engine::display::Image> _stone;
    Handle<engine::text::TextField> _text;
    Handle<components::VQIconLabel> _attr;
};

// One unlocked forge stage of the information window: its stage picture with the percent, and
// the extra attribute where the stage has one. Placed at the picture block's origin.
class GemForgeRow : public engine::display::Sprite {
public:
    GemForgeRow(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t stage,
        const runtime::Ref<net::data::player::RecastData>& recast, double blockWidth, double blockHeight);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemForgeRow"; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::display::Image>& stageImage() const { return _stageImg; }
    const Handle<engine::text::TextField>& percent() const { return _percent; }
    const Handle<components::VQIconLabel>& attrLabel() const { return _attr; }

    // The stage picture: "zhu", "zhi", then "lian" for every later stage.
    static const char* stageRegion(int32_t stage);
    // The forge attribute's icon; empty for an unknown one.
    static std::string getAttrStr(const std::string& attr);

private:
    static const components::layout::Row<GemForgeRow> kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _stageIndex;
    runtime::Ref<net::data::player::RecastData> _recast;
    double _blockWidth;
    double _blockHeight;
    Handle<engine::display::Image> _stageImg;
    Handle<engine::text::TextField> _percent;
    Handle<components::VQIconLabel> _attr;
};

// The gem-aware equipment information window: the piece with its gem slots and forge stages,
// and buttons to change it, strengthen it and inlay gems. The equipment rows open it in mode
// 4, the crew card in mode 5 (whose left button changes the piece when the crew is the
// player's own); a piece of someone else's shows no buttons.
class GemstoneItemInfoPopWindow : public equip::EquipInfoBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneItemInfoPopWindow";
    static constexpr const char* GEM_ATLAS = "ui2_xiangqian_pop";

    GemstoneItemInfoPopWindow(runtime::Ref<net::data::player::EquipData> equip, int32_t mode, bool isMe, std::string title);
    std::string className() const override { return NAME; }

    bool isMe() const { return _isMe; }
    runtime::Value selectionRecord() const override;
    // The colour word of a gem attribute, for the "bs_" and "stone_" pictures.
    static std::string getAttrType(const std::string& attrType);
    // The attribute shown: the forge sum, base, strengthen and refine shares, truncated.
    int32_t shownAttr() const;

    const Handle<components::VQButton>& inlayButton() const { return _xiangqianBtn; }
    const Handle<engine::display::Sprite>& gemColumn() const { return _gems; }
    const Handle<engine::display::Sprite>& forgeRows() const { return _forge; }

protected:
    void initialize() override;
    components::layout::Built buildContent(const components::layout::Built& block) override;
    void buildButtons(const components::layout::Built& content) override;
    void onChange() override;
    virtual void onInlay();

private:
    static const components::layout::Row<GemstoneItemInfoPopWindow> kContent[];
    static const components::layout::Row<GemstoneItemInfoPopWindow> kGemButtons[];

    Handle<engine::display::Image> _txtBg;
    Handle<engine::display::Image> _txtBg2;
    Handle<engine::display::Sprite> _gems;
    Handle<engine::display::Sprite> _forge;
    Handle<components::VQButton> _xiangqianBtn;
};

}
