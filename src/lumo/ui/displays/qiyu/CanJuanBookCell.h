#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu {

// One fragment of a skill at full size: the cell's skin, the fragment's icon centred on it and
// the held count on a badge in the top right corner. Flattened once built; it never changes.
class CanJuanBookCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanJuanBookCell";
    static constexpr const char* ATLAS = "ui_icon_canjuan_2";

    // `data`: {count, id (the fragment number), skillId, fruitType?}; a negative count is
    // stored back as 0.
    CanJuanBookCell(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> iconAtlas);
    std::string className() const override { return NAME; }
    void dispose() override;

    // A fragment's item id is (120 + n) × 100000 + the skill's last five digits: n is the id's
    // third decimal digit, the skill's item id 21000000 + those digits.
    static int32_t fragmentNumber(int64_t fragmentId);
    static int32_t skillOfFragment(int64_t fragmentId);
    // The icon region: "icon_" + fruitType when the data names one, else "icon_1".
    static std::string iconRegion(const runtime::Value& data);

    const runtime::Value& cellData() const { return _data; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::display::Image>& background() const { return _bg; }
    const Handle<engine::display::Image>& icon() const { return _icon; }
    const Handle<engine::display::Image>& countBackground() const { return _countBg; }
    const Handle<engine::text::TextField>& countText() const { return _countTxt; }

private:
    using Row = components::layout::Row<CanJuanBookCell>;
    static const Row kLayout[];

    runtime::Value _data;
    runtime::Ref<engine::textures::TextureAtlas> _iconAtlas;
    Handle<engine::display::Image> _bg;
    Handle<engine::display::Image> _icon;
    Handle<engine::display::Image> _countBg;
    Handle<engine::text::TextField> _countTxt;
};

}
