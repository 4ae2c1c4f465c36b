#include "lumo/ui/data/support/Rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <numeric>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/Strings.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::data::support {

namespace {

// A key's value of one row, read once before the sort. The text points into the row's own
// string (rows stay in place until the sort ends) or into the sort's store of converted values.
struct Cell {
    double number = NAN;
    std::string_view text;
};

// Rows built by one builder hold their fields in the same order, so a key's field is looked
// for first where it was in the row before.
const runtime::Value& fieldAt(const runtime::Value& row, std::string_view field, size_t& hint)
{
    static const runtime::Value none;
    if (!row.isObject())
        return none;
    const auto& entries = row.asObject().entries();
    if (hint < entries.size() && entries[hint].first == field)
        return entries[hint].second;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first == field) {
            hint = i;
            return entries[i].second;
        }
    }
    return none;
}

Cell readCell(const runtime::Value& value, By by, std::deque<std::string>& converted)
{
    Cell cell;
    if (by == By::Number)
        cell.number = value.toNumber();
    if (by == By::Text || std::isnan(cell.number)) {
        if (value.isString())
            cell.text = value.asString();
        else if (!value.isNullish())
            cell.text = converted.emplace_back(value.toString());
    }
    return cell;
}

// A key's field of a typed row, found once per row class: rows of one list share a class.
struct TypedKey {
    const net::data::RecordTable* table = nullptr;
    const net::data::Field* field = nullptr;
};

// Reads a typed row's member where its field table says it lies, without making a value of it.
Cell readTypedCell(const net::data::ProtoObj& row, const net::data::Field& field, By by, std::deque<std::string>& converted)
{
    using net::data::FieldKind;
    const char* at = reinterpret_cast<const char*>(&row) + field.offset;
    double number = NAN;
    switch (field.kind) {
    case FieldKind::Int:
        number = *reinterpret_cast<const int32_t*>(at);
        break;
    case FieldKind::Uint:
        number = *reinterpret_cast<const uint32_t*>(at);
        break;
    case FieldKind::Number:
        number = *reinterpret_cast<const double*>(at);
        break;
    case FieldKind::Boolean:
        number = *reinterpret_cast<const bool*>(at) ? 1 : 0;
        break;
    case FieldKind::String: {
        // The text stays in the row, which stays in place until the sort ends.
        const auto& text = *reinterpret_cast<const std::optional<std::string>*>(at);
        if (!text)
            return Cell {};
        Cell cell;
        if (by == By::Number)
            cell.number = runtime::Value(*text).toNumber();
        if (by == By::Text || std::isnan(cell.number))
            cell.text = *text;
        return cell;
    }
    case FieldKind::Any:
        return readCell(*reinterpret_cast<const runtime::Value*>(at), by, converted);
    default:
        // Records and lists have no order.
        return Cell {};
    }
    if (by == By::Number && !std::isnan(number))
        return Cell { number, {} };
    Cell cell;
    cell.number = by == By::Number ? number : NAN;
    cell.text = converted.emplace_back(runtime::Value(number).toString());
    return cell;
}

Cell readRecordCell(const net::data::ProtoObj* record, const net::data::RecordTable* table, const SortKey& key, TypedKey& typed,
    std::deque<std::string>& converted)
{
    if (!record)
        return Cell {};
    if (typed.table != table)
        typed = { table, table->find(key.field) };
    return typed.field ? readTypedCell(*record, *typed.field, key.by, converted) : Cell {};
}

// Byte order with ASCII letters folded to lower case, as the text keys compare.
int compareFolded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x == y)
            continue;
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Gives the cells of `rows` their text's rank, counted on from `first`: texts equal but for
// letter case share one. Returns the next rank free.
uint32_t rankTexts(std::span<const Cell> cells, std::span<const uint32_t> rows, std::span<uint32_t> ranks, uint32_t first)
{
    // Rows of one list mostly share a handful of texts held once (a table record's name), so a
    // text is known by where it lies before it is hashed.
    constexpr size_t kByPlace = 16;
    std::vector<std::string_view> texts;
    std::vector<uint32_t> idOf(rows.size());
    std::unordered_map<std::string_view, uint32_t> byText;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string_view text = cells[rows[i]].text;
        uint32_t id = UINT32_MAX;
        for (size_t t = 0; t < texts.size() && t < kByPlace; ++t) {
            if (texts[t].data() == text.data() && texts[t].size() == text.size()) {
                id = static_cast<uint32_t>(t);
                break;
            }
        }
        if (id == UINT32_MAX) {
            auto [it, fresh] = byText.try_emplace(text, static_cast<uint32_t>(texts.size()));
            if (fresh)
                texts.push_back(text);
            id = it->second;
        }
        idOf[i] = id;
    }
    std::vector<uint32_t> byOrder(texts.size());
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::sort(byOrder.begin(), byOrder.end(), [&](uint32_t a, uint32_t b) { return compareFolded(texts[a], texts[b]) < 0; });
    std::vector<uint32_t> rankOf(texts.size());
    uint32_t rank = first;
    for (size_t i = 0; i < byOrder.size(); ++i) {
        if (i > 0 && compareFolded(texts[byOrder[i - 1]], texts[byOrder[i]]) != 0)
            ++rank;
        rankOf[byOrder[i]] = rank;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        ranks[rows[i]] = rankOf[idOf[i]];
    return texts.empty() ? first : rank + 1;
}

// The distinct numbers of a key, in order. A list's keys mostly take few values (grades,
// levels, positions), kept sorted as they come; past a few dozen they are sorted once.
std::vector<double> distinctNumbers(std::span<const Cell> cells)
{
    constexpr size_t kInserted = 64;
    std::vector<double> distinct;
    double last = NAN;
    for (size_t r = 0; r < cells.size(); ++r) {
        const double v = cells[r].number;
        if (std::isnan(v) || v == last)
            continue;
        last = v;
        auto at = std::lower_bound(distinct.begin(), distinct.end(), v);
        if (at != distinct.end() && *at == v)
            continue;
        if (distinct.size() == kInserted) {
            distinct.clear();
            for (const Cell& cell : cells) {
                if (!std::isnan(cell.number))
                    distinct.push_back(cell.number);
            }
            std::sort(distinct.begin(), distinct.end());
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            return distinct;
        }
        distinct.insert(at, v);
    }
    return distinct;
}

// Ranks a key's numbers when they are integers of a narrow span (grades, levels, positions,
// counts): one mark per value of the span, no search. None, ranking nothing, when they are not.
std::optional<uint32_t> rankSmallIntegers(std::span<const Cell> cells, std::span<uint32_t> ranks)
{
    constexpr int64_t kSpan = 4096;
    constexpr double kLimit = 2147483648.0;
    int64_t low = INT64_MAX;
    int64_t high = INT64_MIN;
    for (const Cell& cell : cells) {
        const double v = cell.number;
        if (std::isnan(v))
            continue;
        if (!(v > -kLimit && v < kLimit))
            return std::nullopt;
        const int64_t i = static_cast<int64_t>(v);
        if (static_cast<double>(i) != v)
            return std::nullopt;
        low = std::min(low, i);
        high = std::max(high, i);
    }
    if (low > high)
        return 0;
    if (high - low >= kSpan)
        return std::nullopt;
    std::vector<uint32_t> placeOf(static_cast<size_t>(high - low) + 1, 0);
    for (const Cell& cell : cells) {
        if (!std::isnan(cell.number))
            placeOf[static_cast<size_t>(static_cast<int64_t>(cell.number) - low)] = 1;
    }
    uint32_t next = 0;
    for (uint32_t& place : placeOf) {
        const uint32_t present = place;
        place = next;
        next += present;
    }
    for (size_t r = 0; r < cells.size(); ++r) {
        if (!std::isnan(cells[r].number))
            ranks[r] = placeOf[static_cast<size_t>(static_cast<int64_t>(cells[r].number) - low)];
    }
    return next;
}

// Ranks a key's numbers of any kind by a search among its distinct values.
uint32_t rankSpreadNumbers(std::span<const Cell> cells, std::span<uint32_t> ranks)
{
    const std::vector<double> distinct = distinctNumbers(cells);
    double last = NAN;
    uint32_t lastRank = 0;
    for (size_t r = 0; r < cells.size(); ++r) {
        const double v = cells[r].number;
        if (std::isnan(v))
            continue;
        if (v != last) {
            last = v;
            lastRank = static_cast<uint32_t>(std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin());
        }
        ranks[r] = lastRank;
    }
    return static_cast<uint32_t>(distinct.size());
}

// Each cell's place among its key's values, ascending and dense: a number key's numbers by
// value, then (for it as for a text key) every other value by its text. Returns how many
// places there are.
uint32_t rankKey(std::span<const Cell> cells, By by, std::span<uint32_t> ranks)
{
    uint32_t next = 0;
    std::vector<uint32_t> textRows;
    if (by == By::Number) {
        for (size_t r = 0; r < cells.size(); ++r) {
            if (std::isnan(cells[r].number))
                textRows.push_back(static_cast<uint32_t>(r));
        }
        if (textRows.size() < cells.size()) {
            const auto counted = rankSmallIntegers(cells, ranks);
            next = counted ? *counted : rankSpreadNumbers(cells, ranks);
        }
    } else {
        textRows.resize(cells.size());
        std::iota(textRows.begin(), textRows.end(), 0);
    }
    return textRows.empty() ? next : rankTexts(cells, textRows, ranks, next);
}

// A class held as row data.
class CellClassHandle : public runtime::Object {
public:
    explicit CellClassHandle(components::PageClass cls) : cls(std::move(cls)) {}
    std::string className() const override { return "lumo.ui.data.support::CellClass"; }
    components::PageClass cls;
};

}

struct RowSort::State {
    std::span<const SortKey> keys;
    runtime::ValueArray rows;
    // One column of cells per key.
    std::vector<std::vector<Cell>> columns;
    std::deque<std::string> converted;
    std::vector<size_t> hints;
    std::vector<TypedKey> typed;
    const std::type_info* recordType = nullptr;

    void read(const runtime::Value& row)
    {
        const size_t width = keys.size();
        if (!row.isInstance()) {
            for (size_t k = 0; k < width; ++k)
                columns[k].push_back(readCell(fieldAt(row, keys[k].field, hints[k]), keys[k].by, converted));
            return;
        }
        // Rows of one list share a class: the cast is made for the first of them only.
        const runtime::Object* object = row.instance().get();
        const net::data::ProtoObj* record = nullptr;
        if (object && recordType && typeid(*object) == *recordType)
            record = static_cast<const net::data::ProtoObj*>(object);
        else if ((record = dynamic_cast<const net::data::ProtoObj*>(object)))
            recordType = &typeid(*object);
        const net::data::RecordTable* table = record ? &record->recordTable() : nullptr;
        for (size_t k = 0; k < width; ++k)
            columns[k].push_back(readRecordCell(record, table, keys[k], typed[k], converted));
    }

    runtime::ValueArray sorted(bool flip);
};

RowSort::RowSort(std::span<const SortKey> keys, size_t expected) : mState(std::make_unique<State>())
{
    mState->keys = keys;
    mState->rows.reserve(expected);
    mState->columns.resize(keys.size());
    for (auto& column : mState->columns)
        column.reserve(expected);
    mState->hints.assign(keys.size(), 0);
    mState->typed.resize(keys.size());
}

RowSort::~RowSort() = default;

void RowSort::add(runtime::Value row)
{
    mState->read(row);
    mState->rows.push_back(std::move(row));
}

size_t RowSort::size() const { return mState->rows.size(); }

runtime::ValueArray RowSort::take(bool flip)
{
    runtime::ValueArray rows = mState->sorted(flip);
    mState->rows = runtime::ValueArray();
    for (auto& column : mState->columns)
        column.clear();
    return rows;
}

void sortRows(runtime::ValueArray& rows, std::span<const SortKey> keys, bool flip)
{
    if (rows.size() < 2 || keys.empty())
        return;
    RowSort sort(keys, rows.size());
    for (auto& row : rows)
        sort.add(std::move(row));
    rows = sort.take(flip);
}

runtime::ValueArray RowSort::State::sorted(bool flip)
{
    const size_t n = rows.size();
    const size_t width = keys.size();
    if (n < 2 || width == 0)
        return std::move(rows);
    // The cells become ranks in each key's own direction, so rows compare as integers.
    std::vector<uint32_t> ranks(n * width);
    // The rows' key sets as one number in mixed radix (each key's count of ranks), first key
    // highest: `span` of them, unless that passes 64 bits.
    std::vector<uint32_t> counts(width);
    uint64_t span = 1;
    bool spanFits = true;
    for (size_t k = 0; k < width; ++k) {
        std::span<uint32_t> ranked(ranks.data() + k * n, n);
        counts[k] = rankKey(columns[k], keys[k].by, ranked);
        if ((keys[k].dir == Dir::Down) != (flip && keys[k].flips)) {
            for (uint32_t& rank : ranked)
                rank = counts[k] - 1 - rank;
        }
        spanFits = spanFits && !__builtin_mul_overflow(span, uint64_t { counts[k] }, &span);
    }
    auto packed = [&](size_t r) {
        uint64_t number = 0;
        for (size_t k = 0; k < width; ++k)
            number = number * counts[k] + ranks[k * n + r];
        return number;
    };

    const uint32_t indexBits = static_cast<uint32_t>(std::bit_width(n - 1));
    // A counting sort's pass over its buckets costs less than a comparison sort while they
    // number no more than a few per row.
    constexpr uint64_t kBucketsPerRow = 16;
    std::vector<uint32_t> order(n);
    if (spanFits && span <= kBucketsPerRow * n) {
        // Stable as it places the rows.
        std::vector<uint32_t> packedOf(n);
        std::vector<uint32_t> start(span + 1, 0);
        for (size_t r = 0; r < n; ++r) {
            packedOf[r] = static_cast<uint32_t>(packed(r));
            ++start[packedOf[r] + 1];
        }
        for (size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        for (size_t r = 0; r < n; ++r)
            order[start[packedOf[r]]++] = static_cast<uint32_t>(r);
    } else if (spanFits && span - 1 <= (~uint64_t { 0 } >> indexBits)) {
        // The key set over the row's index in one word: the words are distinct, so a plain
        // sort keeps rows equal in every key in their order.
        std::vector<uint64_t> words(n);
        for (size_t r = 0; r < n; ++r)
            words[r] = (packed(r) << indexBits) | r;
        std::sort(words.begin(), words.end());
        const uint64_t indexMask = (uint64_t { 1 } << indexBits) - 1;
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<uint32_t>(words[i] & indexMask);
    } else {
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            for (size_t k = 0; k < width; ++k) {
                const uint32_t x = ranks[k * n + a];
                const uint32_t y = ranks[k * n + b];
                if (x != y)
                    return x < y;
            }
            return false;
        });
    }
    runtime::ValueArray sorted;
    sorted.reserve(n);
    for (uint32_t i : order)
        sorted.push_back(std::move(rows[i]));
    return sorted;
}

const std::string& MemberNames::operator()(int32_t position)
{
    static const std::string none;
    if (position < 0)
        return none;
    for (const auto& [at, name] : mNames) {
        if (at == position)
            return name;
    }
    return mNames.emplace_back(position, memberName(position)).second;
}

const game::dataCenter::UIListRankData* listRank(size_t index)
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data())
        return nullptr;
    const auto& config = hub->data()->listRankConfig;
    return index < config.size() ? &config[index] : nullptr;
}

bool gradeShown(const game::dataCenter::UIListRankData* setting, double grade)
{
    if (!setting || !(grade >= 1) || grade != std::floor(grade))
        return true;
    // `apts` is ASCII "0"/"1", so a byte index is a character index.
    size_t position = static_cast<size_t>(std::min(grade, 1e9)) - 1;
    return position >= setting->apts.size() || setting->apts[position] != '0';
}

bool sharedFlip(bool order, bool useFilter, const game::dataCenter::UIListRankData* setting)
{
    return order != (useFilter && setting && setting->up_down);
}

void addPrize(runtime::Value& items, int32_t itemId, int32_t quantity)
{
    items.push(makeRow({ { "itemid", itemId }, { "quantity", quantity } }));
}

runtime::Value makeRow(std::initializer_list<std::pair<std::string_view, runtime::Value>> fields)
{
    runtime::Value row = runtime::Value::newObject();
    auto& entries = row.asObject().entries();
    entries.reserve(fields.size());
    for (const auto& [key, value] : fields)
        entries.emplace_back(std::string(key), value);
    return row;
}

runtime::Value rowObject(const runtime::Value& row)
{
    auto record = row.as<net::data::ProtoObj>();
    if (!record)
        return row;
    runtime::Value object = runtime::Value::newObject();
    auto& entries = object.asObject().entries();
    for (const auto* field : record->recordTable().allFields())
        entries.emplace_back(std::string(field->name), field->get(*record));
    return object;
}

runtime::Ref<toolkit::data::ListCollection> collectionOf(runtime::ValueArray rows)
{
    return runtime::make<toolkit::data::ListCollection>(runtime::Value::newArray(std::move(rows)));
}

runtime::Value cellClass(const components::PageClass& cls)
{
    return runtime::Value(runtime::make<CellClassHandle>(cls));
}

const components::PageClass* cellClassOf(const runtime::Value& value)
{
    auto handle = value.as<CellClassHandle>();
    return handle ? &handle->cls : nullptr;
}

runtime::Value fieldOf(const runtime::Value& value, std::string_view name)
{
    if (value.isObject())
        return value[name];
    if (value.isInstance() && value.instance() && value.instance()->hasProperty(name))
        return value.instance()->getProperty(name);
    return runtime::Value();
}

double tableNumber(const runtime::Value& record, std::string_view key)
{
    double v = record.isObject() ? record[key].toNumber() : NAN;
    return std::isnan(v) ? 0 : v;
}

std::string textOf(const runtime::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

bool levelIn(const runtime::Value& levels, int32_t level)
{
    if (!levels.isArray())
        return false;
    const auto& list = levels.asArray();
    return std::any_of(list.begin(), list.end(), [&](const runtime::Value& v) { return v.toInt32() == level; });
}

runtime::Value skillRecord(int32_t skillId)
{
    return lumo::common::dat::DatTool::getDatObj("Skill", runtime::Value(skillId));
}

}
