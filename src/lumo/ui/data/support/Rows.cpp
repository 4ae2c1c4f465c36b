#include "lumo/ui/data/support/Rows.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/PageClass.h"
#include "runtime/Strings.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::data::support {

namespace {

// A key's value of one row, read once before the sort. The text points into the row's own
// string (rows stay in place until the sort ends) or into the sort's store of converted values.
struct Cell {
    double number = NAN;
    std::string_view text;
    // The text's place among the key's texts, so the sort compares numbers only.
    uint32_t rank = 0;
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

Cell readRecordCell(const net::data::ProtoObj* record, const SortKey& key, TypedKey& typed, std::deque<std::string>& converted)
{
    if (!record)
        return Cell {};
    const auto& table = record->recordTable();
    if (typed.table != &table)
        typed = { &table, table.find(key.field) };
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

// Gives each cell of a key its text's rank: texts equal but for letter case share one.
void rankTexts(std::vector<Cell>& cells, size_t width, size_t k)
{
    const size_t n = cells.size() / width;
    std::unordered_map<std::string_view, uint32_t> ids;
    std::vector<std::string_view> texts;
    std::vector<uint32_t> idOf(n);
    for (size_t r = 0; r < n; ++r) {
        auto [it, fresh] = ids.try_emplace(cells[r * width + k].text, static_cast<uint32_t>(texts.size()));
        if (fresh)
            texts.push_back(it->first);
        idOf[r] = it->second;
    }
    std::vector<uint32_t> byText(texts.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(), [&](uint32_t a, uint32_t b) { return compareFolded(texts[a], texts[b]) < 0; });
    std::vector<uint32_t> rankOf(texts.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < byText.size(); ++i) {
        if (i > 0 && compareFolded(texts[byText[i - 1]], texts[byText[i]]) != 0)
            ++rank;
        rankOf[byText[i]] = rank;
    }
    for (size_t r = 0; r < n; ++r)
        cells[r * width + k].rank = rankOf[idOf[r]];
}

// A class held as row data.
class CellClassHandle : public runtime::Object {
public:
    explicit CellClassHandle(components::PageClass cls) : cls(std::move(cls)) {}
    std::string className() const override { return "lumo.ui.data.support::CellClass"; }
    components::PageClass cls;
};

int compareCells(const Cell& a, const Cell& b, By by)
{
    if (by == By::Number) {
        bool aNumber = !std::isnan(a.number);
        bool bNumber = !std::isnan(b.number);
        if (aNumber && bNumber)
            return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        if (aNumber != bNumber)
            return aNumber ? -1 : 1;
    }
    return a.rank < b.rank ? -1 : (a.rank > b.rank ? 1 : 0);
}

}

void sortRows(runtime::ValueArray& rows, std::span<const SortKey> keys, bool flip)
{
    const size_t n = rows.size();
    const size_t width = keys.size();
    if (n < 2 || width == 0)
        return;
    std::vector<Cell> cells(n * width);
    std::deque<std::string> converted;
    std::vector<size_t> hints(width, 0);
    std::vector<TypedKey> typed(width);
    const std::type_info* recordType = nullptr;
    for (size_t r = 0; r < n; ++r) {
        const runtime::Value& row = rows[r];
        if (!row.isInstance()) {
            for (size_t k = 0; k < width; ++k)
                cells[r * width + k] = readCell(fieldAt(row, keys[k].field, hints[k]), keys[k].by, converted);
            continue;
        }
        // Rows of one list share a class: the cast is made for the first of them only.
        const runtime::Object* object = row.instance().get();
        const net::data::ProtoObj* record = nullptr;
        if (object && recordType && typeid(*object) == *recordType)
            record = static_cast<const net::data::ProtoObj*>(object);
        else if ((record = dynamic_cast<const net::data::ProtoObj*>(object)))
            recordType = &typeid(*object);
        for (size_t k = 0; k < width; ++k)
            cells[r * width + k] = readRecordCell(record, keys[k], typed[k], converted);
    }
    std::vector<char> down(width);
    for (size_t k = 0; k < width; ++k) {
        down[k] = (keys[k].dir == Dir::Down) != (flip && keys[k].flips);
        bool texts = keys[k].by == By::Text;
        for (size_t r = 0; !texts && r < n; ++r)
            texts = std::isnan(cells[r * width + k].number);
        if (texts)
            rankTexts(cells, width, k);
    }

    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Cell* x = &cells[a * width];
        const Cell* y = &cells[b * width];
        for (size_t k = 0; k < width; ++k) {
            int c = compareCells(x[k], y[k], keys[k].by);
            if (c != 0)
                return down[k] ? c > 0 : c < 0;
        }
        return false;
    });
    runtime::ValueArray sorted;
    sorted.reserve(n);
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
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
