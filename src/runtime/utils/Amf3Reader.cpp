#include "runtime/utils/Amf3Reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
    if (pos < size && size - pos >= 4) {
        // All four bytes there: no check per byte.
        const uint8_t* at = data + pos;
        for (size_t i = 0; i < 3; ++i) {
            value = (value << 7) | (at[i] & 0x7F);
            if (!(at[i] & 0x80)) {
                pos += i + 1;
                return value;
            }
        }
        pos += 4;
        return (value << 8) | at[3];
    }
    for (int i = 0; i < 3; ++i) {
        uint8_t b = readU8(data, size, pos);
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return (value << 8) | readU8(data, size, pos);
}

[[gnu::always_inline]] inline uint32_t readU29(const uint8_t* data, size_t size, size_t& pos)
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
    if (pos > size || size - pos < 8)
        eof();
    uint64_t bits;
    std::memcpy(&bits, data + pos, sizeof bits);
    if constexpr (std::endian::native == std::endian::little)
        bits = __builtin_bswap64(bits);
    pos += 8;
    return std::bit_cast<double>(bits);
}

// 29-bit two's complement.
int32_t toInt29(uint32_t v) { return (v & 0x10000000u) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v); }

// The text of a dictionary's integer key. Keys mostly count up one by one, so a key one past
// the last has its text made from the last one's, a digit or two changed, instead of printed.
class IntegerText {
public:
    std::string_view of(int32_t key)
    {
        if (mSize != 0 && mLast >= 0 && key == mLast + 1)
            increment();
        else
            mSize = static_cast<size_t>(std::to_chars(mText, mText + sizeof mText, key).ptr - mText);
        mLast = key;
        return { mText, mSize };
    }

private:
    void increment()
    {
        size_t at = mSize;
        for (; at > 0 && mText[at - 1] == '9'; --at)
            mText[at - 1] = '0';
        if (at > 0) {
            ++mText[at - 1];
            return;
        }
        // All nines: one digit more.
        std::memmove(mText + 1, mText, mSize);
        mText[0] = '1';
        ++mSize;
    }

    char mText[12];
    size_t mSize = 0;
    int32_t mLast = 0;
};

struct Traits {
    std::vector<std::string_view> sealed;
    bool dynamic = false;
    // No sealed name repeats, so sealed members need no repeated-key check.
    bool distinct = true;
    // Members of the last object read with these traits: rows of a table have the same, so
    // the next one is sized once.
    uint32_t members = 0;
    // The string-table indices of the dynamic keys of the last such object whose members
    // were all distinct: a row naming the same keys in the same order needs no repeated-key
    // check.
    std::vector<uint32_t> keys;
};

// Sealed names and known keys are read through pointers taken before a row's members, which
// may add traits: moving the table must keep each one's buffers.
static_assert(std::is_nothrow_move_constructible_v<Traits>);

// An entry of the object table: the handle of a value, not counted. What it names is held by
// Tables::held, or, in a value decoded with tables of its own, by the tree being built (what
// that tree lets go while it is read goes to Tables::held too), so a table of thousands of
// rows costs no count and no release per row.
struct Stored {
    alignas(Value) unsigned char handle[sizeof(Value)];
    // What it expands to, charged again at every reference to it.
    size_t weight;
    // Still being read: a reference to it would make it contain itself.
    bool open;

    Stored(const Value& v, size_t weight, bool open) : weight(weight), open(open) { std::memcpy(handle, &v, sizeof(Value)); }
    const Value& value() const { return *std::launder(reinterpret_cast<const Value*>(handle)); }
};

static_assert(std::is_trivially_destructible_v<Stored>);

// The reference tables of a stream. Texts and names are views of the payload.
struct Tables {
    explicit Tables(bool oneValue) : oneValue(oneValue) {}

    std::vector<std::string_view> strings;
    // The string table's texts as values, made on first use as one: every value repeating a
    // text shares it.
    std::vector<Value> texts;
    std::vector<Traits> traits;
    std::vector<Stored> objects;
    // What the object table's entries name besides the tree being built: leaves, values the
    // tree dropped (a repeated key's earlier value, a dictionary's keys) and, when successive
    // values share the tables, every container (a caller may free a value the next refers to).
    std::vector<Value> held;
    // The tables serve one value only: its tree holds its containers while the tables live.
    const bool oneValue;
    // Where the stream's containers are cut from.
    detail::Arena arena;
};

// Reads values in one pass, building each as it is checked. Hostile input stays bounded while
// it is read: lengths and counts are checked against the bytes left before anything is sized
// from them, references against their tables, nesting against maxDepth, and what the values
// expand into, a reference counting as everything it stands for, against
// ByteArray::maxInflatedSize(); a container is sized at most from what the size cap still
// allows. A failure drops whatever was built.
class Decoder {
    static constexpr size_t kReservedObjects = 1 << 14;

public:
    Decoder(const uint8_t* data, size_t size, size_t position, Tables& tables)
        : mData(data)
        , mSize(size)
        , mPos(position)
        , mLimit(ByteArray::maxInflatedSize())
        , mT(tables)
    {
        // Sized from the payload, a container taking a few bytes of it: growing the table
        // moves every entry, and its larger buffers make the heap merge its free chunks.
        size_t left = position < size ? size - position : 0;
        mT.objects.reserve(std::min<size_t>(left / 16, kReservedObjects));
        // A member takes two bytes or more and builds a 48-byte entry; most take more.
        mT.arena.expect(8 * left);
    }

    [[gnu::noinline]] Value value(int depth);
    size_t position() const { return mPos; }

private:
    [[gnu::always_inline]] uint32_t u29() { return readU29(mData, mSize, mPos); }
    // A dictionary's integer key, up to three bytes (keys below two million) without a call.
    [[gnu::always_inline]] uint32_t keyU29()
    {
        if (mPos < mSize && mSize - mPos >= 3) {
            const uint8_t* at = mData + mPos;
            if ((at[0] & at[1] & 0x80) && !(at[2] & 0x80)) {
                mPos += 3;
                return ((at[0] & 0x7Fu) << 14) | ((at[1] & 0x7Fu) << 7) | at[2];
            }
        }
        return u29();
    }
    void need(size_t count, size_t bytesEach) const
    {
        size_t left = mPos <= mSize ? mSize - mPos : 0;
        if (count > left / bytesEach)
            eof();
    }

    // Called for every value: kept small enough to inline, its failure out of line.
    [[gnu::always_inline]] void charge(size_t bytes)
    {
        mCharged += bytes;
        if (mCharged > mLimit) [[unlikely]]
            overLimit();
    }
    template <bool kCharged>
    [[gnu::always_inline]] void chargeItem()
    {
        if constexpr (!kCharged)
            charge(kNodeCost);
    }
    [[noreturn, gnu::noinline]] static void overLimit() { fail("decoded text over the size limit"); }

    // How many members a container announcing `count` may be sized for at once: no more than
    // the size cap leaves room for, each member costing at least `each`.
    size_t room(size_t count, size_t each) const
    {
        size_t left = mLimit > mCharged ? mLimit - mCharged : 0;
        return std::min(count, left / each);
    }

    std::string_view bytes(size_t size)
    {
        need(size, 1);
        std::string_view s(reinterpret_cast<const char*>(mData + mPos), size);
        mPos += size;
        return s;
    }

    // A reference, the usual case for keys and repeated texts, without a call.
    [[gnu::always_inline]] std::string_view string()
    {
        size_t at = mPos;
        uint32_t header = u29();
        if (!(header & 1) && (header >> 1) < mT.strings.size()) [[likely]] {
            std::string_view s = mT.strings[header >> 1];
            charge(s.size());
            return s;
        }
        // The empty text, which ends every run of keys.
        if (header == 1)
            return {};
        mPos = at;
        return longString();
    }

    // A dynamic member's key and its place in the string table (that of the empty text: none).
    [[gnu::always_inline]] std::string_view key(uint32_t& index)
    {
        size_t at = mPos;
        uint32_t header = u29();
        if (!(header & 1) && (header >> 1) < mT.strings.size()) [[likely]] {
            index = header >> 1;
            std::string_view s = mT.strings[index];
            charge(s.size());
            return s;
        }
        if (header == 1) {
            index = static_cast<uint32_t>(mT.strings.size());
            return {};
        }
        mPos = at;
        // A new text takes the next place; a reference out of range fails there.
        index = static_cast<uint32_t>(mT.strings.size());
        return longString();
    }

    // A text value, shared with the others repeating it.
    [[gnu::always_inline]] Value text()
    {
        uint32_t index;
        std::string_view s = key(index);
        if (s.empty()) [[unlikely]]
            return Value(s);
        if (index < mT.texts.size() && mT.texts[index].isString()) [[likely]]
            return mT.texts[index];
        return newText(index);
    }

    [[gnu::noinline]] Value newText(uint32_t index)
    {
        if (index >= mT.texts.size())
            mT.texts.resize(mT.strings.size());
        mT.texts[index] = Value::textIn(mT.arena, mT.strings[index]);
        return mT.texts[index];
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
        std::string_view s = bytes(size);
        if (!s.empty())
            mT.strings.push_back(s);
        return s;
    }

    // A member or item decoded where it is to live (converted in place), sparing a move through
    // a temporary.
    // `kCharged`: the value's kNodeCost was charged with its key.
    template <bool kCharged = false>
    struct Decoded {
        Decoder& decoder;
        int depth;
        operator Value() const { return decoder.item<kCharged>(depth); }
    };

    // A member or item: numbers, texts and constants without a call.
    template <bool kCharged = false>
    [[gnu::always_inline]] Value item(int depth)
    {
        if (depth <= Amf3Reader::maxDepth && mPos < mSize) [[likely]] {
            switch (mData[mPos]) {
            case kInteger:
                // Ids and counts of table rows mostly take one or two bytes.
                chargeItem<kCharged>();
                ++mPos;
                return Value(toInt29(u29()));
            case kDouble:
                chargeItem<kCharged>();
                ++mPos;
                return Value(readDouble(mData, mSize, mPos));
            case kString:
                chargeItem<kCharged>();
                ++mPos;
                return text();
            case kFalse:
            case kTrue:
                chargeItem<kCharged>();
                return Value(mData[mPos++] == kTrue);
            // Rows and their lists, straight to their reader.
            case kObject:
                chargeItem<kCharged>();
                ++mPos;
                return object(depth + 1);
            case kArray:
                chargeItem<kCharged>();
                ++mPos;
                return array(depth + 1);
            default:
                break;
            }
        }
        if constexpr (kCharged)
            mCharged -= kNodeCost;
        return value(depth);
    }

    Value reference(uint32_t header)
    {
        uint32_t index = header >> 1;
        if (index >= mT.objects.size())
            fail("object reference " + std::to_string(index) + " out of range");
        const Stored& e = mT.objects[index];
        // Values are reference-counted, so a container holding itself could never be freed;
        // hostile input could leak memory with every message.
        if (e.open)
            fail("object " + std::to_string(index) + " refers to itself (cyclic data is not supported)");
        // A reference stands for its whole target: charging what it expands to bounds every
        // later walk of the decoded value (text conversion, record fill), which sees a tree,
        // not the shared graph, so a few hundred bytes of references cannot grow exponentially.
        charge(e.weight);
        return e.value();
    }

    // Enters a container in the object table before its members, which may refer to it.
    size_t open(const Value& container)
    {
        if (!mT.oneValue) [[unlikely]]
            mT.held.push_back(container);
        mT.objects.emplace_back(container, mCharged, true);
        return mT.objects.size() - 1;
    }

    // Records what a finished container expands to, for the references to it.
    void close(size_t index)
    {
        Stored& e = mT.objects[index];
        e.open = false;
        e.weight = mCharged - e.weight + kNodeCost;
    }

    // An array sized once for `count` items, as far as the size cap allows.
    Value arrayFor(size_t count, size_t each)
    {
        ValueArray items;
        items.reserveIn(mT.arena, room(count, each));
        return Value(std::move(items));
    }

    // An object sized once for `count` members, as far as the size cap allows.
    Value objectFor(size_t count, size_t each)
    {
        ValueObject members;
        members.items().reserveIn(mT.arena, room(count, each));
        return Value(std::move(members));
    }

    // A list of `count` values of any type, entered in the object table before them.
    Value listOf(uint32_t count, int depth);

    void keep(const Value& leaf, size_t weight)
    {
        mT.held.push_back(leaf);
        mT.objects.emplace_back(leaf, weight, false);
    }

    void sealedMembers(ValueObject::Entries& entries, const std::string_view* sealed, size_t count, int depth);
    size_t knownMembers(ValueObject::Entries& entries, const uint32_t* known, size_t knownCount, int depth);
    // Out of line, so the loops decoding members in place stay small.
    [[gnu::noinline]] Value array(int depth);
    [[gnu::noinline]] Value object(int depth);
    Value vector(uint8_t marker, int depth);
    Value dictionary(int depth);

    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
    size_t mCharged = 0;
    size_t mLimit;
    Tables& mT;
    // The key indices of the objects being read past their known keys, innermost last.
    std::vector<uint32_t> mKeys;
    // How many times a row has recorded its keys for the next rows of its traits.
    uint64_t mKeysRecorded = 0;
};

Value Decoder::value(int depth)
{
    if (depth > Amf3Reader::maxDepth)
        fail("nesting deeper than " + std::to_string(Amf3Reader::maxDepth));
    charge(kNodeCost);
    uint8_t marker = readU8(mData, mSize, mPos);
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
        return Value(toInt29(u29()));
    case kDouble:
        return Value(readDouble(mData, mSize, mPos));
    case kString:
        return text();
    case kXmlDoc:
    case kXml:
    case kByteArray: {
        uint32_t header = u29();
        if (!(header & 1))
            return reference(header);
        std::string_view body = bytes(header >> 1);
        if (marker == kByteArray) {
            Value v(runtime::make<ByteArray>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
            keep(v, kNodeCost);
            return v;
        }
        // An XML text counts as text; bytes stay bytes.
        charge(body.size());
        Value v(body);
        keep(v, body.size() + kNodeCost);
        return v;
    }
    case kDate: {
        uint32_t header = u29();
        if (!(header & 1))
            return reference(header);
        Value v(runtime::make<Date>(readDouble(mData, mSize, mPos)));
        keep(v, kNodeCost);
        return v;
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

Value Decoder::array(int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t dense = header >> 1;
    need(dense, 1);
    std::string_view key = string();
    if (key.empty()) {
        return listOf(dense, depth);
    }
    // Named members first, then the dense part by index.
    Value result = objectFor(0, 2 * kNodeCost);
    size_t index = open(result);
    detail::ObjectBuilder builder(result.asObject(), &mT.held);
    builder.expect(room(dense, kNodeCost));
    for (; !key.empty(); key = string())
        builder.set(key, item(depth));
    for (uint32_t i = 0; i < dense; ++i)
        builder.set(std::to_string(i), item(depth));
    builder.finish();
    close(index);
    return result;
}

Value Decoder::object(int depth)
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
        t.members = sealedCount;
        mT.traits.push_back(std::move(t));
        traitsIndex = mT.traits.size() - 1;
    }
    // By index: reading members may add traits and move the table.
    const std::string_view* sealed = mT.traits[traitsIndex].sealed.data();
    const size_t sealedCount = mT.traits[traitsIndex].sealed.size();
    const bool dynamic = mT.traits[traitsIndex].dynamic;
    const bool distinct = mT.traits[traitsIndex].distinct;
    need(sealedCount, 1);
    Value result = objectFor(std::max<size_t>(sealedCount, mT.traits[traitsIndex].members), 2 * kNodeCost);
    ValueObject& members = result.asObject();
    size_t index = open(result);
    auto& entries = members.entries();
    std::optional<detail::ObjectBuilder> builder;
    if (distinct) {
        if (sealedCount)
            sealedMembers(entries, sealed, sealedCount, depth);
    } else {
        builder.emplace(members, &mT.held);
        for (size_t i = 0; i < sealedCount; ++i) {
            charge(sealed[i].size());
            builder->set(sealed[i], item(depth));
        }
    }
    if (dynamic) {
        // The keys the last checked row named, valid while no row records its own (a row
        // nested in this one may).
        const uint32_t* known = mT.traits[traitsIndex].keys.data();
        const size_t knownCount = mT.traits[traitsIndex].keys.size();
        const uint64_t recorded = mKeysRecorded;
        const size_t base = mKeys.size();
        bool keysSeen = true;
        size_t count = builder ? 0 : knownMembers(entries, known, knownCount, depth);
        uint32_t at = 0;
        for (std::string_view name = key(at); !name.empty(); name = key(at), ++count) {
            if (!builder) {
                if (count < knownCount && mKeysRecorded == recorded && known[count] == at) [[likely]] {
                    entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(Decoded<> { *this, depth }));
                    continue;
                }
                // The keys so far were the known ones, unless those changed meanwhile.
                if (mKeysRecorded == recorded)
                    mKeys.insert(mKeys.end(), known, known + count);
                else
                    keysSeen = false;
                builder.emplace(members, &mT.held);
            }
            mKeys.push_back(at);
            builder->set(name, item(depth));
        }
        if (builder)
            builder->finish();
        // Checked and none repeated: the next rows may name the same keys unchecked.
        if (distinct && builder && keysSeen && entries.size() == sealedCount + count) {
            mT.traits[traitsIndex].keys.assign(mKeys.begin() + static_cast<ptrdiff_t>(base), mKeys.end());
            ++mKeysRecorded;
        }
        mKeys.resize(base);
    }
    if (builder)
        builder->finish();
    mT.traits[traitsIndex].members = static_cast<uint32_t>(entries.size());
    close(index);
    return result;
}

// Numbers, texts and constants decoded in place, without a call.
[[gnu::flatten]] Value Decoder::listOf(uint32_t count, int depth)
{
    Value result = arrayFor(count, kNodeCost);
    size_t index = open(result);
    ValueArray& items = result.asArray();
    for (uint32_t i = 0; i < count; ++i)
        items.emplace_back(Decoded<> { *this, depth });
    close(index);
    return result;
}

// Sealed members of traits naming no key twice, their values decoded in place.
[[gnu::flatten]] void Decoder::sealedMembers(ValueObject::Entries& entries, const std::string_view* sealed, size_t count, int depth)
{
    for (size_t i = 0; i < count; ++i) {
        charge(sealed[i].size() + kNodeCost);
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(sealed[i]), std::forward_as_tuple(Decoded<true> { *this, depth }));
    }
}

// The run of members named by the keys the last checked row of these traits named, in their
// order: no repeated-key check, and a key is matched by its reference alone. Stops at the first
// other key (left for the caller to read), or once a nested row records keys of its own (the
// list may have changed); returns how many it read.
[[gnu::flatten]] size_t Decoder::knownMembers(ValueObject::Entries& entries, const uint32_t* known, size_t knownCount, int depth)
{
    const uint64_t recorded = mKeysRecorded;
    size_t count = 0;
    for (; count < knownCount && mKeysRecorded == recorded; ++count) {
        size_t at = mPos;
        uint32_t index = known[count];
        if (u29() != index << 1) {
            mPos = at;
            break;
        }
        // Known keys are places in this stream's string table, which only grows.
        std::string_view name = mT.strings[index];
        charge(name.size() + kNodeCost);
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(Decoded<true> { *this, depth }));
    }
    return count;
}

Value Decoder::vector(uint8_t marker, int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t count = header >> 1;
    bytes(1); // fixed-length flag
    if (marker == kVectorObject) {
        string(); // element type name
        need(count, 1);
        return listOf(count, depth);
    }
    size_t width = marker == kVectorDouble ? 8 : 4;
    need(count, width);
    // Checked before the items are sized, charged once the vector is in the table.
    if (room(count, kNodeCost) < count)
        overLimit();
    Value result = arrayFor(count, kNodeCost);
    ValueArray& items = result.asArray();
    size_t index = open(result);
    charge(size_t(count) * kNodeCost);
    for (uint32_t i = 0; i < count; ++i) {
        if (marker == kVectorInt)
            items.emplace_back(static_cast<int32_t>(readBE32(mData, mSize, mPos)));
        else if (marker == kVectorUint)
            items.emplace_back(readBE32(mData, mSize, mPos));
        else
            items.emplace_back(readDouble(mData, mSize, mPos));
    }
    close(index);
    return result;
}

Value Decoder::dictionary(int depth)
{
    uint32_t header = u29();
    if (!(header & 1))
        return reference(header);
    uint32_t count = header >> 1;
    bytes(1); // weak-keys flag
    need(count, 2);
    Value result = objectFor(count, 2 * kNodeCost);
    ValueObject& members = result.asObject();
    size_t index = open(result);
    auto& entries = members.entries();
    // Most dictionaries are keyed by integers, and in order: a key beyond all earlier ones
    // cannot repeat one. From the first key inside their range on, keys are found by text.
    int32_t low = INT32_MAX, high = INT32_MIN;
    IntegerText keyText;
    std::optional<detail::ObjectBuilder> builder;
    for (uint32_t i = 0; i < count; ++i) {
        if (!builder && mPos < mSize && mData[mPos] == kInteger) {
            ++mPos;
            int32_t key = toInt29(keyU29());
            // The key's text counts.
            std::string_view name = keyText.of(key);
            charge(kNodeCost + name.size());
            Value v = item(depth);
            if (entries.empty() || key < low || key > high) {
                low = std::min(low, key);
                high = std::max(high, key);
                entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(std::move(v)));
                continue;
            }
            builder.emplace(members, &mT.held);
            builder->expect(room(count, 2 * kNodeCost));
            builder->set(name, std::move(v));
            continue;
        }
        if (!builder) {
            builder.emplace(members, &mT.held);
            builder->expect(room(count, 2 * kNodeCost));
        }
        // The key was charged for what it expands to before its text is built here; the text
        // counts too.
        Value keyValue = item(depth);
        std::string key = keyValue.toString();
        // The reference table may name it still.
        if (keyValue.isArray() || keyValue.isObject())
            mT.held.push_back(std::move(keyValue));
        charge(key.size());
        builder->set(key, item(depth));
    }
    if (builder)
        builder->finish();
    close(index);
    return result;
}

}

struct Amf3Reader::State {
    State(const uint8_t* data, size_t size, size_t position)
        : tables(false)
        , decoder(data, size, position, tables)
    {
    }

    Tables tables;
    Decoder decoder;
};

Amf3Reader::Amf3Reader(const uint8_t* data, size_t size, size_t position)
    : mState(std::make_unique<State>(data, size, position))
{
}

Amf3Reader::~Amf3Reader() = default;

size_t Amf3Reader::position() const { return mState->decoder.position(); }

Value Amf3Reader::readValue() { return mState->decoder.value(0); }

Value Amf3Reader::decode(const uint8_t* data, size_t size, size_t& position)
{
    Tables tables(true);
    Decoder decoder(data, size, position, tables);
    Value value = decoder.value(0);
    position = decoder.position();
    return value;
}

}
