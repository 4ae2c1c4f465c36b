#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data {

RecordTable::RecordTable(const RecordTable* base, Ref<ProtoObj> (*create)(), std::initializer_list<Field> fields,
    std::initializer_list<runtime::PropertyEntry> extraProperties)
    : mBase(base)
    , mCreate(create)
    , mFields(fields)
{
    mEntries.reserve(mFields.size() + extraProperties.size());
    for (const Field& f : mFields)
        mEntries.push_back({ f.name, f.get, f.set });
    mEntries.insert(mEntries.end(), extraProperties.begin(), extraProperties.end());
    mProperties.base = base ? &base->properties() : &runtime::Object::staticPropertyTable();
    mProperties.entries = mEntries;
}

const Field* RecordTable::find(std::string_view name) const
{
    for (const RecordTable* table = this; table; table = table->mBase) {
        for (const Field& f : table->mFields) {
            if (f.name == name)
                return &f;
        }
    }
    return nullptr;
}

std::vector<const Field*> RecordTable::allFields() const
{
    std::vector<const Field*> out = mBase ? mBase->allFields() : std::vector<const Field*> {};
    for (const Field& f : mFields)
        out.push_back(&f);
    return out;
}

const RecordTable& ProtoObj::staticRecordTable()
{
    static const RecordTable table(nullptr, nullptr, {});
    return table;
}

bool ProtoObj::fromObject(const Value& source)
{
    if (source.isNullish())
        return false;
    // Scalars and lists have no keys a record declares.
    if (!source.isObject())
        return true;
    const RecordTable& table = recordTable();
    bool whole = true;
    for (const auto& [key, value] : source.asObject().entries()) {
        if (const Field* f = table.find(key))
            whole = f->fill(*this, value) && whole;
    }
    return whole;
}

namespace detail {

bool fillField(std::optional<std::string>& f, const Value& v)
{
    if (v.isNullish())
        f.reset();
    else
        f = v.toString();
    return true;
}

bool fillField(Value& f, const Value& v)
{
    if (Ref<ProtoObj> record = f.as<ProtoObj>())
        return record->fromObject(v);
    f = v;
    return true;
}

bool fillField(ValueList& f, const Value& v)
{
    ValueList list = newValueList();
    forEachElement(v, [&](const Value& e) { list->push_back(e); });
    f = std::move(list);
    return true;
}

void setField(ValueList& f, const Value& v)
{
    if (v.isArray())
        f = v.arrayRef();
    else if (v.isNullish())
        f = newValueList();
    else
        throw runtime::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to Array.", 1034);
}

}

}
