#pragma once

#include <cstdint>

#include "runtime/Value.h"

namespace toolkit::data {

// How a list collection reads and changes one kind of data; it holds no state.
class IListCollectionDataDescriptor {
public:
    virtual ~IListCollectionDataDescriptor() = default;

    virtual int32_t getLength(const runtime::Value& data) = 0;
    virtual runtime::Value getItemAt(const runtime::Value& data, int32_t index) = 0;
    virtual void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) = 0;
    virtual void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) = 0;
    virtual runtime::Value removeItemAt(const runtime::Value& data, int32_t index) = 0;
    // The first equal item's index, or -1.
    virtual int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) = 0;
};

}
