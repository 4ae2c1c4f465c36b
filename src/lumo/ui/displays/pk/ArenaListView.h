#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace engine::text {
class TextField;
}
namespace toolkit::data {
class ListCollection;
}
namespace toolkit::controls {
struct ItemRendererType;
}
namespace lumo::ui::components {
class VQList;
}

namespace lumo::ui::displays::pk {

// `.bind` for a handle the tab base declares, from a tab's own table.
template <class View, auto Member>
bool bindBase(View& view, const runtime::Ref<engine::display::DisplayObject>& element)
{
    return components::layout::bindHandle<Member>(view, element);
}

// What the arena's list tabs share: the atlas "ui_pk", one texture pool for the rows' faces,
// their opening request when first shown and on every return to the stage, a state line,
// the list under the header down to the main board's edge, and the scroll to the own row.
// Data that comes before the view is built is drawn once it is; data that comes while the
// view is off the stage is kept and not drawn (the return asks afresh).
class ArenaListView : public components::VQToolkitControl {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr double ROW_PITCH = 150;

    ArenaListView();

    // A new count of challenges; the cross-server and ranked lists rewrite their state line.
    virtual void updateChallenge(const runtime::Value& challenge);
    void dispose() override;

    // "当前排名：rank         当前剩余挑战次数：challenge".
    static std::string stateText(const runtime::Value& rank, const runtime::Value& challenge);

    const runtime::Value& shown() const { return _data; }
    int32_t poolid() const { return _poolid; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQList>& list() const { return _list; }
    const Handle<engine::text::TextField>& stateField() const { return _stateTxt; }

protected:
    void initialize() override;
    void reAddToStage() override;
    // The tab's opening request.
    virtual void request() = 0;

    // The list's rows; with `scrollToMe` the own row comes to the top.
    void fill(const runtime::Ref<toolkit::data::ListCollection>& rows, const toolkit::controls::ItemRendererType& type,
        bool (*isOwnRow)(const runtime::Value& row));
    // Whether a delivery can be drawn now (built and on the stage).
    bool drawable() const;
    void imgLoaded();

    // The list of a tab, from `top` down to 45 units above the main board's edge, less the
    // page's content offset of 250 design units.
    static runtime::Ref<engine::display::DisplayObject> makeList(double top);
    static double listHeight(double top);

    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    Handle<components::VQList> _list;
    Handle<engine::text::TextField> _stateTxt;
};

}
