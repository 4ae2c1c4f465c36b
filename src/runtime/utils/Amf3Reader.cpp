#include "runtime/utils/Amf3Reader.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/detail/ObjectBuilder.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::utils {

namespace {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

constexpr size_t kNodeCost = Amf3Reader::kNodeCost;

[[noreturn]] void fail(const std::string& what) { throw Error("AMF3: " + what); }

[[noreturn]] void eof() { throw EOFError("Error #2030: End of file was encountered.", 2030); }

// Once per traits, so the objects sharing them need no repeated-key check.
bool distinct(const std::vector<std::string_view>& names)
{
    if (names.size() <= 16) {
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return false;
        return true;
    }
    std::unordered_set<std::string_view> seen(names.begin(), names.end());
    return seen.size() == names.size();
}

inline uint8_t readU8(const uint8_t* data, size_t size, size_t& pos)
{
    if (pos >= size)
        eof();
    return data[pos++];
}

[[gnu::noinline]] uint32_t readLongU29(const uint8_t* data, size_t size, size_t& pos)
{
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t b = readU8(data, size, pos);
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return (value << 8) | readU8(data, size, pos);
}

inline uint32_t readU29(const uint8_t* data, size_t size, size_t& pos)
{
    // Most headers and lengths fit one byte, and nearly all the rest two.
    if (pos < size && !(data[pos] & 0x80)) [[likely]]
        return data[pos++];
    if (pos < size && size - pos >= 2 && !(data[pos + 1] & 0x80)) {
        uint32_t value = ((data[pos] & 0x7Fu) << 7) | data[pos + 1];
        pos += 2;
        return value;
    }
    return readLongU29(data, size, pos);
}

uint32_t readBE32(const uint8_t* data, size_t size, size_t& pos)
{
    if (pos > size || size - pos < 4)
        eof();
    uint32_t v = (uint32_t(data[pos]) << 24) | (uint32_t(data[pos + 1]) << 16) | (uint32_t(data[pos + 2]) << 8) | data[pos + 3];
    pos += 4;
    return v;
}

double readDouble(const uint8_t* data, size_t size, size_t& pos)
{
    uint64_t hi = readBE32(data, size, pos);
    uint64_t bits = (hi << 32) | readBE32(data, size, pos);
    return std::bit_cast<double>(bits);
}

// 29-bit two's complement.
int32_t toInt29(uint32_t v) { return (v & 0x10000000u) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v); }

void needCount(size_t size, size_t pos, size_t count, size_t bytesEach)
{
    size_t left = pos <= size ? size - pos : 0;
    if (count > left / bytesEach)
        eof();
}

struct Traits {
    std::vector<std::string_view> sealed;
    bool dynamic = false;
    // No sealed name repeats, so sealed members need no repeated-key check.
    bool distinct = true;
};

// Where one entry of the object table lies, as the scan found it.
struct Entry {
    // Offsets from the scan's origin: where its contents start, and just past it.
    uint32_t body;
    uint32_t end;
    // The index after its inline descendants, which follow it in the table.
    uint32_t next;
    // Items or bytes; for objects, their traits.
    uint32_t count;
    // Members of an object or of an array with named members, repeated names included.
    uint32_t members;
    uint8_t marker;
    // An array with named members, decoded as an object.
    bool named;
    // Also reached by reference: one value stands for every place.
    bool shared;
    bool open;
    // What it expands to, and where the expansion count stood when it was opened.
    size_t weight;
    size_t start;
};

bool isContainer(uint8_t marker) { return marker == kArray || marker == kObject || marker >= kVectorInt; }

// The keys of a dictionary whose keys are all integers.
struct IntKeys {
    int32_t min;
    int32_t max;
};

// The reference tables of a stream. Texts and names are views of the payload.
struct Tables {
    std::vector<std::string_view> strings;
    std::vector<Traits> traits;
    std::vector<Entry> entries;
    // By entry index; dictionaries are rare, so they keep this apart from every entry.
    std::unordered_map<uint32_t, IntKeys> intKeys;
};

// Digits and sign of an integer's text.
size_t textLength(int32_t v)
{
    size_t n = v < 0 ? 2 : 1;
    for (uint32_t u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); u >= 10; u /= 10)
        ++n;
    return n;
}

// Builds values from a scanned payload. A large container is left waiting in `source` when
// one is given; a shared one is built whole, once, so every place sees the same value.
class Build {
public:
    // Offsets count from `data`; `built` holds the values built by index: the shared ones,
    // and every one when `keepAll` (later values of the stream may refer to any).
    Build(const uint8_t* data, size_t size, const Tables& tables, std::unordered_map<uint32_t, Value>& built,
        const std::shared_ptr<const detail::Source>* source, bool keepAll = false)
        : mData(data)
        , mSize(size)
        , mT(tables)
        , mBuilt(built)
        , mSource(source)
        , mKeepAll(keepAll)
    {
    }

    // The value at `pos`; `cursor` is the index the next inline entry takes.
    Value value(size_t& pos, uint32_t& cursor, bool mayWait);
    void fill(ValueArray& out, uint32_t index, bool mayWait);
    void fill(ValueObject& out, uint32_t index, bool mayWait);

private:
    bool fillIntKeys(ValueObject& out, const Entry& e, const IntKeys& keys, bool mayWait);
    std::string_view string(size_t& pos) const;
    std::string_view bytes(size_t at, size_t size) const
    {
        if (at > mSize || size > mSize - at)
            eof();
        return { reinterpret_cast<const char*>(mData + at), size };
    }
    // The value of an entry, at its definition or at a reference to it.
    Value entry(uint32_t index, bool mayWait);
    Value make(uint32_t index, bool mayWait);

    const uint8_t* mData;
    size_t mSize;
    const Tables& mT;
    std::unordered_map<uint32_t, Value>& mBuilt;
    const std::shared_ptr<const detail::Source>* mSource;
    bool mKeepAll;
};

std::string_view Build::string(size_t& pos) const
{
    uint32_t header = readU29(mData, mSize, pos);
    if (!(header & 1))
        return mT.strings.at(header >> 1);
    std::string_view s = bytes(pos, header >> 1);
    pos += s.size();
    return s;
}

Value Build::value(size_t& pos, uint32_t& cursor, bool mayWait)
{
    uint8_t marker = readU8(mData, mSize, pos);
    switch (marker) {
    case kUndefined:
        return Value();
    case kNull:
        return Value(nullptr);
    case kFalse:
        return Value(false);
    case kTrue:
        return Value(true);
    case kInteger:
        return Value(toInt29(readU29(mData, mSize, pos)));
    case kDouble:
        return Value(readDouble(mData, mSize, pos));
    case kString:
        return Value(string(pos));
    default: {
        uint32_t header = readU29(mData, mSize, pos);
        if (!(header & 1))
            return entry(header >> 1, false);
        uint32_t index = cursor;
        if (index >= mT.entries.size() || mT.entries[index].marker != marker)
            fail("payload changed after it was checked");
        const Entry& e = mT.entries[index];
        cursor = e.next;
        pos = e.end;
        return entry(index, mayWait);
    }
    }
}

Value Build::entry(uint32_t index, bool mayWait)
{
    const Entry& e = mT.entries.at(index);
    if (!e.shared && !mKeepAll)
        return make(index, mayWait);
    auto it = mBuilt.find(index);
    if (it != mBuilt.end())
        return it->second;
    // Built whole: a shared value waiting in the source would keep the source alive through
    // the table that holds it.
    Value v = make(index, false);
    mBuilt.emplace(index, v);
    return v;
}

Value Build::make(uint32_t index, bool mayWait)
{
    const Entry& e = mT.entries[index];
    switch (e.marker) {
    case kXml:
    case kXmlDoc:
        return Value(bytes(e.body, e.count));
    case kDate: {
        size_t pos = e.body;
        return Value(runtime::make<Date>(readDouble(mData, mSize, pos)));
    }
    case kByteArray: {
        std::string_view b = bytes(e.body, e.count);
        return Value(runtime::make<ByteArray>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    }
    default:
        break;
    }
    bool wait = mayWait && mSource && e.end - e.body > Amf3Reader::kWaitFrom;
    detail::Pending pending { wait ? *mSource : nullptr, index };
    if (e.marker == kObject || e.marker == kDictionary || (e.marker == kArray && e.named)) {
        auto object = std::make_shared<ValueObject>(std::move(pending));
        if (!wait)
            fill(*object, index, mayWait);
        return Value(std::move(object));
    }
    auto array = std::make_shared<ValueArray>(std::move(pending));
    if (!wait)
        fill(*array, index, mayWait);
    return Value(std::move(array));
}

void Build::fill(ValueArray& out, uint32_t index, bool mayWait)
{
    const Entry& e = mT.entries.at(index);
    size_t pos = e.body;
    uint32_t cursor = index + 1;
    out.reserve(e.count);
    switch (e.marker) {
    case kVectorInt:
        for (uint32_t i = 0; i < e.count; ++i)
            out.emplace_back(static_cast<int32_t>(readBE32(mData, mSize, pos)));
        return;
    case kVectorUint:
        for (uint32_t i = 0; i < e.count; ++i)
            out.emplace_back(readBE32(mData, mSize, pos));
        return;
    case kVectorDouble:
        for (uint32_t i = 0; i < e.count; ++i)
            out.emplace_back(readDouble(mData, mSize, pos));
        return;
    default:
        for (uint32_t i = 0; i < e.count; ++i)
            out.push_back(value(pos, cursor, mayWait));
    }
}

void Build::fill(ValueObject& out, uint32_t index, bool mayWait)
{
    const Entry& e = mT.entries.at(index);
    size_t pos = e.body;
    uint32_t cursor = index + 1;
    auto& entries = out.entries();
    entries.reserve(e.members);
    if (e.marker != kObject) {
        detail::ObjectBuilder builder(out);
        builder.expect(e.members);
        if (e.marker == kDictionary) {
            auto keys = mT.intKeys.find(index);
            if (keys != mT.intKeys.end() && fillIntKeys(out, e, keys->second, mayWait))
                return;
            for (uint32_t i = 0; i < e.count; ++i) {
                std::string key = value(pos, cursor, false).toString();
                builder.set(key, value(pos, cursor, mayWait));
            }
            return;
        }
        // Named members first, then the dense part by index.
        for (std::string_view key = string(pos); !key.empty(); key = string(pos))
            builder.set(key, value(pos, cursor, mayWait));
        for (uint32_t i = 0; i < e.count; ++i)
            builder.set(std::to_string(i), value(pos, cursor, mayWait));
        return;
    }
    const Traits& traits = mT.traits.at(e.count);
    if (traits.distinct) {
        for (std::string_view name : traits.sealed)
            entries.emplace_back(name, value(pos, cursor, mayWait));
        if (!traits.dynamic)
            return;
    }
    detail::ObjectBuilder builder(out);
    builder.expect(e.members);
    if (!traits.distinct) {
        for (std::string_view name : traits.sealed)
            builder.set(name, value(pos, cursor, mayWait));
    }
    if (traits.dynamic) {
        for (std::string_view key = string(pos); !key.empty(); key = string(pos))
            builder.set(key, value(pos, cursor, mayWait));
    }
}

// Integer keys over a range not much wider than their count find their earlier place by
// their value, in a table walked in the keys' order, instead of through a hash of their text.
bool Build::fillIntKeys(ValueObject& out, const Entry& e, const IntKeys& keys, bool mayWait)
{
    uint64_t span = static_cast<uint64_t>(int64_t(keys.max) - keys.min) + 1;
    auto& entries = out.entries();
    if (span > 2 * uint64_t(e.count) + 4096 || !entries.empty())
        return false;
    std::vector<uint32_t> placed(span, 0);
    size_t pos = e.body;
    uint32_t cursor = static_cast<uint32_t>(&e - mT.entries.data()) + 1;
    for (uint32_t i = 0; i < e.count; ++i) {
        if (readU8(mData, mSize, pos) != kInteger)
            fail("payload changed after it was checked");
        int32_t key = toInt29(readU29(mData, mSize, pos));
        if (key < keys.min || key > keys.max)
            fail("payload changed after it was checked");
        Value v = value(pos, cursor, mayWait);
        uint32_t& slot = placed[static_cast<size_t>(int64_t(key) - keys.min)];
        if (slot != 0) {
            entries[slot - 1].second = std::move(v);
            continue;
        }
        slot = static_cast<uint32_t>(entries.size() + 1);
        entries.emplace_back(std::to_string(key), std::move(v));
    }
    return true;
}

// Walks one value with every check and bound, building nothing: it fills the tables with the
// texts, traits and the place of each entry of the object table, for a build now or later.
class Scan {
public:
    // Entry offsets count from `origin`.
    Scan(const uint8_t* data, size_t size, size_t position, size_t origin, Tables& tables)
        : mData(data)
        , mSize(size)
        , mPos(position)
        , mOrigin(origin)
        , mLimit(ByteArray::maxInflatedSize())
        , mT(tables)
    {
        if (origin < size && size - origin > UINT32_MAX)
            fail("payload over 4 GiB");
    }

    void value(int depth);
    size_t position() const { return mPos; }

private:
    uint32_t u29() { return readU29(mData, mSize, mPos); }
    void need(size_t count, size_t bytesEach) const { needCount(mSize, mPos, count, bytesEach); }

    void charge(size_t bytes)
    {
        mCharged += bytes;
        if (mCharged > mLimit)
            fail("decoded text over the size limit");
    }

    void skip(size_t bytes)
    {
        need(bytes, 1);
        mPos += bytes;
    }

    // A reference, the usual case for keys and repeated texts, without a call.
    [[gnu::always_inline]] std::string_view string()
    {
        size_t at = mPos;
        uint32_t header = u29();
        if (!(header & 1) && (header >> 1) < mT.strings.size()) [[likely]] {
            charge(mT.strings[header >> 1].size());
            return mT.strings[header >> 1];
        }
        mPos = at;
        return longString();
    }

    [[gnu::noinline]] std::string_view longString()
    {
        uint32_t header = u29();
        if (!(header & 1)) {
            uint32_t index = header >> 1;
            if (index >= mT.strings.size())
                fail("string reference " + std::to_string(index) + " out of range");
            charge(mT.strings[index].size());
            return mT.strings[index];
        }
        size_t size = header >> 1;
        need(size, 1);
        charge(size);
        std::string_view s(reinterpret_cast<const char*>(mData + mPos), size);
        mPos += size;
        if (!s.empty())
            mT.strings.push_back(s);
        return s;
    }

    // A member or item: small integers, texts and constants without a call.
    [[gnu::always_inline]] void item(int depth)
    {
        if (depth <= Amf3Reader::maxDepth && mPos < mSize) [[likely]] {
            uint8_t marker = mData[mPos];
            if (marker <= kTrue || (marker == kInteger && mPos + 1 < mSize && !(mData[mPos + 1] & 0x80))) {
                charge(kNodeCost);
                mPos += marker == kInteger ? 2 : 1;
                return;
            }
            if (marker == kString) {
                charge(kNodeCost);
                ++mPos;
                string();
                return;
            }
        }
        value(depth);
    }

    void reference(uint32_t header)
    {
        uint32_t index = header >> 1;
        if (index >= mT.entries.size())
            fail("object reference " + std::to_string(index) + " out of range");
        Entry& e = mT.entries[index];
        // Values are reference-counted, so a container holding itself could never be freed;
        // hostile input could leak memory with every message.
        if (e.open)
            fail("object " + std::to_string(index) + " refers to itself (cyclic data is not supported)");
        // A reference stands for its whole target: charging what it expands to bounds every
        // later walk of the decoded value (text conversion, record fill), which sees a tree,
        // not the shared graph, so a few hundred bytes of references cannot grow exponentially.
        charge(e.weight);
        e.shared = true;
    }

    // Enters an entry whose contents start at `body`; a closed one ends here.
    size_t add(uint8_t marker, size_t body, size_t count, bool open, size_t weight = kNodeCost)
    {
        uint32_t index = static_cast<uint32_t>(mT.entries.size());
        mT.entries.push_back(Entry { offset(body), offset(mPos), index + 1, static_cast<uint32_t>(count), 0, marker, false,
            false, open, weight, mCharged });
        return index;
    }

    // Records what a finished container expands to, for the references to it.
    void close(size_t index)
    {
        Entry& e = mT.entries[index];
        e.open = false;
        e.end = offset(mPos);
        e.next = static_cast<uint32_t>(mT.entries.size());
        e.weight = mCharged - e.start + kNodeCost;
    }

    uint32_t offset(size_t pos) const { return static_cast<uint32_t>(pos - mOrigin); }

    void array(int depth);
    void object(int depth);
    void vector(uint8_t marker, int depth);
    void dictionary(int depth);

    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
    size_t mOrigin;
    size_t mCharged = 0;
    size_t mLimit;
    Tables& mT;
};

void Scan::value(int depth)
{
    if (depth > Amf3Reader::maxDepth)
        fail("nesting deeper than " + std::to_string(Amf3Reader::maxDepth));
    charge(kNodeCost);
    uint8_t marker = readU8(mData, mSize, mPos);
    switch (marker) {
    case kUndefined:
    case kNull:
    case kFalse:
    case kTrue:
        return;
    case kInteger:
        u29();
        return;
    case kDouble:
        skip(8);
        return;
    case kString:
        string();
        return;
    case kXmlDoc:
    case kXml:
    case kByteArray: {
        uint32_t header = u29();
        if (!(header & 1))
            return reference(header);
        size_t size = header >> 1;
        size_t body = mPos;
        skip(size);
        // An XML text counts as text; bytes stay bytes.
        if (marker != kByteArray)
            charge(size);
        add(marker, body, size, false, marker == kByteArray ? kNodeCost : size + kNodeCost);
        return;
    }
    case kDate: {
        uint32_t header = u29();
        if (!(header & 1))
            return reference(header);
        size_t body = mPos;
        skip(8);
        add(marker, body, 0, false);
        return;
    }
    case kArray:
        return array(depth + 1);
    case kObject:
        return object(depth + 1);
    case kVectorInt:
    case kVectorUint:
    case kVectorDouble:
    case kVectorObject:
        return vector(marker, depth + 1);
    case kDictionary:
        return dictionary(depth + 1);
    default:
        fail("unknown marker " + std::to_string(marker));
    }
}

void Scan::array(int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t dense = header >> 1;
    need(dense, 1);
    size_t first = mPos;
    std::string_view key = string();
    size_t index = add(kArray, key.empty() ? mPos : first, dense, true);
    uint32_t members = dense;
    if (!key.empty()) {
        mT.entries[index].named = true;
        for (; !key.empty(); key = string(), ++members)
            item(depth);
    }
    for (uint32_t i = 0; i < dense; ++i)
        item(depth);
    mT.entries[index].members = members;
    close(index);
}

void Scan::object(int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    size_t traitsIndex;
    if ((header & 3) == 1) {
        traitsIndex = header >> 2;
        if (traitsIndex >= mT.traits.size())
            fail("traits reference " + std::to_string(traitsIndex) + " out of range");
    } else if ((header & 7) == 7) {
        std::string className(string());
        fail("externalizable class \"" + className + "\" cannot be decoded");
    } else {
        Traits t;
        t.dynamic = (header & 8) != 0;
        uint32_t sealedCount = header >> 4;
        string(); // class name: decoded objects are untyped
        need(sealedCount, 1);
        t.sealed.reserve(sealedCount);
        for (uint32_t i = 0; i < sealedCount; ++i)
            t.sealed.push_back(string());
        t.distinct = distinct(t.sealed);
        mT.traits.push_back(std::move(t));
        traitsIndex = mT.traits.size() - 1;
    }
    // By index: reading members may add traits and move the table.
    const size_t sealedCount = mT.traits[traitsIndex].sealed.size();
    need(sealedCount, 1);
    size_t index = add(kObject, mPos, traitsIndex, true);
    for (size_t i = 0; i < sealedCount; ++i) {
        charge(mT.traits[traitsIndex].sealed[i].size());
        item(depth);
    }
    uint32_t members = static_cast<uint32_t>(sealedCount);
    if (mT.traits[traitsIndex].dynamic) {
        for (std::string_view key = string(); !key.empty(); key = string(), ++members)
            item(depth);
    }
    mT.entries[index].members = members;
    close(index);
}

void Scan::vector(uint8_t marker, int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t count = header >> 1;
    skip(1); // fixed-length flag
    if (marker == kVectorObject) {
        string(); // element type name
        need(count, 1);
        size_t index = add(marker, mPos, count, true);
        for (uint32_t i = 0; i < count; ++i)
            item(depth);
        close(index);
        return;
    }
    size_t width = marker == kVectorDouble ? 8 : 4;
    need(count, width);
    size_t index = add(marker, mPos, count, true);
    charge(size_t(count) * kNodeCost);
    mPos += count * width;
    close(index);
}

void Scan::dictionary(int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t count = header >> 1;
    skip(1); // weak-keys flag
    need(count, 2);
    size_t index = add(kDictionary, mPos, count, true);
    mT.entries[index].members = count;
    IntKeys range { INT32_MAX, INT32_MIN };
    bool intKeys = true;
    for (uint32_t i = 0; i < count; ++i) {
        size_t keyAt = mPos;
        if (mPos < mSize && mData[mPos] == kInteger) {
            // Most keys are integers: their text's length is counted without building it.
            ++mPos;
            int32_t key = toInt29(u29());
            charge(kNodeCost + textLength(key));
            range.min = std::min(range.min, key);
            range.max = std::max(range.max, key);
        } else {
            intKeys = false;
            uint32_t cursor = static_cast<uint32_t>(mT.entries.size());
            item(depth);
            // The key's text counts too; the key was charged for what it expands to before it
            // is built here for its text.
            std::unordered_map<uint32_t, Value> built;
            Build key(mData + mOrigin, mSize - mOrigin, mT, built, nullptr);
            size_t at = keyAt - mOrigin;
            charge(key.value(at, cursor, false).toString().size());
        }
        item(depth);
    }
    if (intKeys && count > 0)
        mT.intKeys.emplace(static_cast<uint32_t>(index), range);
    close(index);
}

// A checked payload kept for the containers that wait in it.
class Amf3Source final : public detail::Source {
public:
    // The tables' texts and names are views of `bytes`, whose buffer moves in with it.
    Amf3Source(std::vector<uint8_t> bytes, Tables tables)
        : mBytes(std::move(bytes))
        , mTables(std::move(tables))
    {
    }

    void fill(ValueArray& out, const detail::Pending& from) const override
    {
        Build(mBytes.data(), mBytes.size(), mTables, mBuilt, &from.source).fill(out, static_cast<uint32_t>(from.at), true);
    }

    void fill(ValueObject& out, const detail::Pending& from) const override
    {
        Build(mBytes.data(), mBytes.size(), mTables, mBuilt, &from.source).fill(out, static_cast<uint32_t>(from.at), true);
    }

    static Value root(const std::shared_ptr<Amf3Source>& self)
    {
        std::shared_ptr<const detail::Source> source = self;
        size_t pos = 0;
        uint32_t cursor = 0;
        return Build(self->mBytes.data(), self->mBytes.size(), self->mTables, self->mBuilt, &source).value(pos, cursor, true);
    }

private:
    std::vector<uint8_t> mBytes;
    Tables mTables;
    mutable std::unordered_map<uint32_t, Value> mBuilt;
};

}

struct Amf3Reader::State {
    State(const uint8_t* data, size_t size, size_t position)
        : data(data)
        , size(size)
        , scan(data, size, position, 0, tables)
    {
    }

    const uint8_t* data;
    size_t size;
    Tables tables;
    Scan scan;
    std::unordered_map<uint32_t, Value> built;
};

Amf3Reader::Amf3Reader(const uint8_t* data, size_t size, size_t position)
    : mState(std::make_unique<State>(data, size, position))
{
}

Amf3Reader::~Amf3Reader() = default;

size_t Amf3Reader::position() const { return mState->scan.position(); }

Value Amf3Reader::readValue()
{
    State& s = *mState;
    size_t pos = s.scan.position();
    uint32_t cursor = static_cast<uint32_t>(s.tables.entries.size());
    s.scan.value(0);
    return Build(s.data, s.size, s.tables, s.built, nullptr, true).value(pos, cursor, false);
}

Value Amf3Reader::decode(const uint8_t* data, size_t size, size_t& position)
{
    Tables tables;
    Scan scan(data, size, position, position, tables);
    scan.value(0);
    const size_t start = position, end = scan.position();
    Value value;
    size_t pos = 0;
    uint32_t cursor = 0;
    const Entry* root = tables.entries.empty() ? nullptr : &tables.entries[0];
    if (!root || !isContainer(root->marker) || root->end - root->body <= kWaitFrom) {
        std::unordered_map<uint32_t, Value> built;
        value = Build(data + start, end - start, tables, built, nullptr).value(pos, cursor, false);
    } else {
        // The texts and names move to the kept copy.
        std::vector<uint8_t> copy(data + start, data + end);
        const char* from = reinterpret_cast<const char*>(data + start);
        const char* to = reinterpret_cast<const char*>(copy.data());
        auto rebase = [&](std::string_view& s) {
            if (!s.empty())
                s = std::string_view(to + (s.data() - from), s.size());
        };
        for (std::string_view& s : tables.strings)
            rebase(s);
        for (Traits& t : tables.traits)
            for (std::string_view& s : t.sealed)
                rebase(s);
        value = Amf3Source::root(std::make_shared<Amf3Source>(std::move(copy), std::move(tables)));
    }
    position = end;
    return value;
}

}
