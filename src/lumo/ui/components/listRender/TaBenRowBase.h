#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// What the engraving, fragment and engraving-choice rows share: the header line, the row
// background, the name, the quality caption and badge, the description and the engraving
// icon, remade for every item; each row adds its own parts over them.
class TaBenRowBase : public VQListRender {
public:
    using Row = layout::Row<TaBenRowBase>;

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;
    // An item that came before the list's atlas could be reached is drawn once it can be.
    void setOwner(toolkit::controls::List* value) override;

    engine::display::Image* background() const { return _bg.get(); }

protected:
    explicit TaBenRowBase(bool fragment) : VQListRender(false), _fragment(fragment) {}

    // The atlas of the row's pictures; null leaves the row empty.
    virtual runtime::Ref<engine::textures::TextureAtlas> partsAtlas() const = 0;
    virtual uint32_t textColour() const { return 0x440000; }
    virtual double descWidth() const { return 320; }
    virtual std::string nameText() const;
    virtual std::string descText() const;
    // The row's own parts, over the shared ones.
    virtual void buildOwnParts(const layout::Options& options) = 0;
    // Touches on the background reach the row.
    virtual bool backgroundTaps() const { return false; }
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }

    std::string field(const char* key) const;
    const layout::Built& shared() const { return _shared; }

    layout::Handle<engine::display::Image> _bg;

private:
    friend struct TaBenRowParts;
    static const Row kShared[];
    bool _fragment;
    layout::Built _shared;
};

}
