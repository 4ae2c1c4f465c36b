#include "lumo/net/data/ProtoObj.h"

#include <cstring>
#include <new>

#include "runtime/detail/ParsedValue.h"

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

    size_t count = 0;
    for (const RecordTable* table = this; table; table = table->mBase)
        count += table->mFields.size();
    size_t size = 4;
    while (size < count * 2)
        size *= 2;
    mSlots.assign(size, nullptr);
    // A class's own field hides a base field of the same key, as the class-first walk did.
    for (const RecordTable* table = this; table; table = table->mBase) {
        for (const Field& f : table->mFields) {
            size_t i = hashKey(f.name) & (size - 1);
            while (mSlots[i] && mSlots[i]->name != f.name)
                i = (i + 1) & (size - 1);
            if (!mSlots[i])
                mSlots[i] = &f;
        }
    }
}

size_t RecordTable::hashKey(std::string_view key)
{
    // The length and a few characters: enough to spread one class's keys, and a byte-wise
    // hash of a long key costs more than the whole scan it replaces.
    size_t n = key.size();
    if (n == 0)
        return 0;
    auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(key[i])); };
    uint32_t x = static_cast<uint32_t>(n) ^ (at(0) << 6) ^ (at(n / 2) << 13) ^ (at(n - 1) << 20) ^ (at(n > 1 ? 1 : 0) << 26);
    return (x * 2654435761u) >> 15;
}

namespace {

template <class T>
T load(const char* at)
{
    T v;
    std::memcpy(&v, at, sizeof(v));
    return v;
}

// Two keys of the same length alike, compared in words: keys are short, and a call to the C
// library's comparison costs more than the comparison.
bool sameBytes(const char* a, const char* b, size_t n)
{
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (load<uint64_t>(a + i) != load<uint64_t>(b + i))
                return false;
        }
        return load<uint64_t>(a + n - 8) == load<uint64_t>(b + n - 8);
    }
    if (n >= 4)
        return load<uint32_t>(a) == load<uint32_t>(b) && load<uint32_t>(a + n - 4) == load<uint32_t>(b + n - 4);
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}

const Field* RecordTable::find(std::string_view name) const
{
    size_t mask = mSlots.size() - 1;
    for (size_t i = hashKey(name) & mask;; i = (i + 1) & mask) {
        const Field* f = mSlots[i];
        if (!f)
            return nullptr;
        if (f->name.size() == name.size() && sameBytes(f->name.data(), name.data(), name.size()))
            return f;
    }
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
    if (auto parsed = ParsedValue::waiting(source)) {
        // Held for the fill: a field may hold the only other reference to what it reads.
        auto keep = source.objectRef()->waiting().source;
        return fromParsed(*parsed);
    }
    const RecordTable& table = recordTable();
    bool whole = true;
    for (const auto& [key, value] : source.asObject().entries()) {
        if (const Field* f = table.find(key))
            whole = f->fill(*this, value) && whole;
    }
    return whole;
}

bool ProtoObj::fromParsed(const ParsedValue& source)
{
    if (source.isNull())
        return false;
    if (!source.isObject())
        return true;
    // The fields to fill, in the order of their keys' first places; a repeated key fills its
    // field once, with its last value, as it does from the built object.
    struct Hit {
        const Field* field;
        ParsedValue value;
    };
    constexpr size_t kInPlace = 48;
    Hit inPlace[kInPlace];
    std::vector<Hit> spilled;
    size_t count = 0;
    uint64_t seen = 0;
    const RecordTable& table = recordTable();
    source.forEachMember([&](std::string_view key, const ParsedValue& value) {
        const Field* f = table.find(key);
        if (!f)
            return;
        Hit* hits = spilled.empty() ? inPlace : spilled.data();
        uint64_t bit = uint64_t(1) << ((reinterpret_cast<uintptr_t>(f) / sizeof(Field)) & 63);
        if (seen & bit) {
            for (size_t i = 0; i < count; ++i) {
                if (hits[i].field == f) {
                    hits[i].value = value;
                    return;
                }
            }
        }
        seen |= bit;
        if (count < kInPlace) {
            inPlace[count] = { f, value };
        } else {
            if (spilled.empty())
                spilled.assign(inPlace, inPlace + kInPlace);
            spilled.push_back({ f, value });
        }
        ++count;
    });
    const Hit* hits = spilled.empty() ? inPlace : spilled.data();
    bool whole = true;
    for (size_t i = 0; i < count; ++i)
        whole = hits[i].field->fillParsed(*this, hits[i].value) && whole;
    return whole;
}

namespace detail {

namespace {

constexpr size_t kGrain = 16;
// Blocks up to 1 KiB are kept; larger records come from the heap each time.
constexpr size_t kClasses = 64;
// What one thread keeps of one size class, so a burst of records does not pin its peak.
constexpr size_t kKeptBytes = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so a record freed while the thread ends still finds it.
struct RecordPool {
    FreeBlock* heads[kClasses];
    size_t keptBytes[kClasses];
    bool open;
    bool closed;
};
thread_local RecordPool tPool;

// Hands the kept blocks back to the heap when the thread ends; later frees go straight there.
struct RecordPoolDrain {
    ~RecordPoolDrain()
    {
        tPool.closed = true;
        for (FreeBlock*& head : tPool.heads) {
            while (FreeBlock* b = head) {
                head = b->next;
                ::operator delete(b);
            }
        }
    }
};

size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}

void* takeRecordBlock(size_t bytes)
{
    size_t c = classOf(bytes);
    if (c >= kClasses)
        return ::operator new(bytes);
    RecordPool& pool = tPool;
    if (FreeBlock* b = pool.heads[c]) {
        pool.heads[c] = b->next;
        pool.keptBytes[c] -= (c + 1) * kGrain;
        return b;
    }
    if (!pool.open && !pool.closed) {
        thread_local RecordPoolDrain drain;
        pool.open = true;
    }
    return ::operator new((c + 1) * kGrain);
}

void giveRecordBlock(void* block, size_t bytes) noexcept
{
    size_t c = classOf(bytes);
    RecordPool& pool = tPool;
    size_t size = (c + 1) * kGrain;
    if (c < kClasses && pool.open && !pool.closed && pool.keptBytes[c] + size <= kKeptBytes) {
        pool.heads[c] = new (block) FreeBlock { pool.heads[c] };
        pool.keptBytes[c] += size;
        return;
    }
    ::operator delete(block);
}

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
    // Each fill gives the record a list of its own; one that no reader took (the start
    // value, most often) is refilled in place rather than thrown away.
    if (f && f.use_count() == 1)
        f->clear();
    else
        f = newValueList();
    f->reserve(elementCount(v));
    forEachElement(v, [&](const Value& e) { f->push_back(e); });
    return true;
}

bool fillParsed(int32_t& f, const ParsedValue& v)
{
    f = v.toInt32();
    return true;
}

bool fillParsed(uint32_t& f, const ParsedValue& v)
{
    f = v.toUint32();
    return true;
}

bool fillParsed(double& f, const ParsedValue& v)
{
    f = v.toNumber();
    return true;
}

bool fillParsed(bool& f, const ParsedValue& v)
{
    f = v.toBoolean();
    return true;
}

bool fillParsed(std::optional<std::string>& f, const ParsedValue& v)
{
    if (v.isNull())
        f.reset();
    else if (v.isString())
        f = v.text();
    else
        f = v.toValue().toString();
    return true;
}

bool fillParsed(Value& f, const ParsedValue& v)
{
    if (Ref<ProtoObj> record = f.as<ProtoObj>())
        return record->fromParsed(v);
    f = v.toValue();
    return true;
}

bool fillParsed(ValueList& f, const ParsedValue& v)
{
    // A dynamic object's values in its members' order, repeated keys resolved, as built.
    if (!v.isArray())
        return fillField(f, v.toValue());
    if (f && f.use_count() == 1)
        f->clear();
    else
        f = newValueList();
    f->reserve(v.count());
    v.forEachItem([&](const ParsedValue& e) { f->push_back(e.toValue()); });
    return true;
}

bool fillParsedRecord(ProtoObj* record, void* field, ProtoObj& (*make)(void* field), const ParsedValue& v)
{
    if (v.isNull())
        return !record;
    if (!record) {
        // A record field that starts empty takes a record only from a dynamic object.
        if (!v.isObject())
            return true;
        record = &make(field);
    }
    return record->fromParsed(v);
}

bool fillParsedList(void* list, const RecordListSteps& steps, const ParsedValue& v)
{
    if (!v.isArray())
        return steps.fillFromValue(list, v.toValue());
    steps.reset(list, v.count());
    bool whole = true;
    v.forEachItem([&](const ParsedValue& e) {
        if (e.isNull()) {
            whole = false;
            return;
        }
        whole = steps.append(list).fromParsed(e) && whole;
    });
    return whole;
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
