#pragma once

#include <string>

#include "toolkit/data/IListCollectionDataDescriptor.h"

// The six data descriptors of a list collection, one per kind of data. Each checks the kind
// first and raises IllegalOperationError "Expected <kind>. Received <class> instead."
namespace toolkit::data {

// A generic array (runtime::Value array, shared by reference).
class ArrayListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

// A vector of objects (runtime::VectorObject).
class VectorListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

// Vectors of int, uint and Number: items are cast to the element type, another type as 0.
class VectorIntListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

class VectorUintListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

class VectorNumberListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

// An XML node list (runtime::xml::XMLList), which has no insert of its own.
class XMLListListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    int32_t getLength(const runtime::Value& data) override;
    runtime::Value getItemAt(const runtime::Value& data, int32_t index) override;
    void setItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    void addItemAt(const runtime::Value& data, const runtime::Value& item, int32_t index) override;
    runtime::Value removeItemAt(const runtime::Value& data, int32_t index) override;
    int32_t getItemIndex(const runtime::Value& data, const runtime::Value& item) override;

protected:
    void checkForCorrectDataType(const runtime::Value& data);
};

// The class name a type check reports: "Object" for null and plain objects.
std::string classNameOfValue(const runtime::Value& value);

}
