#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One skill of a fragment page: its name and icon, the fragment kinds held against those
// needed, a badge with the skill count, and the rob button (opens the owners, "0401") or, once
// every kind is held, the merge button.
class SuiPianCell : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::SuiPianCell";
    static constexpr double SLIDE_PX = 10;

    SuiPianCell(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value entry, int32_t poolid,
        runtime::Ref<engine::textures::TextureAtlas> iconAtlas);
    std::string className() const override { return NAME; }

    // Kinds with at least one piece held.
    static int32_t heldKinds(const runtime::Value& entry);
    // "icon_<fruitType>", "icon_1" without one; empty for kind 0.
    static std::string kindIcon(const runtime::Value& entry);

    void updateView(const runtime::Value& record);
    void updateHeader();
    int32_t getCanJuanCount() const { return heldKinds(data); }
    bool merging() const { return _merging; }
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& button() const { return _btn; }
    const Handle<engine::text::TextField>& countField() const { return _countField; }
    const Handle<engine::text::TextField>& skillCountField() const { return _skillCountField; }
    const Handle<components::SkillIcon>& icon() const { return _cell; }
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const;

    runtime::Value data;

private:
    static const components::layout::Row<SuiPianCell> kLayout[];
    static const components::layout::Row<SuiPianCell> kBadge[];
    static const components::layout::Row<SuiPianCell> kRob[];
    static const components::layout::Row<SuiPianCell> kMerge[];

    void drawButton();
    void drawSkillCountIcon();
    void removeBadge();
    void onTouch(engine::events::TouchEvent& event);
    void onQiangDuoHandler();
    void onHeChengHandler();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<engine::textures::TextureAtlas> _iconAtlas;
    int32_t _poolid;
    bool _merging = false;
    std::optional<components::layout::Built> _built;
    std::optional<components::layout::Built> _badge;
    Handle<components::VQButton> _btn;
    Handle<components::SkillIcon> _cell;
    Handle<engine::text::TextField> _countField;
    Handle<engine::text::TextField> _skillCountField;
    std::optional<double> _touchBeginX;
    int32_t _touchPointID = -1;
};

// The fight hub's page of up to six fragment skills, three a row.
class CanJuanCell2 : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanJuanCell2";
    static constexpr const char* ATLAS = "ui_canjuan2";
    static constexpr const char* ICON_ATLAS = "ui_icon_canjuan_2";
    // The descriptor type of a fragment page.
    static constexpr const char* TYPE = "canjuan";

    CanJuanCell2();
    std::string className() const override { return NAME; }

    // The page's descriptor: its number and its skills; a new one rebuilds the page.
    void updateData(const runtime::Value& descriptor);
    const runtime::Value& descriptor() const { return _descriptor; }
    // A changed fragment skill reaches its cell on this page, if any.
    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;
    const std::vector<runtime::Ref<SuiPianCell>>& cells() const { return _cells; }

protected:
    void initialize() override;
    void initUI() override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<CanJuanCell2> kLayout[];
    static const components::layout::Row<CanJuanCell2> kFragment[];

    void imageLoaded();

    runtime::Value _descriptor;
    std::vector<runtime::Ref<SuiPianCell>> _cells;
};

}
