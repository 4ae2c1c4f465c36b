/*
 * Flattens the list's children again, or does nothing while no list is bound.
 */
#include "lumo/ui/components/ChoicePage.h"

#include "lumo/ui/components/VQList.h"

namespace lumo::ui::components {

void ChoicePage::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

}
