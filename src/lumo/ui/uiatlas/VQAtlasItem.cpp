/*
 * Frees the atlas, bytes and bitmap where present and clears each reference, so a second dispose
 * finds nothing left to free.
 */
#include "lumo/ui/uiatlas/VQAtlasItem.h"

#include "engine/textures/TextureAtlas.h"
#include "runtime/display/BitmapData.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::ui::uiatlas {

void VQAtlasItem::dispose()
{
    if (atlas) {
        atlas->dispose();
        atlas = nullptr;
    }
    if (ba) {
        ba->clear();
        ba = nullptr;
    }
    if (bmd) {
        bmd->dispose();
        bmd = nullptr;
    }
}

}
