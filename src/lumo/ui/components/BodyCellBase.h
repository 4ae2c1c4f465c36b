#pragma once

#include <cstdint>
#include <utility>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

// What the large cards (a skill's, a piece of equipment's) share: the record they show, their
// own texture pool, the background table drawn into the static layer and the card's table,
// whose rows are placed again once the pool's pictures arrive. `Cell` names its tables
// `kBackground` and `kLayout` and the atlas of its background rows (`backgroundAtlas`); its
// source instantiates the base once its tables are defined (their sizes known).
template <class Cell>
class BodyCellBase : public VQToolkitControl {
public:
    double poolid() const { return _poolid; }

    void initUI() override;
    // The pool's completion: lays out what depends on the pictures' sizes.
    virtual void imgLoaded();
    void dispose() override;

protected:
    explicit BodyCellBase(runtime::Value record)
        : _record(std::move(record)), _poolid(bag().pool(runtime::listener(this, &BodyCellBase::imgLoaded)))
    {
    }
    // After the card's rows were placed again, before the card flattens with its parent.
    virtual void picturesPlaced() {}

    runtime::Value _record;
    int32_t _poolid;
    // What the card made, placed again when its pictures arrive.
    layout::Built _built;
};

template <class Cell>
void BodyCellBase<Cell>::initUI()
{
    VQToolkitControl::initUI();
    // Without a record the card stays empty.
    if (_record.isNullish())
        return;
    auto& cell = static_cast<Cell&>(*this);
    staticImageSprite()->unflatten();
    layout::build(cell, Cell::kBackground, { .atlas = cell.backgroundAtlas(), .root = staticImageSprite().get() });
    staticImageSprite()->flatten();
    _built = layout::build(cell, Cell::kLayout);
    flatten();
}

template <class Cell>
void BodyCellBase<Cell>::imgLoaded()
{
    layout::arrange(static_cast<Cell&>(*this), Cell::kLayout, _built);
    picturesPlaced();
    flattenWithParent();
}

template <class Cell>
void BodyCellBase<Cell>::dispose()
{
    // The base releases the texture pool with the rest of the bag.
    _built = {};
    VQToolkitControl::dispose();
}

}
