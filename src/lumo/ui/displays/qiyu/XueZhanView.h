#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/PicturePool.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu {

// Placement shared by the trial tower's views: the scale of the background that covers the page,
// the "info_bg" panel's place near the page's foot, and the end of a text's glyphs.
namespace xuezhan {

using components::layout::Ctx;

double pageHeight();
double coverScale(const Ctx& c);
double right(const Ctx& c, const char* name);
double bottom(const Ctx& c, const char* name);
// Where the glyphs of an earlier text row end, in its parent's space.
double textEnd(const Ctx& c, const char* name);
double infoY(const Ctx& c);
// A plain text field of the trial's views.
runtime::Ref<engine::display::DisplayObject> text(const std::string& value, double width, double height, int32_t size,
    uint32_t color, bool bold = false, const char* hAlign = "left", const std::string& font = "Verdana");
// The label font's name ("Verdana" until it is loaded).
std::string labelFont();

}

// The base of the five views the trial page shows, one at a time: built once from the hub
// page's atlas and the record they were made for, never redrawn. The gate and between-gate
// views add the run's figures on the panel.
class XueZhanView : public components::VQToolkitControl, public PicturePool {
public:
    struct Stats {
        int32_t gates = 0, stars = 0, remain = 0, atk = 0, def = 0, hp = 0, mp = 0;
    };

    XueZhanView(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, std::initializer_list<const char*> atlases);
    std::string className() const override { return "lumo.ui.displays.qiyu::XueZhanView"; }

    // Views ignore data: each new record comes as a new view.
    void setData(const std::string&, const runtime::Value&) override {}
    double width() override;

    const runtime::Ref<engine::textures::TextureAtlas>& parentAtlas() const { return _parentAtlas; }
    // The run's figures as drawn on the panel, by row name ("gatesFig", "atkFig", ...).
    runtime::Ref<engine::display::DisplayObject> statsPiece(std::string_view name) const;
    // An element of the view's own table, by row name.
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const { return _built[name]; }

protected:
    void initialize() override;
    // Builds the view's own table from the hub page's atlas and keeps what it made.
    template <class View, size_t N>
    const components::layout::Built& buildView(View& view, const components::layout::Row<View> (&rows)[N])
    {
        _built = components::layout::build(view, rows, { .atlas = _parentAtlas });
        return _built;
    }
    const components::layout::Built& built() const { return _built; }
    // The panel's two rows of figures, read from `stats`, over the "info" row of `earlier`.
    void buildStats(const Stats& stats, const components::layout::Built& earlier);

private:
    static const components::layout::Row<XueZhanView> kStats[];

    runtime::Ref<engine::textures::TextureAtlas> _parentAtlas;
    std::vector<std::string> _atlases;
    Stats _stats;
    components::layout::Built _built;
    components::layout::Built _statsBuilt;
};

// A view of the one record it was made for, which never changes; a view made without one
// reads an empty record.
template <class Record>
class XueZhanRecordView : public XueZhanView {
public:
    XueZhanRecordView(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, std::initializer_list<const char*> atlases,
        runtime::Ref<Record> data)
        : XueZhanView(std::move(parentAtlas), atlases)
        , _data(std::move(data))
    {
    }

protected:
    const Record& record() const
    {
        static const Record none;
        return _data ? *_data : none;
    }

private:
    runtime::Ref<Record> _data;
};

}
