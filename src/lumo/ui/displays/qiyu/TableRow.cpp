/*
 * Empties a row together with its table of built pieces, so `piece` finds nothing stale.
 */
#include "lumo/ui/displays/qiyu/TableRow.h"

namespace lumo::ui::displays::qiyu {

void TableRow::clearRow()
{
    removeChildren(0, -1, true);
    _built = {};
}

void TableRow::dispose()
{
    clearRow();
    VQListRender::dispose();
}

}
