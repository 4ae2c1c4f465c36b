/*
 * Works out what a shell's attributes are called, which icons they use and what they are worth at
 * a level. spiritType picks the source: 0 reads the single base and growth, anything else reads
 * the two lists by index.
 */
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"

#include "lumo/ui/displays/rendao/RenDaoItem.h"

namespace lumo::ui::displays::rendao {

size_t attributeCount(const RenDaoItem& item) { return item.spiritType == 0 ? 1 : 2; }

std::string attributeIcon(const RenDaoItem& item, size_t i)
{
    const size_t split = item.attType.find(';');
    // "attack;hp" splits at 6, giving "attack" for index 0 and "hp" for index 1. With no ";" the
    // whole key belongs to index 0.
    if (i == 0)
        return item.attType.substr(0, split);
    return split == std::string::npos ? std::string() : item.attType.substr(split + 1);
}

int32_t attributeAt(const RenDaoItem& item, size_t i, int32_t level)
{
    if (item.spiritType == 0)
        return item.base + (level - 1) * item.addAttribute;
    // An index past either list counts as 0. Base 100 with growth 20 at level 3 gives 100 + 2 * 20
    // = 140.
    const int32_t base = i < item.bases.size() ? item.bases[i] : 0;
    const int32_t add = i < item.addAttributes.size() ? item.addAttributes[i] : 0;
    return base + (level - 1) * add;
}

}

namespace lumo::ui::displays::rendao {

namespace {

constexpr const char* BASIC_KEYS[] = { "attack", "define", "hp", "mp" };

bool basic(const std::string& key)
{
    for (const char* k : BASIC_KEYS) {
        if (key == k)
            return true;
    }
    return false;
}

}

std::string whiteIcon(const std::string& key) { return basic(key) ? key + "_white" : key; }

void whitenKey(RenDaoItem& item)
{
    // Joined keys of two-attribute shells are left as they are.
    if (item.spiritType == 0)
        item.attType = whiteIcon(item.attType);
}

std::string bonusText(const RenDaoItem& item, size_t i, int32_t level, bool plus)
{
    return (plus ? "+" : "") + std::to_string(attributeAt(item, i, level));
}

}
