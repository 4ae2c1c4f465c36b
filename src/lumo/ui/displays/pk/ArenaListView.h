#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/fonts/FontSize.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::pk {

// What the arena's list tabs share: the atlas "ui_pk" (also the rows'), the arena's manager,
// one texture pool for the rows' faces, their opening request when first shown and on every
// return to the stage, a state line and its challenge count, the rows their tables share (the
// list under the header down to the main board's edge), and the scroll to the own row.
// Data that comes before the view is built is drawn once it is; data that comes while the
// view is off the stage is kept and not drawn (the return asks afresh).
class ArenaListView : public components::VQToolkitControl {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr double ROW_PITCH = 150;
    // The list's gap between rows and its padding above the first and under the last.
    static constexpr double LIST_GAP = 8;
    static constexpr double LIST_PADDING = 10;

    ArenaListView();

    // A new count of challenges: a tab showing an arena panel rewrites its state line.
    void updateChallenge(const runtime::Value& challenge);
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
    using Ctx = components::layout::Ctx;
    template <class View>
    using Row = components::layout::Row<View>;

    void initialize() override;
    void initUI() override;
    void reAddToStage() override;
    // The tab's opening request.
    virtual void request() = 0;
    // Builds the tab's own table.
    virtual void buildTable() = 0;

    // "title" right of the tab's "skull" picture.
    template <class View>
    static Row<View> titleRow()
    {
        return { .name = "title", .region = "title",
            .x = components::layout::rightOf("skull", 50), .y = 0 };
    }
    // A centred line of the header, at `y`.
    template <class View>
    static Row<View> lineRow(const char* name, const char* text, components::layout::Len y)
    {
        return { .name = name, .kind = components::layout::Kind::Text, .text = text, .size = fonts::FontSize::LITTLE_SMALL,
            .color = components::kOnLightGround, .hAlign = "center", .vAlign = "top", .width = components::layout::fill, .height = 40,
            .x = 0, .y = y };
    }
    // The ranking hint, then the state line 30 units below it.
    template <class View>
    static Row<View> hintRow(components::layout::Len y) { return lineRow<View>("hint", "排名越高，积分奖励越多", y); }
    template <class View>
    static Row<View> stateRow()
    {
        auto row = lineRow<View>("state", "当前排名：0         当前剩余挑战次数：0", components::layout::alignTop("hint", 30));
        row.bind = components::layout::to<&ArenaListView::_stateTxt>;
        return row;
    }
    // The list, from `Top` down to the main board's edge.
    template <class View, components::layout::Compute Top>
    static Row<View> listRow()
    {
        return { .name = "list", .kind = components::layout::Kind::Custom, .width = components::layout::fill,
            .height = [](const Ctx& c) { return listHeight(Top(c)); }, .x = 0, .y = Top,
            .bind = components::layout::to<&ArenaListView::_list>, .make = [](View&, const Ctx&) { return makeList(0); } };
    }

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

    runtime::Ref<data::PkDataManager> _handle;
    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    Handle<components::VQList> _list;
    Handle<engine::text::TextField> _stateTxt;
};

}
