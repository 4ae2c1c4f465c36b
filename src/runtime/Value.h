#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace runtime {

class Object;
class Value;
class ValueArray;
class ValueObject;

namespace detail {

class Source;

// Where a decoded container's members wait in a kept parse result until its first use.
struct Pending {
    std::shared_ptr<const Source> source;
    uint64_t at = 0;
};

// A kept parse result: fills a container the first time it is used, so decoding costs little
// more than the parse and a part never read is never built.
class Source {
public:
    virtual ~Source() = default;
    virtual void fill(ValueArray& out, const Pending& from) const = 0;
    virtual void fill(ValueObject& out, const Pending& from) const = 0;
};

// A block from the heap; one of kLargeBlock bytes or more asks to be backed by large pages.
void* largeBlock(size_t bytes);

// A run of memory an Arena cuts blocks from; it goes with the last block cut from it.
struct alignas(8) ArenaChunk {
    uint32_t blocks;
    void drop()
    {
        if (--blocks == 0)
            ::operator delete(this);
    }
    // The chunk a block lies in, from the block's offset in it (never 0: the chunk starts
    // with this count).
    static ArenaChunk* of(void* block, uint32_t offset)
    {
        return reinterpret_cast<ArenaChunk*>(static_cast<char*>(block) - offset);
    }
};

// Memory for the containers of one decode, cut from chunks by bumping a pointer: no call to
// the heap per container, and freeing a large table leaves the heap no chunks to merge. A
// chunk counts the blocks cut from it (and the arena while it still cuts from it) and goes
// with the last of them, so a value kept after the rest of its decode is freed keeps alive
// the chunks its blocks lie in: at most kLargestChunk bytes each, the first chunks of a
// decode smaller. Blocks over kLargestBlock, and members that outgrow their block, come
// from the heap. Counts are not atomic (see the thread rule on Value).
class Arena {
public:
    static constexpr size_t kFirstChunk = 4 << 10;
    static constexpr size_t kLargestChunk = 64 << 10;
    static constexpr size_t kLargestBlock = 2 << 10;
    static constexpr size_t kSmallestChunk = 256;

    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena()
    {
        if (mChunk)
            mChunk->drop();
    }

    // Sizes the first chunk for a decode expected to build about `bytes` (a small record
    // kept whole, as table caches keep thousands, then keeps little more than it uses);
    // nothing once a chunk is cut.
    void expect(size_t bytes)
    {
        if (!mChunk)
            mChunkBytes = std::clamp((bytes + 7) & ~size_t(7), kSmallestChunk, kFirstChunk);
    }

    // Room for `bytes`, counted in the chunk it is cut from, `offset` its place there; null
    // when the block belongs on the heap.
    void* take(size_t bytes, uint32_t& offset)
    {
        bytes = (bytes + 7) & ~size_t(7);
        if (bytes > static_cast<size_t>(mEnd - mNext)) [[unlikely]] {
            if (bytes > kLargestBlock)
                return nullptr;
            refill(bytes);
        }
        void* at = mNext;
        mNext += bytes;
        ++mChunk->blocks;
        offset = static_cast<uint32_t>(static_cast<char*>(at) - reinterpret_cast<char*>(mChunk));
        return at;
    }

private:
    // A new chunk with room for `bytes` at least.
    void refill(size_t bytes);

    ArenaChunk* mChunk = nullptr;
    char* mNext = nullptr;
    char* mEnd = nullptr;
    size_t mChunkBytes = kFirstChunk;
};

// The head of a container's one allocation; its first members follow it in the same block.
// Members that outgrow the block move to a buffer of their own, the head staying where it is,
// so every Value sharing the container keeps seeing it. Not atomic: see the thread rule on
// Value.
struct ItemsHead {
    uint32_t refs;
    uint32_t size;
    uint32_t capacity;
    // The block's place in the arena chunk it was cut from, or 0 when it came from the heap.
    uint32_t chunkOffset;
    void* items;
    Pending* pending;
};

struct ShareTag {};

// An instance reference, counted by the Values holding it. The count is not atomic (see the
// thread rule on Value).
struct InstanceNode {
    uint32_t refs;
    std::shared_ptr<Object> held;
};

// A text, counted by the Values holding it (not atomic either), made on the heap or cut
// from a decode's arena.
struct TextNode {
    uint32_t refs;
    // Its place in the arena chunk it was cut from, or 0 when it came from the heap.
    uint32_t chunkOffset;
    std::string held;
};

// The members of an array or object: a vector of T whose storage is one refcounted block.
// Copying an Items copies its members, as a vector does; only a Value shares one (ShareTag).
template <class T>
class Items {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    Items() = default;
    Items(std::initializer_list<T> items) { append(items.begin(), items.end()); }
    explicit Items(size_t count) { resize(count); }
    Items(size_t count, const T& value) { resize(count, value); }
    template <std::input_iterator It>
    Items(It first, It last) { append(first, last); }
    Items(const std::vector<T>& items) { append(items.begin(), items.end()); }
    Items(std::vector<T>&& items) { append(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())); }
    Items(const Items& other) { append(other.begin(), other.end()); }
    Items(Items&& other) noexcept : mHead(std::exchange(other.mHead, nullptr)) {}
    Items(const Items& other, ShareTag) : mHead(other.mHead)
    {
        if (mHead)
            ++mHead->refs;
    }
    ~Items() { release(mHead); }

    // Assignment replaces the members in place: other Values sharing them see the new ones.
    Items& operator=(const Items& other)
    {
        if (this != &other) {
            Items copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Items& operator=(Items&& other) noexcept
    {
        if (this == &other)
            return *this;
        // Taken first: `other` may live inside these members.
        Items taken(std::move(other));
        if (!mHead || mHead->refs == 1) {
            std::swap(mHead, taken.mHead);
            return *this;
        }
        clear();
        reserve(taken.size());
        for (T& item : taken)
            emplace_back(std::move(item));
        return *this;
    }
    Items& operator=(std::initializer_list<T> items) { return *this = Items(items); }

    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    T* data() { return mHead ? static_cast<T*>(mHead->items) : nullptr; }
    const T* data() const { return mHead ? static_cast<const T*>(mHead->items) : nullptr; }
    size_t size() const { return mHead ? mHead->size : 0; }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return mHead ? mHead->capacity : 0; }

    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T& at(size_t i)
    {
        check(i);
        return data()[i];
    }
    const T& at(size_t i) const
    {
        check(i);
        return data()[i];
    }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size() - 1]; }
    const T& back() const { return data()[size() - 1]; }

    void reserve(size_t count)
    {
        if (!mHead)
            mHead = allocate(count);
        else if (count > mHead->capacity)
            grow(count);
    }
    // As reserve, a block not yet made being cut from `arena` (for decoders).
    void reserveIn(Arena& arena, size_t count)
    {
        if (!mHead)
            mHead = allocate(count, &arena);
        else if (count > mHead->capacity)
            grow(count);
    }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (mHead && mHead->size < mHead->capacity) [[likely]] {
            T* at = data() + mHead->size;
            new (at) T(std::forward<Args>(args)...);
            ++mHead->size;
            return *at;
        }
        // Built before the members move: the arguments may be one of them.
        T item(std::forward<Args>(args)...);
        grow(nextCapacity());
        T* at = data() + mHead->size;
        new (at) T(std::move(item));
        ++mHead->size;
        return *at;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back()
    {
        --mHead->size;
        data()[mHead->size].~T();
    }
    void clear()
    {
        if (!mHead)
            return;
        dropPending(mHead);
        // Taken out first: a member's destructor may reach this container again.
        T* items = data();
        size_t count = mHead->size;
        mHead->size = 0;
        for (size_t i = count; i > 0; --i)
            items[i - 1].~T();
    }
    void resize(size_t count) { resizeWith(count, nullptr); }
    void resize(size_t count, const T& value) { resizeWith(count, &value); }

    iterator erase(const_iterator at) { return erase(at, at + 1); }
    iterator erase(const_iterator first, const_iterator last)
    {
        T* from = const_cast<T*>(first);
        T* to = const_cast<T*>(last);
        if (from == to)
            return from;
        T* tail = std::move(to, end(), from);
        size_t removed = static_cast<size_t>(end() - tail);
        for (size_t i = 0; i < removed; ++i)
            pop_back();
        return from;
    }
    iterator insert(const_iterator at, T item)
    {
        size_t index = static_cast<size_t>(at - begin());
        emplace_back(std::move(item));
        std::rotate(begin() + index, end() - 1, end());
        return begin() + index;
    }
    template <std::input_iterator It>
    iterator insert(const_iterator at, It first, It last)
    {
        size_t index = static_cast<size_t>(at - begin());
        size_t before = size();
        // Copied aside first: the range may be these members.
        Items added(first, last);
        reserve(before + added.size());
        for (T& item : added)
            emplace_back(std::move(item));
        std::rotate(begin() + index, begin() + before, end());
        return begin() + index;
    }
    template <std::input_iterator It>
    void assign(It first, It last)
    {
        *this = Items(first, last);
    }
    void swap(Items& other) noexcept
    {
        Items mine(std::move(*this));
        *this = std::move(other);
        other = std::move(mine);
    }

    // Removes the members `pred` holds for, as std::erase_if does for a vector.
    template <class Pred>
    friend size_t erase_if(Items& items, Pred pred)
    {
        T* kept = std::remove_if(items.begin(), items.end(), pred);
        size_t removed = static_cast<size_t>(items.end() - kept);
        items.erase(kept, items.end());
        return removed;
    }

    friend bool operator==(const Items& a, const Items& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

    // The block, as an identity; null until the first member or reserve.
    const void* block() const { return mHead; }
    // How many Values share the block (0 before it is made).
    uint32_t shareCount() const { return mHead ? mHead->refs : 0; }
    // Points this at other's block, dropping its own.
    void rebind(Items&& other) noexcept { std::swap(mHead, other.mHead); }
    // Makes the block if there is none, so copies sharing it see one container.
    void make()
    {
        if (!mHead)
            mHead = allocate(0);
    }

protected:
    // Where the members wait before their first use, or null.
    Pending* pending() const { return mHead ? mHead->pending : nullptr; }
    void setPending(Pending from)
    {
        make();
        dropPending(mHead);
        mHead->pending = new Pending(std::move(from));
    }
    // Takes the pending source out, so filling sees a container no longer waiting.
    Pending takePending()
    {
        Pending from = std::move(*mHead->pending);
        delete mHead->pending;
        mHead->pending = nullptr;
        return from;
    }

private:
    static ItemsHead* allocate(size_t capacity, Arena* arena = nullptr)
    {
        static_assert(alignof(T) <= 8, "arena blocks are cut at 8-byte steps");
        size_t bytes = sizeof(ItemsHead) + capacity * sizeof(T);
        uint32_t offset = 0;
        void* raw = arena ? arena->take(bytes, offset) : nullptr;
        if (!raw)
            raw = largeBlock(bytes);
        auto* head = new (raw) ItemsHead { 1, 0, static_cast<uint32_t>(capacity), offset, nullptr, nullptr };
        head->items = reinterpret_cast<T*>(head + 1);
        return head;
    }
    static void dropPending(ItemsHead* head)
    {
        if (head->pending) [[unlikely]] {
            delete head->pending;
            head->pending = nullptr;
        }
    }
    static void release(ItemsHead* head)
    {
        if (!head || --head->refs != 0)
            return;
        dropPending(head);
        T* items = static_cast<T*>(head->items);
        for (size_t i = head->size; i > 0; --i)
            items[i - 1].~T();
        if (items != reinterpret_cast<T*>(head + 1))
            ::operator delete(items);
        if (head->chunkOffset)
            ArenaChunk::of(head, head->chunkOffset)->drop();
        else
            ::operator delete(head);
    }
    size_t nextCapacity() const
    {
        size_t now = capacity();
        return now < 4 ? 4 : now * 2;
    }
    void grow(size_t capacity)
    {
        if (!mHead) {
            mHead = allocate(capacity);
            return;
        }
        T* old = data();
        T* moved = static_cast<T*>(largeBlock(capacity * sizeof(T)));
        for (size_t i = 0; i < mHead->size; ++i) {
            new (moved + i) T(std::move(old[i]));
            old[i].~T();
        }
        if (old != reinterpret_cast<T*>(mHead + 1))
            ::operator delete(old);
        mHead->items = moved;
        mHead->capacity = static_cast<uint32_t>(capacity);
    }
    void resizeWith(size_t count, const T* value)
    {
        while (size() > count)
            pop_back();
        if (count > size()) {
            T fill = value ? *value : T();
            reserve(count);
            while (size() < count)
                emplace_back(fill);
        }
    }
    template <class It>
    void append(It first, It last)
    {
        if constexpr (std::forward_iterator<It>)
            reserve(size() + static_cast<size_t>(std::distance(first, last)));
        for (; first != last; ++first)
            emplace_back(*first);
    }
    void check(size_t i) const
    {
        if (i >= size())
            throw std::out_of_range("Items::at");
    }

    ItemsHead* mHead = nullptr;
};

}

// An array's items: a vector of Values in one block (see detail::Items).
class ValueArray : public detail::Items<Value> {
public:
    using Items::Items;
    ValueArray() = default;
    ValueArray(const ValueArray&) = default;
    ValueArray(ValueArray&&) noexcept = default;
    ValueArray& operator=(const ValueArray&) = default;
    ValueArray& operator=(ValueArray&&) noexcept = default;
    ValueArray& operator=(std::initializer_list<Value> items)
    {
        Items::operator=(items);
        return *this;
    }
    // Items that wait in a parse result until their first use.
    static ValueArray waitingIn(detail::Pending pending)
    {
        ValueArray items;
        items.setPending(std::move(pending));
        return items;
    }

    // Fills the items from the parse result they wait in, if any.
    void ensure()
    {
        if (pending()) [[unlikely]]
            fill();
    }
    // Where the items still wait, for a reader that takes them from there (no source once built).
    const detail::Pending& waiting() const;

    Items& items() { return *this; }
    // Another handle on the same block.
    ValueArray shared() const { return ValueArray(*this, detail::ShareTag {}); }

private:
    ValueArray(const ValueArray& other, detail::ShareTag tag) : Items(other, tag) {}
    void fill();
};

// An insertion-ordered dynamic object (the decoded form of JSON and AMF3 objects), its members
// in one block as an array's items are.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;
    using Entries = detail::Items<Entry>;

    ValueObject() = default;
    // A copy has members of its own.
    ValueObject(const ValueObject& other) : mEntries(other.entries()) {}
    ValueObject(ValueObject&&) noexcept = default;
    ValueObject& operator=(const ValueObject& other)
    {
        entries() = other.entries();
        return *this;
    }
    ValueObject& operator=(ValueObject&& other) noexcept
    {
        other.ensure();
        mEntries = std::move(other.mEntries);
        return *this;
    }
    // Members that wait in a parse result until their first use.
    static ValueObject waitingIn(detail::Pending pending)
    {
        ValueObject members;
        members.mEntries.setPending(std::move(pending));
        return members;
    }

    size_t size() const { return entries().size(); }
    bool empty() const { return entries().empty(); }
    bool has(std::string_view key) const { return indexOf(key) != npos; }
    // Undefined when absent.
    const Value& get(std::string_view key) const;
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    // Keeps the key's position when it already exists.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);
    void clear();

    // Where the members still wait, for a reader that takes them from there (no source once built).
    const detail::Pending& waiting() const;

    Entries& entries()
    {
        ensure();
        return mEntries;
    }
    const Entries& entries() const
    {
        ensure();
        return mEntries;
    }

    Entries& items() { return mEntries; }
    // Another handle on the same block.
    ValueObject shared() const { return ValueObject(*this, detail::ShareTag {}); }

private:
    ValueObject(const ValueObject& other, detail::ShareTag tag) : mEntries(other.mEntries, tag) {}

    // Entries with their pending source reachable from the object.
    class EntriesHandle : public Entries {
    public:
        using Entries::Entries;
        EntriesHandle() = default;
        EntriesHandle(const Entries& other) : Entries(other) {}
        EntriesHandle(const Entries& other, detail::ShareTag tag) : Entries(other, tag) {}
        using Entries::pending;
        using Entries::setPending;
        using Entries::takePending;
    };

    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t indexOf(std::string_view key) const;
    // Fills the members from the parse result they wait in, if any.
    void ensure() const
    {
        if (mEntries.pending()) [[unlikely]]
            fill();
    }
    void fill() const;

    mutable EntriesHandle mEntries;
};

// The script's untyped value: undefined, null, boolean, int, number, string, array,
// dynamic object, or a reference to a class instance (byte arrays, dates, records ...), in
// 16 bytes. Arrays and objects are shared by reference when a Value is copied, and so are
// texts, which never change once made (a decoder shares one text among the values that
// repeat it). A decoded array or object may still wait in its parse result (see
// detail::Source): every way in fills it first, so all copies see one container.
// Threads: filling happens on a read, and texts, containers and a decode's arena chunks (see
// detail::Arena) are counted without atomics, so a Value, the Values copied from it and the
// other values of its decode are used on one thread at a time (a decoded value is handed over
// whole); a value shared by two threads needs a copy of its own (a text Value(v.asString()),
// a tree through its encoding).
class Value {
public:
    enum class Type : uint8_t { Undefined, Null, Bool, Int, Number, String, Array, Object, Instance };

    Value() noexcept : mNumber(0) {}
    Value(std::nullptr_t) noexcept : mNumber(0), mType(Type::Null) {}
    Value(bool b) noexcept : mBool(b), mType(Type::Bool) {}
    Value(int32_t i) noexcept : mInt(i), mType(Type::Int) {}
    Value(uint32_t u);
    Value(int64_t i);
    Value(uint64_t u);
    Value(double d) noexcept : mNumber(d), mType(Type::Number) {}
    Value(const char* s) : mText(new detail::TextNode { 1, 0, std::string(s) }), mType(Type::String) {}
    Value(std::string s) : mText(new detail::TextNode { 1, 0, std::move(s) }), mType(Type::String) {}
    Value(std::string_view s) : mText(new detail::TextNode { 1, 0, std::string(s) }), mType(Type::String) {}
    // Takes the items or members; copies of this Value share them.
    explicit Value(ValueArray items);
    explicit Value(ValueObject members);
    Value(std::shared_ptr<Object> instance);
    template <class T>
        requires std::is_base_of_v<Object, T>
    Value(std::shared_ptr<T> instance) : Value(std::shared_ptr<Object>(std::move(instance))) {}

    Value(const Value& other) : mNumber(0)
    {
        // Texts and scalars, the commonest copies, without a call.
        if (other.mType == Type::String) {
            mText = other.mText;
            ++mText->refs;
            mType = Type::String;
        } else if (other.mType < Type::String) {
            mStorage = other.mStorage;
            mType = other.mType;
        } else if (other.mType == Type::Object) {
            new (&mObject) ValueObject(other.mObject.shared());
            mType = Type::Object;
        } else {
            copyIn(other);
        }
    }
    Value(Value&& other) noexcept : mNumber(0) { moveIn(other); }
    ~Value() { destroy(); }
    // Through a temporary: the source may live inside the container this value holds, which
    // replacing the payload can free.
    Value& operator=(const Value& other)
    {
        Value copy(other);
        destroy();
        moveIn(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        Value taken(std::move(other));
        destroy();
        moveIn(taken);
        return *this;
    }

    // A text whose node is cut from a decode's arena (see detail::Arena).
    static Value textIn(detail::Arena& arena, std::string_view s);

    static Value undefined() { return {}; }
    static Value null() { return Value(nullptr); }
    static Value newArray();
    static Value newArray(ValueArray items);
    static Value newObject();
    static Value newObject(ValueObject members);

    Type type() const { return mType; }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Number; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isInstance() const { return type() == Type::Instance; }

    // The script's conversions (ToNumber, ToInt32, ToUint32, ToBoolean, ToString).
    double toNumber() const;
    int32_t toInt32() const;
    uint32_t toUint32() const;
    bool toBoolean() const;
    std::string toString() const;

    // Direct access; the caller has checked the type.
    bool asBool() const
    {
        expect(Type::Bool);
        return mBool;
    }
    const std::string& asString() const
    {
        expect(Type::String);
        return mText->held;
    }
    ValueArray& asArray() const;
    ValueObject& asObject() const;
    // What an array, object or instance is compared by: the same for every Value sharing it
    // (null for other types).
    const void* identity() const;
    // How many Values share this array or object (0 for other types).
    uint32_t shareCount() const;
    const std::shared_ptr<Object>& instance() const
    {
        expect(Type::Instance);
        return mInstanceNode->held;
    }
    // The instance as T, or null when this is not an instance of T.
    template <class T>
    std::shared_ptr<T> as() const
    {
        if (!isInstance())
            return nullptr;
        return std::dynamic_pointer_cast<T>(instance());
    }

    // Element and member access that never throws: out of range or absent is undefined.
    size_t length() const;
    const Value& operator[](size_t index) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool has(std::string_view key) const;
    // Sets a member of an object (no-op for other types).
    void set(std::string_view key, Value value) const;
    // Appends to an array (no-op for other types).
    void push(Value value) const;

    // Same type and value; arrays, objects and instances by identity; NaN is unequal.
    bool strictEquals(const Value& other) const;
    // The script's == (null == undefined, numbers and texts compared as numbers, ...).
    bool looseEquals(const Value& other) const;

private:
    // Wrong-type access throws, as it always has, rather than reading another type's bytes.
    void expect(Type t) const
    {
        if (mType != t) [[unlikely]]
            wrongType();
    }
    [[noreturn]] static void wrongType();
    // Into a Value holding nothing (just made or destroyed).
    void copyIn(const Value& other);
    void moveIn(Value& other) noexcept
    {
        // Everything held is a handle that moves by its bytes; the source is left undefined
        // so that it no longer owns it.
        mType = other.mType;
        std::memcpy(static_cast<void*>(&mStorage), &other.mStorage, sizeof(mStorage));
        if (mType >= Type::String)
            other.mType = Type::Undefined;
    }
    void destroy() noexcept
    {
        if (mType == Type::String) {
            // A shared text only drops a count.
            if (--mText->refs == 0)
                destroyHeld();
            mType = Type::Undefined;
        } else if (mType > Type::String) [[unlikely]] {
            destroyHeld();
        }
    }
    void destroyHeld() noexcept;

    union {
        bool mBool;
        int32_t mInt;
        double mNumber;
        detail::TextNode* mText;
        ValueArray mArray;
        ValueObject mObject;
        detail::InstanceNode* mInstanceNode;
        struct {
            alignas(double) unsigned char bytes[sizeof(double)];
        } mStorage;
    };
    Type mType = Type::Undefined;
};

static_assert(sizeof(Value) == 16);

inline Value Value::textIn(detail::Arena& arena, std::string_view s)
{
    // Made first, so a failure leaves the chunk counting nothing.
    std::string held(s);
    uint32_t offset = 0;
    Value v;
    if (void* raw = arena.take(sizeof(detail::TextNode), offset))
        v.mText = new (raw) detail::TextNode { 1, offset, std::move(held) };
    else
        v.mText = new detail::TextNode { 1, 0, std::move(held) };
    v.mType = Type::String;
    return v;
}

inline ValueArray& Value::asArray() const
{
    expect(Type::Array);
    ValueArray& items = const_cast<ValueArray&>(mArray);
    items.ensure();
    return items;
}

inline ValueObject& Value::asObject() const
{
    expect(Type::Object);
    return const_cast<ValueObject&>(mObject);
}

}
