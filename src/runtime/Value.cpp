/*
 * Carries out the parts of the dynamic value that depend on its type tag: sharing and releasing
 * what it holds, converting, comparing, and reaching members. The tag says which union member is
 * alive, so each switch on it must agree with how that member was built. Containers may still wait
 * in a parse result; member access fills them first, while copying, identity and share counts
 * leave them waiting. The arena and large-block helpers supply memory for those containers and for
 * decoded texts.
 */
#include "runtime/Value.h"

#include <cmath>

#include <sys/mman.h>

#include "runtime/Ecma.h"
#include "runtime/Object.h"

namespace runtime {

namespace {
// Absent members are answered with a reference to this one object, so a failed lookup allocates
// nothing.
const Value kUndefined;
constexpr size_t kLargeBlock = 8u << 20;
// Its source is null, which is how a caller of waiting() sees that nothing waits.
const detail::Pending kNotWaiting;
}

// Items frees the result with plain operator delete, so the pointer returned must be the one
// operator new gave.
void* detail::largeBlock(size_t bytes)
{
    void* raw = ::operator new(bytes);
    // Touched member by member as a decode fills it: one fault per 2 MiB rather than per 4 KiB.
    // Only a hint: without large pages the block is as any other.
#ifdef MADV_HUGEPAGE
    if (bytes >= kLargeBlock) {
        constexpr uintptr_t kHuge = 2u << 20;
        // The start is rounded up and the end down, so only whole 2 MiB pages inside the block are
        // advised. A block of 8 MiB at address 5 MiB is advised from 6 to 12 MiB.
        uintptr_t from = (reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1);
        uintptr_t to = (reinterpret_cast<uintptr_t>(raw) + bytes) & ~(kHuge - 1);
        if (to > from)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
#endif
    return raw;
}

// Reached from take when the current chunk has too little room; what was left in that chunk is not
// used again.
void detail::Arena::refill(size_t bytes)
{
    // Gives up only the arena's own count. The old chunk lives on while blocks cut from it do.
    if (mChunk)
        mChunk->drop();
    // A first chunk sized for a small decode may be smaller than a block it is then asked for.
    const size_t size = std::max(mChunkBytes, sizeof(ArenaChunk) + bytes);
    void* raw = ::operator new(size);
    // The count starts at 1 for the arena itself, so the chunk survives even if every block cut
    // from it is released while cutting goes on.
    mChunk = new (raw) ArenaChunk { 1 };
    mNext = static_cast<char*>(raw) + sizeof(ArenaChunk);
    mEnd = static_cast<char*>(raw) + size;
    // From the default start, chunks run 4, 8, 16, 32 and then 64 KiB, where growth stops.
    mChunkBytes = std::min(std::max(mChunkBytes, size) * 2, kLargestChunk);
}

void ValueArray::fill()
{
    // Taken first: filling uses the container, which must no longer wait.
    detail::Pending from = takePending();
    // The local copy also keeps the source alive during the fill, since the container may have
    // been its last holder.
    from.source->fill(*this, from);
}

// The reference is good only until the container is filled or cleared, which deletes the pending
// record.
const detail::Pending& ValueArray::waiting() const
{
    const detail::Pending* at = pending();
    return at ? *at : kNotWaiting;
}

// Const because the first read triggers it, yet it writes to the block that every copy shares.
void ValueObject::fill() const
{
    detail::Pending from = mEntries.takePending();
    from.source->fill(const_cast<ValueObject&>(*this), from);
}

const detail::Pending& ValueObject::waiting() const
{
    const detail::Pending* at = mEntries.pending();
    return at ? *at : kNotWaiting;
}

size_t ValueObject::indexOf(std::string_view key) const
{
    ensure();
    // A linear scan in insertion order, so a lookup costs more the more members there are.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].first == key)
            return i;
    }
    return npos;
}

// The reference points into the entries, so adding or removing members can invalidate it.
const Value& ValueObject::get(std::string_view key) const
{
    size_t i = indexOf(key);
    return i == npos ? kUndefined : mEntries[i].second;
}

Value* ValueObject::find(std::string_view key)
{
    size_t i = indexOf(key);
    return i == npos ? nullptr : &mEntries[i].second;
}

const Value* ValueObject::find(std::string_view key) const
{
    size_t i = indexOf(key);
    return i == npos ? nullptr : &mEntries[i].second;
}

void ValueObject::set(std::string_view key, Value value)
{
    ensure();
    if (Value* v = find(key))
        *v = std::move(value);
    else
        mEntries.emplace_back(std::string(key), std::move(value));
}

bool ValueObject::remove(std::string_view key)
{
    size_t i = indexOf(key);
    if (i == npos)
        return false;
    // Later entries move down one place, which keeps insertion order but changes their indexes.
    mEntries.erase(mEntries.begin() + static_cast<ptrdiff_t>(i));
    return true;
}

// Does not fill first: clearing drops the pending source, so members still waiting are never
// built.
void ValueObject::clear() { mEntries.clear(); }

Value::Value(uint32_t u)
    : Value(u <= static_cast<uint32_t>(INT32_MAX) ? Value(static_cast<int32_t>(u)) : Value(static_cast<double>(u)))
{
}

Value::Value(int64_t i)
    : Value(i >= INT32_MIN && i <= INT32_MAX ? Value(static_cast<int32_t>(i)) : Value(static_cast<double>(i)))
{
}

Value::Value(uint64_t u)
    : Value(u <= static_cast<uint64_t>(INT32_MAX) ? Value(static_cast<int32_t>(u)) : Value(static_cast<double>(u)))
{
}

Value::Value(std::shared_ptr<Object> instance) : mNumber(0)
{
    // A null pointer becomes script null, so an Instance made here has an object behind it.
    if (instance) {
        mInstanceNode = new detail::InstanceNode { 1, std::move(instance) };
        mType = Type::Instance;
    } else {
        mType = Type::Null;
    }
}

// Even an empty array gets its block at once. Without it, copies would each hold a null head, and
// a push through one would not show in the others.
Value::Value(ValueArray items) : mArray(std::move(items)), mType(Type::Array) { mArray.make(); }

// Uses items() rather than entries(), so members waiting in a parse result are not built just by
// being wrapped.
Value::Value(ValueObject members) : mObject(std::move(members)), mType(Type::Object) { mObject.items().make(); }

void Value::wrongType() { throw std::bad_variant_access(); }

// Overwrites the union without releasing anything, so the target must hold nothing.
void Value::copyIn(const Value& other)
{
    switch (other.mType) {
    case Type::String:
        mText = other.mText;
        ++mText->refs;
        break;
    case Type::Array:
        // The handle from shared() raises the block's count; a plain copy would duplicate the
        // members and break sharing.
        new (&mArray) ValueArray(other.mArray.shared());
        break;
    case Type::Object:
        new (&mObject) ValueObject(other.mObject.shared());
        break;
    case Type::Instance:
        mInstanceNode = other.mInstanceNode;
        ++mInstanceNode->refs;
        break;
    default:
        std::memcpy(static_cast<void*>(&mStorage), &other.mStorage, sizeof(mStorage));
        break;
    }
    mType = other.mType;
}

// Texts arrive with their count already at zero, whereas arrays, objects and instances are still
// to be counted down here.
void Value::destroyHeld() noexcept
{
    switch (mType) {
    case Type::String:
        // Its last holder (destroy counted it down).
        if (uint32_t offset = mText->chunkOffset) {
            // The node's memory belongs to its chunk, so only the destructor runs and the chunk's
            // count drops; delete would hand the heap an address inside a chunk.
            mText->~TextNode();
            detail::ArenaChunk::of(mText, offset)->drop();
        } else {
            delete mText;
        }
        break;
    case Type::Array:
        mArray.~ValueArray();
        break;
    case Type::Object:
        mObject.~ValueObject();
        break;
    case Type::Instance:
        if (--mInstanceNode->refs == 0)
            delete mInstanceNode;
        break;
    default:
        break;
    }
    // Leaves nothing owned, so destroying again does no harm.
    mType = Type::Undefined;
}

Value Value::newArray() { return Value(ValueArray()); }

Value Value::newArray(ValueArray items) { return Value(std::move(items)); }

Value Value::newObject() { return Value(ValueObject()); }

Value Value::newObject(ValueObject members) { return Value(std::move(members)); }

const void* Value::identity() const
{
    switch (type()) {
    case Type::Array:
        return mArray.block();
    case Type::Object:
        // Reads the block through items(), so asking for identity does not fill the object.
        return const_cast<ValueObject&>(mObject).items().block();
    case Type::Instance:
        return instance().get();
    default:
        return nullptr;
    }
}

uint32_t Value::shareCount() const
{
    switch (type()) {
    case Type::Array:
        return mArray.shareCount();
    case Type::Object:
        return const_cast<ValueObject&>(mObject).items().shareCount();
    default:
        return 0;
    }
}

double Value::toNumber() const
{
    switch (type()) {
    case Type::Undefined:
        return NAN;
    case Type::Null:
        return 0;
    case Type::Bool:
        return asBool() ? 1 : 0;
    case Type::Int:
        return mInt;
    case Type::Number:
        return mNumber;
    case Type::String:
        return ecma::toNumber(asString());
    case Type::Array: {
        // An array converts through its text: [] is 0, [5] is 5, anything longer is NaN.
        return ecma::toNumber(toString());
    }
    case Type::Object:
    case Type::Instance:
        return NAN;
    }
    return NAN;
}

int32_t Value::toInt32() const
{
    if (isInt())
        return mInt;
    return ecma::toInt32(toNumber());
}

uint32_t Value::toUint32() const
{
    // Negative values wrap modulo 2^32: -1 gives 4294967295.
    if (isInt())
        return static_cast<uint32_t>(mInt);
    return ecma::toUint32(toNumber());
}

bool Value::toBoolean() const
{
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return false;
    case Type::Bool:
        return asBool();
    case Type::Int:
        return mInt != 0;
    case Type::Number: {
        double d = mNumber;
        // Negative zero equals 0 and so is false as well.
        return !(d == 0 || std::isnan(d));
    }
    case Type::String:
        // Only the empty text is false; "0" and "false" are true.
        return !asString().empty();
    default:
        // Arrays, objects and instances are true even when empty.
        return true;
    }
}

std::string Value::toString() const
{
    switch (type()) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Int:
        return std::to_string(mInt);
    case Type::Number:
        return ecma::numberToString(mNumber);
    case Type::String:
        return asString();
    case Type::Array: {
        std::string out;
        const ValueArray& a = asArray();
        for (size_t i = 0; i < a.size(); ++i) {
            if (i)
                out += ',';
            // Null and undefined items leave an empty place between commas, and nested arrays
            // flatten: [1, null, [2, 3]] gives "1,,2,3".
            if (!a[i].isNullish())
                out += a[i].toString();
        }
        return out;
    }
    case Type::Object:
        return "[object Object]";
    case Type::Instance:
        return "[object " + shortClassName(*instance()) + "]";
    }
    return {};
}

size_t Value::length() const
{
    if (isArray())
        return asArray().size();
    if (isObject())
        return asObject().size();
    // Everything else has length 0, texts included; str::length measures those.
    return 0;
}

const Value& Value::operator[](size_t index) const
{
    if (!isArray() || index >= asArray().size())
        return kUndefined;
    return asArray()[index];
}

const Value& Value::operator[](std::string_view key) const
{
    if (!isObject())
        return kUndefined;
    return asObject().get(key);
}

bool Value::has(std::string_view key) const { return isObject() && asObject().has(key); }

// Const covers only this handle. The container is shared, so every copy of the Value sees the
// change.
void Value::set(std::string_view key, Value value) const
{
    if (isObject())
        asObject().set(key, std::move(value));
}

void Value::push(Value value) const
{
    if (isArray())
        asArray().push_back(std::move(value));
}

bool Value::strictEquals(const Value& other) const
{
    // Int and Number are one numeric type to the script, so 1 equals 1.0; this must come before
    // the type test, which would tell them apart.
    if (isNumber() && other.isNumber())
        return toNumber() == other.toNumber();
    if (type() != other.type())
        return false;
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
        return asBool() == other.asBool();
    case Type::String:
        return asString() == other.asString();
    case Type::Array:
    case Type::Object:
        // By identity: no need to fill a container still waiting in its parse result.
        return identity() == other.identity();
    case Type::Instance:
        return instance() == other.instance();
    default:
        return false;
    }
}

bool Value::looseEquals(const Value& other) const
{
    // Null and undefined equal each other and nothing else. Deciding it here keeps null from
    // equalling 0 through toNumber.
    if (isNullish() || other.isNullish())
        return isNullish() && other.isNullish();
    if (type() == other.type() || (isNumber() && other.isNumber()))
        return strictEquals(other);
    // Mixed primitives compare as numbers; a reference compares through its text.
    auto primitive = [](const Value& v) { return !(v.isArray() || v.isObject() || v.isInstance()); };
    if (primitive(*this) && primitive(other))
        return toNumber() == other.toNumber();
    // At least one side is a reference here. If both are, this one is turned into text and the
    // other takes the primitive's place.
    const Value& ref = primitive(*this) ? other : *this;
    const Value& prim = primitive(*this) ? *this : other;
    Value asText(ref.toString());
    // [5] == "5" compares the texts, while [5] == 5 goes on to compare 5 with 5 as numbers.
    if (prim.isString())
        return asText.asString() == prim.asString();
    return asText.toNumber() == prim.toNumber();
}

}
