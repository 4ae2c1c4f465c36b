#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "runtime/Value.h"

namespace runtime::detail {

// The words and texts of a kept JSON parse result. Its tape has one word per value (two for
// numbers), the kind in the top byte; a container's word holds its member count and the
// index just past its end, a text's word the offset of its length and bytes in `strings`.
struct ParsedText {
    const uint64_t* tape = nullptr;
    const uint8_t* strings = nullptr;
    const Source* source = nullptr;
};

// A value read where it waits in a kept JSON parse result, without building a Value: for a
// reader that reads every member once (a record fill). Its conversions are Value's.
class ParsedValue {
public:
    // Unset, to be assigned (kept trivial for arrays of them).
    ParsedValue() = default;
    ParsedValue(const ParsedText& text, uint64_t at) : mText(&text), mAt(at) {}

    // The object `v` as it still waits in a JSON parse result; none once it was built (or when
    // it is not an object, or came from elsewhere). The caller keeps `v` while it reads.
    static std::optional<ParsedValue> waiting(const Value& v);

    // Its word in the tape.
    uint64_t index() const { return mAt; }
    // The value at another word of the same parse result.
    ParsedValue at(uint64_t index) const { return ParsedValue(*mText, index); }

    bool isNull() const { return kind() == 'n'; }
    bool isObject() const { return kind() == '{'; }
    bool isArray() const { return kind() == '['; }
    bool isString() const { return kind() == '"'; }

    // A text's bytes (only for a text).
    std::string_view text() const { return textAt(word()); }
    // Members or items of a container (a hint: a huge count is capped).
    size_t count() const { return static_cast<size_t>((word() >> 32) & 0xFFFFFF); }

    int32_t toInt32() const
    {
        if (kind() == 'l') {
            int64_t v = wordAfter<int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX)
                return static_cast<int32_t>(v);
        }
        return convertToInt32();
    }
    uint32_t toUint32() const;
    double toNumber() const
    {
        switch (kind()) {
        case 'l':
            return static_cast<double>(wordAfter<int64_t>());
        case 'u':
            return static_cast<double>(wordAfter<uint64_t>());
        case 'd':
            return wordAfter<double>();
        default:
            return convertToNumber();
        }
    }
    bool toBoolean() const;
    // The value built whole: nothing of it waits in the parse result, so keeping it does not
    // keep the parse result.
    Value toValue() const
    {
        // Small whole numbers, the commonest items of plain lists, without a call.
        if (kind() == 'l') {
            int64_t v = wordAfter<int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX)
                return Value(static_cast<int32_t>(v));
        }
        return build();
    }

    // Visits an array's items in order.
    template <class F>
    void forEachItem(F&& visit) const
    {
        const uint64_t end = (word() & 0xFFFFFFFF) - 1;
        for (uint64_t i = mAt + 1; i < end; i = next(i))
            visit(ParsedValue(*mText, i));
    }

    // Visits an object's members in text order, a repeated key each time it comes.
    template <class F>
    void forEachMember(F&& visit) const
    {
        const uint64_t end = (word() & 0xFFFFFFFF) - 1;
        for (uint64_t i = mAt + 1; i < end; i = next(i + 1))
            visit(textAt(mText->tape[i]), ParsedValue(*mText, i + 1));
    }

    // Reads an object's members one by one, in text order, each key as the parse result stores
    // it (see StoredKey): for a reader that compares keys itself, in a word or two.
    class Members {
    public:
        explicit Members(const ParsedValue& object)
            : mAt(object.mText->tape + object.mAt + 1)
            , mEnd(object.mText->tape + (object.word() & 0xFFFFFFFF) - 1)
            , mStrings(object.mText->strings)
            , mText(object.mText)
        {
        }
        bool done() const { return mAt >= mEnd; }
        const uint8_t* storedKey() const { return mStrings + (*mAt & 0x00FFFFFFFFFFFFFF); }
        ParsedValue value() const { return ParsedValue(*mText, static_cast<uint64_t>(mAt + 1 - mText->tape)); }
        void advance()
        {
            const uint64_t w = mAt[1];
            const char k = static_cast<char>(w >> 56);
            if (k == '[' || k == '{')
                mAt = mText->tape + (w & 0xFFFFFFFF);
            else
                mAt += 2 + (k == 'l' || k == 'u' || k == 'd');
        }
        // When the value is a whole number that fits 32 bits (the commonest member), stores it
        // and moves to the next member; otherwise changes nothing.
        [[gnu::always_inline]] bool takeInt32(int32_t& out)
        {
            if (static_cast<char>(mAt[1] >> 56) != 'l')
                return false;
            int64_t v;
            std::memcpy(&v, &mAt[2], sizeof(v));
            if (v < INT32_MIN || v > INT32_MAX)
                return false;
            out = static_cast<int32_t>(v);
            mAt += 3;
            return true;
        }

    private:
        // Walked by pointer, with the texts' start kept here, so that the walk holds few
        // values and a reader's stores never make them be read again.
        const uint64_t* mAt;
        const uint64_t* mEnd;
        const uint8_t* mStrings;
        const ParsedText* mText;
    };

    // A key as the parse result stores it: its length (four bytes), then its bytes. The first
    // two words of a stored key, masked, hold its length and up to twelve bytes; two keys whose
    // words are alike have one length and the same first bytes, so only longer keys compare
    // the rest. (The parser pads its text area, so the words may be read past a short key.)
    struct StoredKey {
        uint64_t head = 0;
        uint64_t headMask = 0;
        uint64_t tail = 0;
        uint64_t tailMask = 0;

        explicit StoredKey(std::string_view key)
        {
            static_assert(std::endian::native == std::endian::little, "a stored key is read as little-endian words");
            head = static_cast<uint32_t>(key.size());
            headMask = 0xFFFFFFFF;
            for (size_t i = 0; i < key.size() && i < 12; ++i) {
                const uint64_t byte = static_cast<unsigned char>(key[i]);
                const unsigned shift = static_cast<unsigned>(i < 4 ? 32 + 8 * i : 8 * (i - 4));
                (i < 4 ? head : tail) |= byte << shift;
                (i < 4 ? headMask : tailMask) |= uint64_t(0xFF) << shift;
            }
        }
        // The key's length.
        uint32_t size() const { return static_cast<uint32_t>(head); }
        // Whether `stored` holds this key, given its bytes past the twelfth (read only for a
        // longer key).
        [[gnu::always_inline]] bool matches(const uint8_t* stored, const char* key) const
        {
            uint64_t first, second;
            std::memcpy(&first, stored, sizeof(first));
            std::memcpy(&second, stored + 8, sizeof(second));
            if (((first & headMask) ^ head) | ((second & tailMask) ^ tail))
                return false;
            return size() <= 12 || std::memcmp(stored + 16, key + 12, size() - 12) == 0;
        }
    };
    // A stored key's bytes.
    static std::string_view storedText(const uint8_t* stored)
    {
        uint32_t length;
        std::memcpy(&length, stored, sizeof(length));
        return { reinterpret_cast<const char*>(stored + sizeof(length)), length };
    }

private:
    uint64_t word() const { return mText->tape[mAt]; }
    char kind() const { return static_cast<char>(word() >> 56); }

    std::string_view textAt(uint64_t w) const
    {
        const uint8_t* at = mText->strings + (w & 0x00FFFFFFFFFFFFFF);
        uint32_t length;
        std::memcpy(&length, at, sizeof(length));
        return { reinterpret_cast<const char*>(at + sizeof(length)), length };
    }

    // The word after the value at `i`.
    uint64_t next(uint64_t i) const
    {
        const uint64_t w = mText->tape[i];
        const char k = static_cast<char>(w >> 56);
        if (k == '[' || k == '{')
            return w & 0xFFFFFFFF;
        return i + 1 + (k == 'l' || k == 'u' || k == 'd');
    }

    // A number's bits, in the word after its kind.
    template <class T>
    T wordAfter() const
    {
        T v;
        std::memcpy(&v, &mText->tape[mAt + 1], sizeof(v));
        return v;
    }

    Value build() const;
    int32_t convertToInt32() const;
    double convertToNumber() const;
    // A number, Boolean or null as its Value (no allocation).
    Value scalar() const;

    const ParsedText* mText;
    uint64_t mAt;
};

}
