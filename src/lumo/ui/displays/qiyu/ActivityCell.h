#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/qiyu/PicturePool.h"
#include "runtime/Listener.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The base of the activity hub's cells. A cell keeps every item the hub hands it, builds its
// display only when the paged list asks and its atlas is loaded, draws what it kept then, and
// drops its display again (keeping the items) when the list moves away. Its countdown tick
// stops whenever the display goes, the hub goes into the page cache or the cell is disposed,
// so no tick ever reaches a widget that is gone.
class ActivityCell : public components::VQLayerPageListRender, public PicturePool {
public:
    // `atlas`: the cell's own UI atlas, or "" for none. `pageCellHeight`: a cell laid out as
    // one fixed page of the hub (the stage's width by that height); 0 keeps the list's measure.
    explicit ActivityCell(std::string atlas = {}, bool canTouch = false, double pageCellHeight = 0);
    // The height of the hub's cells that fill one page.
    static constexpr double PAGE_CELL_HEIGHT = 700;

    std::string className() const override { return "lumo.ui.displays.qiyu::ActivityCell"; }

    // Kept whatever the display's state; drawn at once only while built.
    void setData(const std::string& key, const runtime::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void loadAtlasComplete() override;
    void addToCache() override;
    void dispose() override;
    double width() override;
    double height() override;

    bool built() const { return _built; }

    // The height of the hub's cell area; the stage's before the hub set it.
    static double pageHeight();
    // A length truncated to an integer and shifted right by one bit, as the layouts halve.
    static double halved(double value);
    // A backdrop picture's scale: the least that covers the hub's page or the stage, or the
    // one that spans the stage's width.
    static double coverPage(const components::layout::Ctx& c);
    static double coverStage(const components::layout::Ctx& c);
    static double spanStage(const components::layout::Ctx& c);
    // A strip standing `Lift` of its picture's own pixels above the page's bottom.
    template <int Lift>
    static double liftedFromPageBottom(const components::layout::Ctx& c)
    {
        return strip(c, Lift);
    }
    // The last item of a key, undefined when none came.
    runtime::Value kept(const std::string& key) const;
    const std::vector<std::pair<std::string, runtime::Value>>& keptItems() const { return _kept; }

protected:
    void initialize() override;
    // Builds the display; the kept items are drawn right after.
    void initUI() override {}
    // Draws one item on the built display.
    virtual void drawData(const std::string&, const runtime::Value&) {}
    // Drops what the display tree does not own; the tree itself goes after.
    virtual void releaseDisplay() {}

    // The cell's countdown on the 100 ms scheduler: every `ticks` ticks, and at once.
    void startTick(const runtime::Listener& tick, int32_t ticks = 10);
    void stopTick();
    bool ticking() const { return _tick.has_value(); }

    // Builds the cell's own table (in the cell's atlas unless told another) and keeps what it
    // made until the display goes.
    template <class Cell, size_t N>
    const components::layout::Built& buildTable(Cell& cell, const components::layout::Row<Cell> (&rows)[N],
        components::layout::Options options = {})
    {
        if (!options.atlas && !_atlasName.empty())
            options.atlas = getAtlas(_atlasName);
        _table = components::layout::build(cell, rows, options);
        return *_table;
    }
    const std::optional<components::layout::Built>& ownTable() const { return _table; }
    // An element by name from a table built over the cell's own, else from the cell's own.
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name, const std::optional<components::layout::Built>& over) const;

    std::string _atlasName;

private:
    static double strip(const components::layout::Ctx& c, double lift);
    void build();
    // Stops the tick and lets the display's own parts go; true when there was a display.
    bool dropDisplay();

    bool _built = false;
    double _pageCellHeight;
    std::optional<components::layout::Built> _table;
    std::optional<runtime::Listener> _tick;
    std::vector<std::pair<std::string, runtime::Value>> _kept;
};

}
