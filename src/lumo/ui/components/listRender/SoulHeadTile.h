#pragma once

#include <cstdint>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A material head of a grid (a soul or a crew member): the face, the name under it, a count
// badge and a mask over the face that takes the taps. The pictures come from the item's
// `atlas`; the tile's size, the name's place, the badge's look and what a tap does are the
// subclass's. Every item rebuilds the tile from nothing.
class SoulHeadTile : public VQListRender {
public:
    struct Settings {
        double width;      // design units
        double nameY;      // design units
        uint32_t badgeColor;
        bool badgeBold;
        bool badgeOnHead;  // against the head's right edge, else at (90, 5)
        bool soulMark;     // the soul picture on a soul's face
        bool lockMasked;   // a masked tile takes no more taps
    };

    double width() override;
    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;

    // The badge picture a count asks for.
    static const char* badgeRegion(int64_t count) { return count >= 100 ? "bg_point_big" : "bg_point"; }

    RoleHeadCell* face() const { return _icon.get(); }
    engine::text::TextField* nameText() const { return _nameTxt.get(); }
    engine::display::Image* badge() const { return _countBg.get(); }
    engine::text::TextField* badgeText() const { return _countTxt.get(); }
    VQButton* mask() const { return _btn.get(); }
    const char* shownBadge() const { return _badgeRegion; }
    int64_t count() const { return _count; }
    const runtime::Ref<data::rows::CrewRow>& crewRow() const { return _row; }

protected:
    explicit SoulHeadTile(const Settings& settings);
    // Whether the mask shows for the item just stored, and whether it has a badge.
    virtual bool masked() const = 0;
    virtual bool badged() const = 0;
    void showBadge(bool shown);
    void setBadgeCount(int64_t count);
    // Flattens the tile after a change.
    void redraw();

    int64_t _count = 0;
    // The item as its row; null until a row is set.
    runtime::Ref<data::rows::CrewRow> _row;
    layout::Handle<VQButton> _btn;

private:
    static const layout::Row<SoulHeadTile> kLayout[];

    void removeDis();
    void onMaskTouch(engine::events::TouchEvent& event) { touchEventHandle(event); }

    Settings _settings;
    const char* _badgeRegion = nullptr;
    layout::Handle<RoleHeadCell> _icon;
    layout::Handle<engine::text::TextField> _nameTxt;
    layout::Handle<engine::display::Image> _countBg;
    layout::Handle<engine::text::TextField> _countTxt;
    layout::Handle<engine::display::Image> _hunIcon;
};

}
