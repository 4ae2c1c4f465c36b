#pragma once

#include "lumo/common/image/ResTextureImageBase.h"

namespace lumo::common::image {

// A spirit's picture, large or small: a record of the spirit table, always 183 x 183.
class SpiritIconBase : public ResTextureImageBase {
public:
    using ResTextureImageBase::ResTextureImageBase;

    // The record is member `id` of the table's record "items".
    runtime::Value datobj() override { return itemsRecord(); }
    // Always 183 x 183, loaded or not.
    double width() override { return 183; }
    double height() override { return 183; }

protected:
    std::string createDatType() override { return "Spirit"; }
};

}
