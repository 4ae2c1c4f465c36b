#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// What the equipment rows ask of the equipment page, which lies above them: its atlas while
// it exists, and the information window a tap on a row's icon opens in a mode (4 the
// gem-aware window, 1 from a list, 3 view only). The page's side fills them.
struct EquipRows {
    static constexpr int32_t GEM_WINDOW = 4;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;
    static inline std::function<void(const runtime::Ref<net::data::player::EquipData>&, int32_t mode)> openInfo;
    // The selection page's atlas while it exists, and its own tutorial hint, which the first
    // row hands on to once it has selected itself.
    static inline runtime::Ref<engine::textures::TextureAtlas> selectAtlas;
    static inline std::function<void()> selectPageGuide;
};

// The piece rows of the equipment page: strip, name, level digits, grade, attribute, value,
// wearer and refine mark over one view item, the icon taking taps; the row below adds its
// buttons or its tick. Rows are flattened after building and after every fill.
class EquipRowBase : public VQListRender {
public:
    // What differs between the rows.
    struct Look {
        uint32_t nameColour;
        uint32_t captionColour;
        uint32_t labelColour;
        bool stateColoured;
    };

    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void dispose() override;

    template <class T>
    using Handle = layout::Handle<T>;
    const Handle<engine::text::TextField>& nameField() const { return _nameTxt; }
    const Handle<engine::text::TextField>& stateField() const { return _stateTxt; }
    const Handle<VQIconLabel>& priceLabel() const { return _priceTxt; }
    const Handle<VQIconLabel>& attrLabel() const { return _attLabel; }
    const Handle<engine::display::Image>& refineMark() const { return _jinglianIcon; }
    const Handle<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const Handle<EquipIcon>& cell() const { return _cell; }
    const Handle<engine::display::Sprite>& levelDigits() const { return _levelTxt; }
    const Handle<engine::display::Image>& strip() const { return _bg; }
    const runtime::Ref<data::rows::EquipRow>& equipRow() const { return _row; }

protected:
    explicit EquipRowBase(Look look);

    void initialize() override;
    // The row's own fixed widgets, after the shared ones; and its own fill, after theirs.
    virtual void buildOwn() = 0;
    virtual void fillOwn() = 0;
    // Where the refine mark of the current item goes.
    virtual void placeRefineMark(engine::display::Image& mark) = 0;
    void onTouch(engine::events::TouchEvent& event) override;
    // A tap on the icon: the information window.
    virtual void openInfo();

    Look _look;
    // The item as its row; null until a row is set.
    runtime::Ref<data::rows::EquipRow> _row;
    Handle<engine::display::Image> _bg;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _stateTxt;
    Handle<engine::display::Sprite> _levelTxt;
    Handle<VQIconLabel> _priceTxt;
    Handle<VQIconLabel> _attLabel;
    Handle<engine::display::Image> _qualityIcon;
    Handle<engine::display::Image> _levelIcon;
    Handle<engine::display::Image> _jinglianIcon;
    Handle<engine::text::TextField> _caption;
    Handle<EquipIcon> _cell;

private:
    static const layout::Row<EquipRowBase> kLayout[];
    static const layout::Row<EquipRowBase> kItem[];
    void fillShared();

    // The fixed parts, which the item's parts stand by.
    layout::Built _fixed;
};

}
