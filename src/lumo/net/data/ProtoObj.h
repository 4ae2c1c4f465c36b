#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/detail/ParsedValue.h"

namespace lumo::net::data {

using runtime::detail::ParsedValue;

using runtime::make;
using runtime::Ref;
using runtime::Value;
using runtime::ValueArray;

class ProtoObj;
class RecordTable;

// The start value of Number fields: unset until a reply fills them.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

namespace detail {
template <class T>
struct RecordAllocator;
}

// A list of records of one class, filled with one new record per element of the reply. Its
// items come from the record pool, as the records do: a reply makes and frees many short lists.
template <class T>
using RecordList = std::vector<Ref<T>, detail::RecordAllocator<Ref<T>>>;

// A list of plain values (numbers, texts, Booleans, or objects kept as decoded). Shared by
// reference, so a reader that takes it by name and changes it changes the record's list. It
// is never null, and is made on first use: a record whose reply leaves it out makes none.
// A copy shares the list, so copying makes it first.
class ValueList {
public:
    ValueList() = default;
    // Shares the array `items`; anything else is an empty list of its own.
    explicit ValueList(const Value& items)
    {
        if (items.isArray())
            mItems = items;
    }
    ValueList(const ValueList& other) : mItems(other.shared()) {}
    ValueList(ValueList&&) noexcept = default;
    ValueList& operator=(const ValueList& other)
    {
        mItems = other.shared();
        return *this;
    }
    ValueList& operator=(ValueList&&) noexcept = default;

    ValueArray& operator*() const { return shared().asArray(); }
    ValueArray* operator->() const { return &shared().asArray(); }
    // Always a list; kept so that a check written for a list that may be absent still reads.
    explicit operator bool() const { return true; }
    // The list itself, as an array Value sharing it.
    const Value& shared() const
    {
        if (!mItems.isArray())
            mItems = Value::newArray();
        return mItems;
    }
    operator const Value&() const { return shared(); }

    // Whether the list was made (until then it is empty and no one holds it).
    bool made() const { return mItems.isArray(); }
    // Whether the list was made and no one else holds it, so a fill may reuse it.
    bool heldOnlyHere() const { return made() && mItems.shareCount() == 1; }
    // Replaces the list with a new empty one (made on first use).
    void reset() { mItems = Value(); }

private:
    mutable Value mItems;
};
// An empty list, made on first use.
inline ValueList newValueList() { return ValueList(); }

enum class FieldKind : uint8_t { Int, Uint, Number, Boolean, String, Any, Record, RecordList, ValueList };

// One declared field of a record: its wire key and how a reply value is copied into it.
struct Field {
    std::string_view name;
    FieldKind kind;
    // Where the member lies from the start of the record's ProtoObj part: a fill stores
    // numbers, texts and plain lists there without a call per field.
    uint32_t offset = 0;
    // Copies a reply value into the field; false when a part of it was null and left out.
    bool (*fill)(ProtoObj&, const Value&) = nullptr;
    // The same from a value read where it waits in a parse result.
    bool (*fillParsed)(ProtoObj&, const ParsedValue&) = nullptr;
    Value (*get)(runtime::Object&) = nullptr;
    void (*set)(runtime::Object&, const Value&) = nullptr;
    // The item record class's table for Record and RecordList fields.
    const RecordTable& (*itemTable)() = nullptr;
};

// The fields one record class declares, looked up by wire key; the base class's fields
// are found through `base`. Also serves the class's named properties.
class RecordTable {
public:
    RecordTable(const RecordTable* base, Ref<ProtoObj> (*create)(), std::initializer_list<Field> fields,
        std::initializer_list<runtime::PropertyEntry> extraProperties = {});
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    const Field* find(std::string_view name) const;

    // Every field a reply fills, the base class's first, in declaration order (a class's own
    // field in the place of a base field it hides): the order replies give their keys in.
    size_t keyCount() const { return mKeyCount; }
    const Field& keyField(size_t position) const { return *mKeys[position].field; }
    static constexpr size_t npos = static_cast<size_t>(-1);
    // The key's position in that order, or npos. The key at `next` is tried first and `next`
    // moves past each key found, so keys that come in the table's order cost one comparison
    // each, without hashing.
    size_t locate(std::string_view key, size_t& next) const;

    const RecordTable* base() const { return mBase; }
    // This class's own fields, in declaration order.
    std::span<const Field> ownFields() const { return mFields; }
    // Every field, the base class's first, in declaration order.
    std::vector<const Field*> allFields() const;
    // A new, unfilled record of the class (null for the abstract base).
    Ref<ProtoObj> create() const { return mCreate ? mCreate() : nullptr; }
    const runtime::PropertyTable& properties() const { return mProperties; }

private:
    // A key's bytes as one word, with its length telling keys apart (see keyWord).
    friend class ProtoObj;
    struct Key {
        // As a parse result stores it, first: the fill compares this for every member.
        ParsedValue::StoredKey stored;
        const Field* field;
        // The field's name, read for keys longer than the stored words hold.
        const char* name;
        uint64_t word;
        uint32_t offset;
        FieldKind kind;

        uint32_t size() const { return stored.size(); }
    };

    static size_t hashKey(std::string_view key);
    bool matches(const Key& key, std::string_view name) const;
    size_t probe(std::string_view name) const;

    const RecordTable* mBase;
    Ref<ProtoObj> (*mCreate)();
    std::vector<Field> mFields;
    // The fields a reply fills, in key order, then two keys that match nothing: a fill tries
    // the two keys after the last one found without a bounds check.
    std::vector<Key> mKeys;
    size_t mKeyCount = 0;
    // Their positions plus one by key hash, 0 for none (open addressing; a power-of-two size
    // at least twice the field count, so a probe ends at an empty slot).
    std::vector<uint32_t> mSlots;
    std::vector<runtime::PropertyEntry> mEntries;
    runtime::PropertyTable mProperties;
};

// Base of every wire record. A record declares its fields once, with LUMO_RECORD; filling
// from a decoded reply, defaults, and access by name all come from that declaration.
class ProtoObj : public runtime::Object {
public:
    // Copies every key of the source that the record declares. A null nested record or a
    // null list element leaves that part at its default and the rest is still filled; the
    // result is then false, as it is for a null source.
    virtual bool fromObject(const Value& source);
    // The same from an object read where it waits in a parse result, without building its
    // values: fromObject goes here when its source still waits. A class that overrides
    // fromObject overrides this too.
    virtual bool fromParsed(const ParsedValue& source);
    // What fromParsed does, with the record's table given by a caller that knows its class.
    bool fromParsedWith(const RecordTable& table, const ParsedValue& source);

    std::string className() const override { return "lumo.net.data::ProtoObj"; }

    static const RecordTable& staticRecordTable();
    virtual const RecordTable& recordTable() const { return staticRecordTable(); }

protected:
    const runtime::PropertyTable& propertyTable() const override { return recordTable().properties(); }

private:
    template <class Waits>
    bool fillMembers(const RecordTable& table, const ParsedValue& source);
};

// A new record (start values as declared), from the record pool.
template <class T, class... Args>
    requires std::is_base_of_v<ProtoObj, T>
Ref<T> makeRecord(Args&&... args);

namespace detail {

// Blocks for records, kept per size class by each thread for the next reply's records: a
// reply makes and frees hundreds at once, more than the C library's per-thread caches hold.
// The common paths are inline, so a record's size class is known where it is made.
struct FreeBlock {
    FreeBlock* next;
};

struct RecordPool {
    static constexpr size_t kGrain = 16;
    // Blocks up to 1 KiB are kept; larger records come from the heap each time.
    static constexpr size_t kClasses = 64;
    // What one thread keeps of one size class, so a burst of records does not pin its peak.
    static constexpr size_t kKeptBytes = 256 * 1024;
    static constexpr size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

    FreeBlock* heads[kClasses];
    size_t keptBytes[kClasses];
    // Set while the thread keeps blocks: from its first block until it ends.
    bool open;
    bool closed;
};
// Trivially constructed and destroyed, so a record freed while the thread ends still finds it.
inline thread_local RecordPool tRecordPool {};

void* takeRecordBlockFromHeap(size_t bytes);
void giveRecordBlockToHeap(void* block) noexcept;

[[gnu::always_inline]] inline void* takeRecordBlock(size_t bytes)
{
    constexpr size_t kClasses = RecordPool::kClasses;
    const size_t c = RecordPool::classOf(bytes);
    if (c < kClasses) [[likely]] {
        RecordPool& pool = tRecordPool;
        if (FreeBlock* b = pool.heads[c]) [[likely]] {
            pool.heads[c] = b->next;
            pool.keptBytes[c] -= (c + 1) * RecordPool::kGrain;
            return b;
        }
    }
    return takeRecordBlockFromHeap(bytes);
}

[[gnu::always_inline]] inline void giveRecordBlock(void* block, size_t bytes) noexcept
{
    const size_t c = RecordPool::classOf(bytes);
    const size_t size = (c + 1) * RecordPool::kGrain;
    RecordPool& pool = tRecordPool;
    if (c < RecordPool::kClasses && pool.open && pool.keptBytes[c] + size <= RecordPool::kKeptBytes) [[likely]] {
        pool.heads[c] = new (block) FreeBlock { pool.heads[c] };
        pool.keptBytes[c] += size;
        return;
    }
    giveRecordBlockToHeap(block);
}

template <class T>
struct RecordAllocator {
    using value_type = T;
    RecordAllocator() = default;
    template <class U>
    RecordAllocator(const RecordAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n) { return static_cast<T*>(takeRecordBlock(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { giveRecordBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecordAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
struct RecordRef : std::false_type {};
template <class T>
    requires std::is_base_of_v<ProtoObj, T>
struct RecordRef<Ref<T>> : std::true_type {
    using Item = T;
};

template <class T>
struct RecordListOf : std::false_type {};
template <class T>
    requires std::is_base_of_v<ProtoObj, T>
struct RecordListOf<RecordList<T>> : std::true_type {
    using Item = T;
};

template <class>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
    using Class = C;
    using Type = M;
};

// How many elements forEachElement visits.
inline size_t elementCount(const Value& source)
{
    return source.isArray() ? source.asArray().size() : source.isObject() ? source.asObject().size() : 0;
}

// Visits the elements of a list, or the property values of a dynamic object; nothing else.
template <class F>
void forEachElement(const Value& source, F&& visit)
{
    if (source.isArray()) {
        for (const Value& e : source.asArray())
            visit(e);
    } else if (source.isObject()) {
        for (const auto& entry : source.asObject().entries())
            visit(entry.second);
    }
}

inline bool fillField(int32_t& f, const Value& v) { f = v.toInt32(); return true; }
inline bool fillField(uint32_t& f, const Value& v) { f = v.toUint32(); return true; }
inline bool fillField(double& f, const Value& v) { f = v.toNumber(); return true; }
inline bool fillField(bool& f, const Value& v) { f = v.toBoolean(); return true; }
bool fillField(std::optional<std::string>& f, const Value& v);
// An untyped field that holds a record is filled in place, as a record field is.
bool fillField(Value& f, const Value& v);
bool fillField(ValueList& f, const Value& v);

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
bool fillField(Ref<T>& record, const Value& v)
{
    if (v.isNullish())
        return !record;
    if (!record) {
        // A record field that starts empty takes a record only from a dynamic object.
        if (!v.isObject())
            return true;
        record = makeRecord<T>();
    }
    return record->fromObject(v);
}

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
bool fillField(RecordList<T>& list, const Value& v)
{
    list.clear();
    list.reserve(elementCount(v));
    bool whole = true;
    forEachElement(v, [&](const Value& e) {
        if (e.isNullish()) {
            whole = false;
            return;
        }
        Ref<T> item = makeRecord<T>();
        whole = item->fromObject(e) && whole;
        list.push_back(std::move(item));
    });
    return whole;
}

bool fillParsed(int32_t& f, const ParsedValue& v);
bool fillParsed(uint32_t& f, const ParsedValue& v);
bool fillParsed(double& f, const ParsedValue& v);
bool fillParsed(bool& f, const ParsedValue& v);
bool fillParsed(std::optional<std::string>& f, const ParsedValue& v);
bool fillParsed(Value& f, const ParsedValue& v);
bool fillParsed(ValueList& f, const ParsedValue& v);

// A record of class T (exactly) filled from a parsed value. A class that keeps ProtoObj's
// fill is filled through its own table, without a virtual call.
template <class T>
bool fillRecordParsed(T& record, const ParsedValue& v)
{
    if constexpr (std::is_same_v<decltype(&T::fromParsed), bool (ProtoObj::*)(const ParsedValue&)>)
        return record.fromParsedWith(T::staticRecordTable(), v);
    else
        return record.fromParsed(v);
}

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
bool fillParsed(Ref<T>& record, const ParsedValue& v)
{
    if (v.isNull())
        return !record;
    if (record)
        return record->fromParsed(v);
    // A record field that starts empty takes a record only from a dynamic object.
    if (!v.isObject())
        return true;
    record = makeRecord<T>();
    return fillRecordParsed(*record, v);
}

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
bool fillParsed(RecordList<T>& list, const ParsedValue& v)
{
    if (!v.isArray())
        return fillField(list, v.toValue());
    list.clear();
    list.reserve(v.count());
    bool whole = true;
    v.forEachItem([&](const ParsedValue& e) {
        if (e.isNull()) {
            whole = false;
            return;
        }
        whole = fillRecordParsed(*list.emplace_back(makeRecord<T>()), e) && whole;
    });
    return whole;
}

inline Value getField(int32_t f) { return Value(f); }
inline Value getField(uint32_t f) { return Value(f); }
inline Value getField(double f) { return Value(f); }
inline Value getField(bool f) { return Value(f); }
inline Value getField(const std::optional<std::string>& f) { return f ? Value(*f) : Value(nullptr); }
inline Value getField(const Value& f) { return f; }
inline Value getField(const ValueList& f) { return Value(f.shared()); }

template <class T>
Value getField(const Ref<T>& record)
{
    return record ? Value(std::static_pointer_cast<runtime::Object>(record)) : Value(nullptr);
}

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
Value getField(const RecordList<T>& list)
{
    ValueArray items;
    items.reserve(list.size());
    for (const Ref<T>& item : list)
        items.emplace_back(std::static_pointer_cast<runtime::Object>(item));
    return Value::newArray(std::move(items));
}

template <class M>
void setField(M& f, const Value& v)
{
    fillField(f, v);
}

void setField(ValueList& f, const Value& v);
inline void setField(Value& f, const Value& v) { f = v; }

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
void setField(Ref<T>& record, const Value& v)
{
    if (v.isNullish()) {
        record = nullptr;
        return;
    }
    Ref<T> typed = v.as<T>();
    if (!typed)
        throw runtime::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to " + make<T>()->className() + ".", 1034);
    record = std::move(typed);
}

template <class T>
    requires std::is_base_of_v<ProtoObj, T>
void setField(RecordList<T>& list, const Value& v)
{
    list.clear();
    if (!v.isArray())
        return;
    for (const Value& e : v.asArray()) {
        if (Ref<T> item = e.as<T>())
            list.push_back(std::move(item));
    }
}

// A data member's place in its class: a member pointer holds that offset. Records derive
// from ProtoObj alone, so the class and its ProtoObj part start at the same place.
template <class C, class M>
uint32_t memberOffset(M C::*member)
{
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "a data member pointer is expected to hold an offset");
    return static_cast<uint32_t>(std::bit_cast<std::ptrdiff_t>(member));
}

template <class M>
constexpr FieldKind kindOf()
{
    if constexpr (std::is_same_v<M, int32_t>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<M, uint32_t>)
        return FieldKind::Uint;
    else if constexpr (std::is_same_v<M, double>)
        return FieldKind::Number;
    else if constexpr (std::is_same_v<M, bool>)
        return FieldKind::Boolean;
    else if constexpr (std::is_same_v<M, std::optional<std::string>>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<M, Value>)
        return FieldKind::Any;
    else if constexpr (std::is_same_v<M, ValueList>)
        return FieldKind::ValueList;
    else if constexpr (RecordRef<M>::value)
        return FieldKind::Record;
    else if constexpr (RecordListOf<M>::value)
        return FieldKind::RecordList;
    else
        static_assert(sizeof(M) == 0, "a record field must be int32_t, uint32_t, double, bool, "
                                      "std::optional<std::string>, Value, ValueList, Ref<record> or RecordList<record>");
}

}

// The table entry of one member; the wire key is the member's name.
template <auto Member>
Field field(std::string_view name)
{
    using C = typename detail::MemberOf<decltype(Member)>::Class;
    using M = typename detail::MemberOf<decltype(Member)>::Type;
    Field f { name, detail::kindOf<M>(), detail::memberOffset(Member) };
    f.fill = [](ProtoObj& r, const Value& v) { return detail::fillField(static_cast<C&>(r).*Member, v); };
    f.fillParsed = [](ProtoObj& r, const ParsedValue& v) { return detail::fillParsed(static_cast<C&>(r).*Member, v); };
    f.get = [](runtime::Object& o) { return detail::getField(static_cast<C&>(o).*Member); };
    f.set = [](runtime::Object& o, const Value& v) { detail::setField(static_cast<C&>(o).*Member, v); };
    if constexpr (detail::RecordRef<M>::value)
        f.itemTable = &detail::RecordRef<M>::Item::staticRecordTable;
    else if constexpr (detail::RecordListOf<M>::value)
        f.itemTable = &detail::RecordListOf<M>::Item::staticRecordTable;
    return f;
}

namespace detail {

// A record as its reference count holds it. The record is a member, not the counted type, so
// its destruction is a direct call, and no reference to itself is kept in it.
template <class T>
struct RecordHolder {
    template <class... Args>
    explicit RecordHolder(Args&&... args) : record(std::forward<Args>(args)...)
    {
    }
    T record;
};

}

template <class T, class... Args>
    requires std::is_base_of_v<ProtoObj, T>
Ref<T> makeRecord(Args&&... args)
{
    auto holder = std::allocate_shared<detail::RecordHolder<T>>(detail::RecordAllocator<detail::RecordHolder<T>>(), std::forward<Args>(args)...);
    T* record = &holder->record;
    return Ref<T>(std::move(holder), record);
}

template <class T>
Ref<ProtoObj> createRecord()
{
    return makeRecord<T>();
}

}

// Expands a list of member names into field() entries of one class.
#define LUMO_RECORD_PARENS ()
#define LUMO_RECORD_EXPAND(...) LUMO_RECORD_EXPAND3(LUMO_RECORD_EXPAND3(LUMO_RECORD_EXPAND3(LUMO_RECORD_EXPAND3(__VA_ARGS__))))
#define LUMO_RECORD_EXPAND3(...) LUMO_RECORD_EXPAND2(LUMO_RECORD_EXPAND2(LUMO_RECORD_EXPAND2(LUMO_RECORD_EXPAND2(__VA_ARGS__))))
#define LUMO_RECORD_EXPAND2(...) LUMO_RECORD_EXPAND1(LUMO_RECORD_EXPAND1(LUMO_RECORD_EXPAND1(LUMO_RECORD_EXPAND1(__VA_ARGS__))))
#define LUMO_RECORD_EXPAND1(...) __VA_ARGS__
#define LUMO_RECORD_FIELDS(Class, ...) __VA_OPT__(LUMO_RECORD_EXPAND(LUMO_RECORD_FIELDS_STEP(Class, __VA_ARGS__)))
#define LUMO_RECORD_FIELDS_STEP(Class, member, ...) \
    ::lumo::net::data::field<&Class::member>(#member), __VA_OPT__(LUMO_RECORD_FIELDS_AGAIN LUMO_RECORD_PARENS(Class, __VA_ARGS__))
#define LUMO_RECORD_FIELDS_AGAIN() LUMO_RECORD_FIELDS_STEP

// Declares a record's class name and field table, placed at the end of the class body:
//   LUMO_RECORD(QuestMission, "lumo.net.data.player")
// The table itself is defined in the record's .cpp with LUMO_RECORD_TABLE, so the code made
// for every field is compiled once, not in every file that includes the record.
#define LUMO_RECORD(Class, package, ...)                                                                     \
    __VA_OPT__(static_assert(false, "LUMO_RECORD takes the class and package; list the fields with "        \
                                    "LUMO_RECORD_TABLE in the record's .cpp");)                              \
public:                                                                                                      \
    std::string className() const override { return package "::" #Class; }                                  \
    static const ::lumo::net::data::RecordTable& staticRecordTable();                                        \
    const ::lumo::net::data::RecordTable& recordTable() const override { return staticRecordTable(); }

// Defines a record's field table, in its .cpp:
//   LUMO_RECORD_TABLE(QuestMission, ProtoObj, chapter, mission, star)
// Each member named is a field whose wire key is its name; its kind follows from its type.
#define LUMO_RECORD_TABLE(Class, Base, ...)                                                                  \
    static_assert(std::is_base_of_v<Base, Class>, #Class " does not extend " #Base);                        \
    const ::lumo::net::data::RecordTable& Class::staticRecordTable()                                         \
    {                                                                                                        \
        static const ::lumo::net::data::RecordTable table(&Base::staticRecordTable(),                        \
            &::lumo::net::data::createRecord<Class>, { LUMO_RECORD_FIELDS(Class, __VA_ARGS__) });            \
        return table;                                                                                        \
    }
