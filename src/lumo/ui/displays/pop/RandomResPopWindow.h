#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// A mission's random find shown apart: a soul (its role's head, name and story) or a master's
// guidance (the master's head and the experience the line-up will gain). Any other find closes
// the window as it builds.
class RandomResPopWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::RandomResPopWindow";
    static constexpr const char* ATLAS = "ui_popupwindow2";

    explicit RandomResPopWindow(runtime::Value event);
    std::string className() const override { return NAME; }

    const runtime::Value& event() const { return _event; }
    // The guidance's experience: exp + exp × (level − 1) × 0.1.
    static double guidanceExp(double exp, int32_t level);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::RoleHeadCell>& head() const { return _item; }
    const Handle<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const Handle<engine::text::TextField>& nameText() const { return _nameTxt; }
    const Handle<engine::text::TextField>& itemDesc() const { return _itemDesc; }
    const Handle<engine::text::TextField>& bottomDesc() const { return _bottomDesc; }
    const Handle<components::VQButton>& leftButton() const { return _leftBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<RandomResPopWindow>;
    static const Row kLayout[];

    // The texts the find shows; false when the window has nothing to show.
    bool readFind();
    void imgFlatten();
    void onTrigger();

    runtime::Value _event;
    runtime::Ref<net::data::player::RandEventRes> _res;
    int32_t _poolid = -1;
    int32_t _headRole = 0;
    std::string _title;
    std::string _announce;
    std::string _name;
    std::string _desc;
    std::string _hint;
    Handle<components::RoleHeadCell> _item;
    Handle<engine::text::TextField> _titleDesc;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _itemDesc;
    Handle<engine::text::TextField> _bottomDesc;
    Handle<components::VQButton> _leftBtn;
};

}
