#include "lumo/net/data/ProtoObj.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "runtime/detail/ParsedValue.h"

namespace lumo::net::data {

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
[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, size_t n)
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

// A key's first eight bytes as a word; a shorter key's bytes packed so that, with its length,
// the word tells it from every other key of that length.
[[gnu::always_inline]] inline uint64_t keyWord(std::string_view key)
{
    const char* p = key.data();
    size_t n = key.size();
    if (n >= 8)
        return load<uint64_t>(p);
    if (n >= 4)
        return load<uint32_t>(p) | uint64_t(load<uint32_t>(p + n - 4)) << 32;
    if (n == 0)
        return 0;
    auto at = [&](size_t i) { return uint64_t(static_cast<unsigned char>(p[i])); };
    return at(0) | at(n / 2) << 8 | at(n - 1) << 16;
}

}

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

    // The base's keys first; a class's own field takes the place of a base field it hides.
    if (base)
        mKeys.assign(base->mKeys.begin(), base->mKeys.begin() + static_cast<std::ptrdiff_t>(base->mKeyCount));
    for (const Field& f : mFields) {
        auto same = std::find_if(mKeys.begin(), mKeys.end(), [&](const Key& k) { return k.field->name == f.name; });
        Key key { ParsedValue::StoredKey(f.name), &f, f.name.data(), keyWord(f.name), f.offset, f.kind };
        if (same != mKeys.end())
            *same = key;
        else
            mKeys.push_back(key);
    }
    mKeyCount = mKeys.size();
    size_t size = 4;
    while (size < mKeyCount * 2)
        size *= 2;
    mSlots.assign(size, 0);
    for (size_t position = 0; position < mKeyCount; ++position) {
        size_t i = hashKey(mKeys[position].field->name) & (size - 1);
        while (mSlots[i])
            i = (i + 1) & (size - 1);
        mSlots[i] = static_cast<uint32_t>(position + 1);
    }
    // Nothing of a stored key is kept by an empty mask, and that never equals a word of one.
    static const Field kNoField { "", FieldKind::Int };
    Key none { ParsedValue::StoredKey(""), &kNoField, kNoField.name.data(), 0, 0, FieldKind::Int };
    none.stored.head = 1;
    none.stored.headMask = 0;
    mKeys.push_back(none);
    mKeys.push_back(none);
}

namespace {

size_t hashOf(std::string_view key, uint64_t word)
{
    uint64_t x = word + key.size();
    if (key.size() > 8)
        x ^= load<uint64_t>(key.data() + key.size() - 8) >> 7;
    return static_cast<size_t>((x * 0x9E3779B97F4A7C15ull) >> 40);
}

}

size_t RecordTable::hashKey(std::string_view key) { return hashOf(key, keyWord(key)); }

bool RecordTable::matches(const Key& key, std::string_view name) const
{
    return key.size() == name.size() && key.word == keyWord(name)
        && (name.size() <= 8 || sameBytes(key.name + 8, name.data() + 8, name.size() - 8));
}

size_t RecordTable::probe(std::string_view name) const
{
    const uint64_t word = keyWord(name);
    const size_t mask = mSlots.size() - 1;
    for (size_t i = hashOf(name, word) & mask;; i = (i + 1) & mask) {
        uint32_t slot = mSlots[i];
        if (!slot)
            return npos;
        const Key& key = mKeys[slot - 1];
        if (key.word == word && key.size() == name.size()
            && (name.size() <= 8 || sameBytes(key.name + 8, name.data() + 8, name.size() - 8)))
            return slot - 1;
    }
}

size_t RecordTable::locate(std::string_view key, size_t& next) const
{
    if (next < mKeyCount && matches(mKeys[next], key))
        return next++;
    size_t at = probe(key);
    if (at != npos)
        next = at + 1;
    return at;
}

const Field* RecordTable::find(std::string_view name) const
{
    size_t at = probe(name);
    return at == npos ? nullptr : mKeys[at].field;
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

namespace {

template <class T>
T& member(ProtoObj& record, const Field& f)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&record) + f.offset);
}

// The typed steps: from a built value, or from a value that waits in a parse result.
template <class M>
bool fillTyped(M& field, const Value& v)
{
    return detail::fillField(field, v);
}
template <class M>
bool fillTyped(M& field, const ParsedValue& v)
{
    return detail::fillParsed(field, v);
}
bool fillThrough(const Field& f, ProtoObj& record, const Value& v) { return f.fill(record, v); }

// Whether a field is whole whatever it held (a number, text or plain list), so that a later
// value simply replaces it.
bool plainKind(FieldKind kind) { return kind != FieldKind::Any && kind != FieldKind::Record && kind != FieldKind::RecordList; }

// Copies a number, text or plain list into its field, in place.
template <class Source>
[[gnu::always_inline]] inline void fillPlain(ProtoObj& record, const Field& f, const Source& v)
{
    // Most fields are whole numbers: one predictable test before the jump by kind.
    if (f.kind == FieldKind::Int) [[likely]] {
        member<int32_t>(record, f) = v.toInt32();
        return;
    }
    switch (f.kind) {
    case FieldKind::Uint:
        member<uint32_t>(record, f) = v.toUint32();
        return;
    case FieldKind::Number:
        member<double>(record, f) = v.toNumber();
        return;
    case FieldKind::Boolean:
        member<bool>(record, f) = v.toBoolean();
        return;
    case FieldKind::String: {
        auto& text = member<std::optional<std::string>>(record, f);
        // Texts from a parse result, the common case, are copied here without a call.
        if constexpr (std::is_same_v<Source, ParsedValue>) {
            if (v.isString()) {
                if (text)
                    text->assign(v.text());
                else
                    text.emplace(v.text());
                return;
            }
        }
        fillTyped(text, v);
        return;
    }
    case FieldKind::ValueList:
        fillTyped(member<ValueList>(record, f), v);
        return;
    case FieldKind::Int:
    case FieldKind::Any:
    case FieldKind::Record:
    case FieldKind::RecordList:
        return;
    }
}

// Copies a value into a field: numbers, texts, untyped values and plain lists in place,
// records and record lists through their typed steps.
template <class Source>
bool fillMember(ProtoObj& record, const Field& f, const Source& v)
{
    if (plainKind(f.kind)) {
        fillPlain(record, f, v);
        return true;
    }
    if (f.kind == FieldKind::Any)
        return fillTyped(member<Value>(record, f), v);
    return fillThrough(f, record, v);
}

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
        auto keep = source.asObject().waiting().source;
        return fromParsed(*parsed);
    }
    const RecordTable& table = recordTable();
    bool whole = true;
    size_t next = 0;
    for (const auto& [key, value] : source.asObject().entries()) {
        size_t at = table.locate(key, next);
        if (at != RecordTable::npos)
            whole = fillMember(*this, table.keyField(at), value) && whole;
    }
    return whole;
}

namespace {

// The fields that wait until every key of a record was read (see ProtoObj::fromParsed): each
// found once, with where its last value stands, in the order of their keys' first places.
// Records of up to 64 keys note the positions found in one word and keep the places inline.
struct Hit {
    uint32_t position;
    uint64_t at;
};

class NarrowWaits {
public:
    static constexpr size_t kKeys = 64;
    explicit NarrowWaits(size_t) {}
    void note(size_t position, uint64_t at)
    {
        const uint64_t bit = uint64_t(1) << position;
        if (!(mSeen & bit)) {
            mSeen |= bit;
            mHits[mCount++] = { static_cast<uint32_t>(position), at };
            return;
        }
        replace(position, at);
    }
    size_t count() const { return mCount; }
    const Hit& operator[](size_t i) const { return mHits[i]; }

private:
    void replace(size_t position, uint64_t at)
    {
        for (size_t i = 0; i < mCount; ++i) {
            if (mHits[i].position == position) {
                mHits[i].at = at;
                return;
            }
        }
    }
    uint64_t mSeen = 0;
    size_t mCount = 0;
    Hit mHits[kKeys];
};

class WideWaits {
public:
    explicit WideWaits(size_t keys) : mSeen(keys) {}
    void note(size_t position, uint64_t at)
    {
        if (!mSeen[position]) {
            mSeen[position] = true;
            mHits.push_back({ static_cast<uint32_t>(position), at });
            return;
        }
        for (Hit& hit : mHits) {
            if (hit.position == position) {
                hit.at = at;
                return;
            }
        }
    }
    size_t count() const { return mHits.size(); }
    const Hit& operator[](size_t i) const { return mHits[i]; }

private:
    std::vector<bool> mSeen;
    std::vector<Hit> mHits;
};

}

// A repeated key fills its field once, with its last value, as it does from the built object.
// A number, text or plain list is whole whatever it held, so it is filled as its key comes and
// a later value simply replaces it. Records, record lists and untyped fields (which may hold a
// record filled in place) wait until every key was read.
template <class Waits>
bool ProtoObj::fillMembers(const RecordTable& table, const ParsedValue& source)
{
    const RecordTable::Key* keys = table.mKeys.data();
    char* const base = reinterpret_cast<char*>(this);
    Waits waits(table.keyCount());
    size_t next = 0;
    ParsedValue::Members members(source);
    while (!members.done()) {
        const uint8_t* stored = members.storedKey();
        size_t at;
        // Replies give keys in the declared order most often: the next field's key is tried
        // before any lookup, then the one after it (a field the reply left out).
        if (keys[next].stored.matches(stored, keys[next].name)) {
            at = next++;
        } else if (keys[next + 1].stored.matches(stored, keys[next + 1].name)) {
            at = next + 1;
            next += 2;
        } else if ((at = table.locate(ParsedValue::storedText(stored), next)) == RecordTable::npos) {
            members.advance();
            continue;
        }
        const RecordTable::Key& key = keys[at];
        // Most fields are whole numbers, and most of their values are small ones.
        if (key.kind == FieldKind::Int) [[likely]] {
            auto& field = *reinterpret_cast<int32_t*>(base + key.offset);
            if (members.takeInt32(field))
                continue;
            field = members.value().toInt32();
        } else if (plainKind(key.kind)) {
            fillPlain(*this, *key.field, members.value());
        } else {
            waits.note(at, members.value().index());
        }
        members.advance();
    }
    // Only untyped fields, records and record lists wait.
    bool whole = true;
    for (size_t i = 0; i < waits.count(); ++i) {
        const Field& f = *keys[waits[i].position].field;
        const ParsedValue value = source.at(waits[i].at);
        whole = (f.kind == FieldKind::Any ? fillTyped(member<Value>(*this, f), value) : f.fillParsed(*this, value)) && whole;
    }
    return whole;
}

bool ProtoObj::fromParsed(const ParsedValue& source) { return fromParsedWith(recordTable(), source); }

bool ProtoObj::fromParsedWith(const RecordTable& table, const ParsedValue& source)
{
    if (source.isNull())
        return false;
    if (!source.isObject())
        return true;
    if (table.keyCount() > NarrowWaits::kKeys) [[unlikely]]
        return fillMembers<WideWaits>(table, source);
    return fillMembers<NarrowWaits>(table, source);
}


namespace detail {

namespace {

// Hands the kept blocks back to the heap when the thread ends; later frees go straight there.
struct RecordPoolDrain {
    ~RecordPoolDrain()
    {
        RecordPool& pool = tRecordPool;
        pool.open = false;
        pool.closed = true;
        for (FreeBlock*& head : pool.heads) {
            while (FreeBlock* b = head) {
                head = b->next;
                ::operator delete(b);
            }
        }
    }
};

}

void* takeRecordBlockFromHeap(size_t bytes)
{
    const size_t c = RecordPool::classOf(bytes);
    if (c >= RecordPool::kClasses)
        return ::operator new(bytes);
    RecordPool& pool = tRecordPool;
    if (!pool.open && !pool.closed) {
        thread_local RecordPoolDrain drain;
        pool.open = true;
    }
    return ::operator new((c + 1) * RecordPool::kGrain);
}

void giveRecordBlockToHeap(void* block) noexcept { ::operator delete(block); }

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

namespace {

// Each fill gives the record a list of its own: one that no reader took is refilled in place,
// and an empty one is left to be made on first use.
void restartList(ValueList& f, size_t count)
{
    if (f.heldOnlyHere()) {
        f->clear();
        f->reserve(count);
    } else if (count) {
        ValueArray items;
        items.reserve(count);
        f = ValueList(Value(std::move(items)));
    } else {
        f.reset();
    }
}

}

bool fillField(ValueList& f, const Value& v)
{
    restartList(f, elementCount(v));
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
    restartList(f, v.count());
    v.forEachItem([&](const ParsedValue& e) { f->push_back(e.toValue()); });
    return true;
}

void setField(ValueList& f, const Value& v)
{
    if (v.isArray())
        f = ValueList(v);
    else if (v.isNullish())
        f.reset();
    else
        throw runtime::TypeError("Type Coercion failed: cannot convert " + v.toString() + " to Array.", 1034);
}

}

}
