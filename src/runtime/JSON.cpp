#include "runtime/JSON.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <cmath>
#include <cstring>
#include <mutex>
#include <simdjson.h>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/JSONSerializable.h"
#include "runtime/Object.h"
#include "runtime/Strings.h"
#include "runtime/detail/ObjectBuilder.h"
#include "runtime/detail/ParsedValue.h"

namespace runtime {

namespace {

Value fromNumber(double d)
{
    if (d >= INT32_MIN && d <= INT32_MAX && std::trunc(d) == d && !(d == 0 && std::signbit(d)))
        return Value(static_cast<int32_t>(d));
    return Value(d);
}

// A parse result kept for the containers that still wait in it (see detail::ParsedText for
// its layout).
class TapeSource final : public detail::Source {
    using Pending = detail::Pending;

public:
    // Containers smaller than this (in tape words) are built at once with their parent:
    // waiting costs more than building them, and only large parts keep the result alive.
    static constexpr uint64_t kWaitFrom = 64;

    TapeSource(std::unique_ptr<simdjson::dom::document> doc, size_t textSize) : mDoc(std::move(doc))
    {
        mText.tape = mDoc->tape.get();
        mText.strings = mDoc->string_buf.get();
        mText.source = this;
        // A member's text takes about a quarter of the entry it builds.
        mArena.expect(4 * textSize);
    }
    ~TapeSource() override;

    const detail::ParsedText& text() const { return mText; }

    // The root, whose members wait whatever its size: a reader that takes them from the
    // parse result (a record fill) finds them there. `self` is this source's handle.
    Value root(const std::shared_ptr<const TapeSource>& self) const
    {
        switch (kind(mText.tape[1])) {
        case '{':
            return Value(ValueObject::waitingIn(Pending { self, 1 }));
        case '[':
            return Value(ValueArray::waitingIn(Pending { self, 1 }));
        default:
            return value(1, nullptr);
        }
    }

    // The value at word `i`; its large containers wait in `source`, or are built at once
    // when there is none.
    // An object that is an item of an array shares its texts with the item before through
    // `column` (see fillObject).
    [[gnu::noinline]] Value value(uint64_t i, const std::shared_ptr<const Source>& source, std::vector<Value>* column = nullptr) const
    {
        uint64_t word = mText.tape[i];
        switch (kind(word)) {
        case '{': {
            if (source && (word & 0xFFFFFFFF) - i > kWaitFrom)
                return Value(ValueObject::waitingIn(Pending { source, i }));
            ValueObject object;
            fillObject(object, i, source, column);
            return Value(std::move(object));
        }
        case '[': {
            if (source && (word & 0xFFFFFFFF) - i > kWaitFrom)
                return Value(ValueArray::waitingIn(Pending { source, i }));
            ValueArray array;
            fillArray(array, i, source);
            return Value(std::move(array));
        }
        case '"':
            return Value(detail::ParsedValue(mText, i).text());
        default:
            return scalar(mText.tape, i);
        }
    }

    // A number, Boolean or null.
    static Value scalar(const uint64_t* tape, uint64_t i)
    {
        switch (kind(tape[i])) {
        case 'l': {
            int64_t v;
            std::memcpy(&v, &tape[i + 1], sizeof(v));
            // The commonest number, without a call.
            if (v >= INT32_MIN && v <= INT32_MAX)
                return Value(static_cast<int32_t>(v));
            return Value(v);
        }
        case 'u':
            return Value(tape[i + 1]);
        case 'd': {
            double d;
            std::memcpy(&d, &tape[i + 1], sizeof(d));
            return fromNumber(d);
        }
        case 't':
            return Value(true);
        case 'f':
            return Value(false);
        case 'n':
            return Value(nullptr);
        }
        return Value();
    }

    void fill(ValueArray& out, const Pending& from) const override { fillArray(out, from.at, from.source); }
    void fill(ValueObject& out, const Pending& from) const override { fillObject(out, from.at, from.source); }

private:
    static char kind(uint64_t word) { return static_cast<char>(word >> 56); }

    // The value at `*at`, a member or item of a container being filled, moving `at` past it:
    // the tape is walked by pointer, the commonest values made without a call. A text of a
    // row goes through its `column` (see sharedText); `rows` is the column an object item of
    // an array shares its texts through.
    [[gnu::always_inline]] Value take(const uint64_t*& at, const std::shared_ptr<const Source>& source, std::vector<Value>* rows,
        std::vector<Value>* column, size_t place) const
    {
        const uint64_t word = *at;
        switch (kind(word)) {
        case 'l': {
            int64_t v;
            std::memcpy(&v, at + 1, sizeof(v));
            at += 2;
            if (v >= INT32_MIN && v <= INT32_MAX)
                return Value(static_cast<int32_t>(v));
            return Value(v);
        }
        case '"': {
            ++at;
            std::string_view text = textAt(word);
            return column ? sharedText(*column, place, text) : Value::textIn(mArena, text);
        }
        case '{':
        case '[': {
            const uint64_t i = static_cast<uint64_t>(at - mText.tape);
            at = mText.tape + (word & 0xFFFFFFFF);
            return value(i, source, rows);
        }
        case 'd':
        case 'u': {
            const uint64_t i = static_cast<uint64_t>(at - mText.tape);
            at += 2;
            return scalar(mText.tape, i);
        }
        default:
            ++at;
            return scalar(mText.tape, static_cast<uint64_t>(at - 1 - mText.tape));
        }
    }

    std::string_view textAt(uint64_t word) const
    {
        return detail::ParsedValue::storedText(mText.strings + (word & 0x00FFFFFFFFFFFFFF));
    }

    [[gnu::flatten]] void fillArray(ValueArray& out, uint64_t at, const std::shared_ptr<const Source>& source) const
    {
        const uint64_t* item = mText.tape + at + 1;
        const uint64_t* const end = mText.tape + (mText.tape[at] & 0xFFFFFFFF) - 1;
        out.reserveIn(mArena, detail::ParsedValue(mText, at).count());
        std::vector<Value> rows;
        while (item < end)
            out.emplace_back(take(item, source, &rows, nullptr, 0));
    }

    // Members go straight into a block sized once from the tape's count. Keys of a decoded
    // object are nearly always distinct, so a key is compared with the earlier ones only when
    // its bit in a small filter of the keys seen is already set; a large object finds repeats
    // through the builder's table.
    [[gnu::flatten]] void fillObject(ValueObject& out, uint64_t at, const std::shared_ptr<const Source>& source,
        std::vector<Value>* column = nullptr) const
    {
        const uint64_t* member = mText.tape + at + 1;
        const uint64_t* const end = mText.tape + (mText.tape[at] & 0xFFFFFFFF) - 1;
        const size_t count = detail::ParsedValue(mText, at).count();
        // Not waiting: a fill takes the pending source out first.
        auto& entries = out.items();
        entries.reserveIn(mArena, count);
        if (count > kFilteredUpTo) {
            fillLarge(out, member, end, count, source);
            return;
        }
        uint64_t seen = 0;
        for (size_t place = 0; member < end; ++place) {
            std::string_view key = textAt(*member++);
            Value v = take(member, source, nullptr, column, place);
            const uint64_t bit = detail::ObjectBuilder::bit(key);
            if (seen & bit) [[unlikely]] {
                if (Value* earlier = findEarlier(entries, key)) {
                    *earlier = std::move(v);
                    continue;
                }
            }
            seen |= bit;
            entries.emplace_back(key, std::move(v));
        }
    }

    // Kept out of fillObject, so that its line holds only the small objects' path.
    [[gnu::noinline]] void fillLarge(ValueObject& out, const uint64_t* member, const uint64_t* end, size_t count,
        const std::shared_ptr<const Source>& source) const
    {
        detail::ObjectBuilder builder(out);
        builder.expect(count);
        while (member < end) {
            std::string_view key = textAt(*member++);
            builder.set(key, take(member, source, nullptr, nullptr, 0));
        }
        builder.finish();
    }

    static Value* findEarlier(ValueObject::Entries& entries, std::string_view key)
    {
        for (auto& [earlier, held] : entries) {
            if (earlier == key)
                return &held;
        }
        return nullptr;
    }

    // Rows of a table repeat their texts column by column (kinds, icons, descriptions): a
    // text equal to the one in the same place of the row before is shared with it, for a
    // comparison rather than an allocation.
    Value sharedText(std::vector<Value>& column, size_t place, std::string_view text) const
    {
        if (place >= column.size())
            column.resize(place + 1);
        Value& before = column[place];
        if (!before.isString() || before.asString() != text)
            before = Value::textIn(mArena, text);
        return before;
    }

    // Objects up to this many members look for repeated keys through the filter.
    static constexpr size_t kFilteredUpTo = 16;

    std::unique_ptr<simdjson::dom::document> mDoc;
    detail::ParsedText mText;
    // The blocks of the containers and the texts built from this parse result, whenever they
    // are filled.
    mutable detail::Arena mArena;
};

// Parse results whose containers have all been built, kept for the next parse: their
// buffers are sized for the text, and allocating them anew would cost more than the parse.
class DocumentPool {
public:
    // Texts longer than this are built whole at once: a part kept unread would otherwise keep
    // a parse result of about ten times the text alive, and the pool keeps none that large.
    static constexpr size_t kWaitUpTo = 1 << 20;

    static DocumentPool& instance()
    {
        // Never destroyed: values outliving the program's statics still hand theirs back.
        static DocumentPool* pool = new DocumentPool;
        return *pool;
    }

    std::unique_ptr<simdjson::dom::document> take(size_t textSize)
    {
        std::lock_guard<std::mutex> hold(mLock);
        while (!mFree.empty()) {
            auto doc = std::move(mFree.back());
            mFree.pop_back();
            // One sized for a much larger text would hold that memory for as long as any
            // part of this one waits in it.
            if (doc->capacity() <= 4 * textSize + kSmall)
                return doc;
        }
        return std::make_unique<simdjson::dom::document>();
    }

    void give(std::unique_ptr<simdjson::dom::document> doc)
    {
        std::lock_guard<std::mutex> hold(mLock);
        if (mFree.size() < kKept && doc->capacity() <= kWaitUpTo + kSmall)
            mFree.push_back(std::move(doc));
    }

private:
    static constexpr size_t kKept = 2;
    static constexpr size_t kSmall = 64 * 1024;
    std::mutex mLock;
    std::vector<std::unique_ptr<simdjson::dom::document>> mFree;
};

TapeSource::~TapeSource() { DocumentPool::instance().give(std::move(mDoc)); }

struct LimitReached {};

class Writer {
public:
    explicit Writer(std::string gap, size_t limit = SIZE_MAX) : mGap(std::move(gap)), mLimit(limit) {}

    void write(const Value& v)
    {
        if (mOut.size() > mLimit)
            throw LimitReached {};
        switch (v.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            mOut += "null";
            return;
        case Value::Type::Bool:
            mOut += v.asBool() ? "true" : "false";
            return;
        case Value::Type::Int:
            mOut += std::to_string(v.toInt32());
            return;
        case Value::Type::Number: {
            double d = v.toNumber();
            mOut += std::isfinite(d) ? ecma::numberToString(d) : "null";
            return;
        }
        case Value::Type::String:
            quote(v.asString());
            return;
        case Value::Type::Array:
            writeArray(v);
            return;
        case Value::Type::Object:
            writeObject(v);
            return;
        case Value::Type::Instance:
            writeInstance(v);
            return;
        }
    }

    std::string take() { return std::move(mOut); }

private:
    void enter(const void* identity)
    {
        if (std::find(mStack.begin(), mStack.end(), identity) != mStack.end())
            throw TypeError("Error #1129: Cyclic structure cannot be converted to JSON string.", 1129);
        mStack.push_back(identity);
    }

    void leave() { mStack.pop_back(); }

    void newline()
    {
        if (mGap.empty())
            return;
        mOut += '\n';
        for (int i = 0; i < mDepth; ++i)
            mOut += mGap;
    }

    void writeArray(const Value& v)
    {
        const ValueArray& items = v.asArray();
        if (items.empty()) {
            mOut += "[]";
            return;
        }
        enter(v.identity());
        ++mDepth;
        mOut += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i)
                mOut += ',';
            newline();
            write(items[i]);
        }
        leave();
        --mDepth;
        newline();
        mOut += ']';
    }

    void writeObject(const Value& v)
    {
        enter(v.identity());
        ++mDepth;
        mOut += '{';
        bool any = false;
        for (const auto& [key, member] : v.asObject().entries()) {
            if (member.isUndefined())
                continue;
            if (any)
                mOut += ',';
            any = true;
            newline();
            quote(key);
            mOut += mGap.empty() ? ":" : ": ";
            write(member);
        }
        leave();
        --mDepth;
        if (any)
            newline();
        mOut += '}';
    }

    void writeInstance(const Value& v)
    {
        auto serializable = std::dynamic_pointer_cast<JSONSerializable>(v.instance());
        if (!serializable) {
            mOut += "{}";
            return;
        }
        enter(v.instance().get());
        Value replacement = serializable->toJSON();
        write(replacement);
        leave();
    }

    void quote(std::string_view s)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        mOut += '"';
        for (char c : s) {
            switch (c) {
            case '"':
                mOut += "\\\"";
                break;
            case '\\':
                mOut += "\\\\";
                break;
            case '\b':
                mOut += "\\b";
                break;
            case '\f':
                mOut += "\\f";
                break;
            case '\n':
                mOut += "\\n";
                break;
            case '\r':
                mOut += "\\r";
                break;
            case '\t':
                mOut += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    mOut += "\\u00";
                    mOut += kHex[(c >> 4) & 0xF];
                    mOut += kHex[c & 0xF];
                } else {
                    mOut += c;
                }
            }
        }
        mOut += '"';
    }

    std::string mGap;
    size_t mLimit;
    std::string mOut;
    std::vector<const void*> mStack;
    int mDepth = 0;
};

}

namespace {

// A number token the tape cannot hold (an integer beyond 64 bits, a magnitude past the
// largest double): its place among the text's numbers and the double it reads as.
struct WideNumber {
    size_t ordinal;
    double value;
};

// The length of the number token at the start of `text` by the JSON grammar, or 0.
size_t numberToken(std::string_view text)
{
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (!digits())
        return 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits())
            return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return 0;
    }
    return i;
}

// The double a token the tape cannot hold reads as; nothing for one it holds.
std::optional<double> wideValue(std::string_view token)
{
    const char* first = token.data();
    const char* last = first + token.size();
    const size_t e = token.find_first_of("eE");
    const bool integer = token.find('.') == std::string_view::npos && e == std::string_view::npos;
    int64_t i;
    uint64_t u;
    if (integer && (std::from_chars(first, last, i).ec == std::errc() || std::from_chars(first, last, u).ec == std::errc()))
        return std::nullopt;
    double d = 0;
    auto [end, ec] = std::from_chars(first, last, d);
    if (ec == std::errc())
        return integer ? std::optional<double>(d) : std::nullopt;
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Past the range of a double: an overflow reads as an infinity, an underflow as zero. The
    // decimal order of the first significant digit tells which.
    std::string_view mantissa = token.substr(token[0] == '-' ? 1 : 0, e == std::string_view::npos ? std::string_view::npos : e - (token[0] == '-' ? 1 : 0));
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t lead = mantissa.find_first_of("123456789");
    long order = std::clamp(e == std::string_view::npos ? 0L : std::strtol(std::string(token.substr(e + 1)).c_str(), nullptr, 10), -100000L, 100000L);
    order += long(point) - long(lead) - (lead > point ? 0 : 1);
    const double magnitude = order > 0 ? HUGE_VAL : 0.0;
    return token[0] == '-' ? -magnitude : magnitude;
}

// `text` with each wide number token written as 0, listing the tokens in `wide`; nothing when
// the text has none.
std::optional<std::string> narrowed(std::string_view text, std::vector<WideNumber>& wide)
{
    std::string out;
    size_t ordinal = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '"')
                j += text[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, text.size());
            out.append(text.substr(i, j - i));
            i = j;
            continue;
        }
        size_t length = (c == '-' || (c >= '0' && c <= '9')) ? numberToken(text.substr(i)) : 0;
        if (length == 0) {
            out += c;
            ++i;
            continue;
        }
        std::string_view token = text.substr(i, length);
        if (std::optional<double> value = wideValue(token)) {
            wide.push_back({ ordinal, *value });
            out += '0';
        } else {
            out.append(token);
        }
        ++ordinal;
        i += length;
    }
    if (wide.empty())
        return std::nullopt;
    return out;
}

// Writes the wide numbers into the tape as doubles, over the zeros that held their places.
void widen(simdjson::dom::document& doc, const std::vector<WideNumber>& wide)
{
    uint64_t* tape = doc.tape.get();
    const uint64_t end = tape[0] & 0xFFFFFFFFFFFFFF;
    size_t ordinal = 0;
    auto next = wide.begin();
    for (uint64_t i = 1; i < end && next != wide.end();) {
        char kind = static_cast<char>(tape[i] >> 56);
        if (kind != 'l' && kind != 'u' && kind != 'd') {
            ++i;
            continue;
        }
        if (ordinal++ == next->ordinal) {
            tape[i] = uint64_t('d') << 56;
            std::memcpy(&tape[i + 1], &next->value, sizeof(double));
            ++next;
        }
        i += 2;
    }
}

// `readable` tells whether the parser may read its padding past the text's end, or must copy.
Value parseText(std::string_view text, bool readable)
{
    thread_local simdjson::dom::parser parser;
    // Empty text may have no buffer at all, which the parser would copy from.
    if (text.empty())
        throw Error(std::string("JSON Parse error: ") + simdjson::error_message(simdjson::EMPTY), 1132);
    auto doc = DocumentPool::instance().take(text.size());
    simdjson::dom::element root;
    if (auto error = parser.parse_into_document(*doc, text.data(), text.size(), !readable).get(root)) {
        // Numbers of any size are valid text, read as the nearest double or an infinity: the
        // text is parsed again with them held by zeros, which the tape then takes them over.
        std::vector<WideNumber> wide;
        std::optional<std::string> held;
        if (error == simdjson::NUMBER_ERROR)
            held = narrowed(text, wide);
        if (!held || parser.parse_into_document(*doc, held->data(), held->size(), true).error()) {
            DocumentPool::instance().give(std::move(doc));
            throw Error(std::string("JSON Parse error: ") + simdjson::error_message(error), 1132);
        }
        widen(*doc, wide);
    }
    // The root value is the tape's second word.
    auto source = std::make_shared<const TapeSource>(std::move(doc), text.size());
    if (text.size() > DocumentPool::kWaitUpTo)
        return source->value(1, nullptr);
    return source->root(source);
}

}

Value JSON::parse(std::string_view text) { return parseText(text, false); }

Value JSON::parse(const std::string& text) { return parseText(text, text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING); }

namespace detail {

std::optional<ParsedValue> ParsedValue::waiting(const Value& v)
{
    if (!v.isObject())
        return std::nullopt;
    const Pending& at = v.asObject().waiting();
    const auto* source = dynamic_cast<const TapeSource*>(at.source.get());
    if (!source)
        return std::nullopt;
    return ParsedValue(source->text(), at.at);
}

Value ParsedValue::scalar() const { return TapeSource::scalar(mText->tape, mAt); }

Value ParsedValue::build() const { return static_cast<const TapeSource*>(mText->source)->value(mAt, nullptr); }

double ParsedValue::convertToNumber() const
{
    switch (kind()) {
    case '"':
        return ecma::toNumber(text());
    case '{':
    case '[':
        return toValue().toNumber();
    default:
        return scalar().toNumber();
    }
}

int32_t ParsedValue::convertToInt32() const
{
    char k = kind();
    if (k == '"' || k == '{' || k == '[')
        return ecma::toInt32(toNumber());
    return scalar().toInt32();
}

uint32_t ParsedValue::toUint32() const
{
    char k = kind();
    if (k == '"' || k == '{' || k == '[')
        return ecma::toUint32(toNumber());
    return scalar().toUint32();
}

bool ParsedValue::toBoolean() const
{
    switch (kind()) {
    case '"':
        return !text().empty();
    case '{':
    case '[':
        return true;
    default:
        return scalar().toBoolean();
    }
}

}

std::string JSON::stringify(const Value& value, int indent)
{
    return stringify(value, std::string(static_cast<size_t>(std::clamp(indent, 0, 10)), ' '));
}

std::string JSON::stringify(const Value& value, std::string_view gap)
{
    Writer writer(str::substr(gap, 0, 10));
    writer.write(value);
    return writer.take();
}

std::string JSON::stringify(const Value& value, int indent, size_t maxBytes)
{
    Writer writer(std::string(static_cast<size_t>(std::clamp(indent, 0, 10)), ' '), maxBytes);
    try {
        writer.write(value);
    } catch (const LimitReached&) {
    }
    std::string out = writer.take();
    if (out.size() <= maxBytes)
        return out;
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    out.resize(cut);
    return out + "…";
}

}
