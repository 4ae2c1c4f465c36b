#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "lumo/ui/components/ScrolledRowControl.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {

// The base of the page cells of the paged list. A cell builds its content only when the list
// asks (`createUIWidthData`, near the shown page) and drops it again when the page moves away
// (`removeDisExceptData`), keeping its data. Taps as the list renderers, released within 8
// pixels.
class VQLayerPageListRender : public ScrolledRowControl {
public:
    explicit VQLayerPageListRender(bool canTouch = false);

    std::string className() const override { return "lumo.ui.components::VQLayerPageListRender"; }

    int32_t index() const { return _index; }
    virtual void setIndex(int32_t value) { _index = value; }
    // Pages shown again from the page cache call it on their cells; nothing here.
    virtual void resetCacheView() {}
    // Subclasses drop their display objects here, keep their data, then call the base.
    virtual void removeDisExceptData();
    // Builds the content once (initUI); again only after removeDisExceptData.
    virtual void createUIWidthData();
    double ownerWidth() const { return _ownerWidth; }
    virtual void setOwnerWidth(double value) { _ownerWidth = value; }
    double ownerHeight() const { return _ownerHeight; }
    virtual void setOwnerHeight(double value) { _ownerHeight = value; }
    // Null once the container is gone.
    toolkit::controls::ScrollContainer* owner() const;
    virtual void setOwner(toolkit::controls::ScrollContainer* value);
    // A cell is no page: the page cache's marking does not apply.
    void addToCache() override {}

    bool isCreate() const { return _isCreate; }

protected:
    // The list decides when a cell builds, not its arrival on the stage.
    bool buildsWithoutAtlases() const override { return false; }

    int32_t _index = 0;
    bool _isCreate = false;
    double _ownerWidth = std::numeric_limits<double>::quiet_NaN();
    double _ownerHeight = std::numeric_limits<double>::quiet_NaN();
};

}
