#include "lumo/ui/data/support/Rows.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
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
    return compareFolded(a.text, b.text);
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
    for (size_t r = 0; r < n; ++r) {
        for (size_t k = 0; k < width; ++k)
            cells[r * width + k] = readCell(fieldAt(rows[r], keys[k].field, hints[k]), keys[k].by, converted);
    }
    std::vector<bool> down(width);
    for (size_t k = 0; k < width; ++k)
        down[k] = (keys[k].dir == Dir::Down) != (flip && keys[k].flips);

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
