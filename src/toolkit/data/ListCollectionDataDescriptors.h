#pragma once

#include <string>

#include "toolkit/data/IListCollectionDataDescriptor.h"

namespace toolkit::data {

// The kinds of data a list collection holds (ListCollectionDataDescriptors.cpp).
struct ArrayData;
template <class T>
struct VectorData;
struct XMLListData;

// The descriptor of one kind of data. Every operation checks the kind first and raises
// IllegalOperationError "Expected <kind>. Received <class> instead."
template <class Kind>
class ListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;
};

// A generic array (runtime::Value array, shared by reference).
using ArrayListCollectionDataDescriptor = ListCollectionDataDescriptor<ArrayData>;
// A vector of objects (runtime::VectorObject).
using VectorListCollectionDataDescriptor = ListCollectionDataDescriptor<VectorData<runtime::Value>>;
// Vectors of int, uint and Number: items are cast to the element type, another type as 0.
using VectorIntListCollectionDataDescriptor = ListCollectionDataDescriptor<VectorData<int32_t>>;
using VectorUintListCollectionDataDescriptor = ListCollectionDataDescriptor<VectorData<uint32_t>>;
using VectorNumberListCollectionDataDescriptor = ListCollectionDataDescriptor<VectorData<double>>;
// An XML node list (runtime::xml::XMLList), which has no insert of its own.
using XMLListListCollectionDataDescriptor = ListCollectionDataDescriptor<XMLListData>;

extern template class ListCollectionDataDescriptor<ArrayData>;
extern template class ListCollectionDataDescriptor<VectorData<runtime::Value>>;
extern template class ListCollectionDataDescriptor<VectorData<int32_t>>;
extern template class ListCollectionDataDescriptor<VectorData<uint32_t>>;
extern template class ListCollectionDataDescriptor<VectorData<double>>;
extern template class ListCollectionDataDescriptor<XMLListData>;

// The class name a type check reports: "Object" for null and plain objects.
std::string classNameOfValue(const runtime::Value& value);

}
