#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that count, index and cut in UTF-16 code units, as the original system does,
// over our UTF-8 strings. Invalid UTF-8 bytes count as one unit each (U+FFFD).
namespace runtime::str {

std::u16string toUtf16(std::string_view utf8);
// Appends the UTF-16 units of the text (the buffer keeps its storage between uses).
void appendUtf16(std::string_view utf8, std::u16string& out);
std::string fromUtf16(std::u16string_view utf16);

// Number of UTF-16 code units.
int32_t length(std::string_view s);
// The code unit at index as text ("" when out of range); a lone surrogate becomes U+FFFD.
std::string charAt(std::string_view s, int32_t index);
// NaN-free variant of charCodeAt: -1 when out of range.
int32_t charCodeAt(std::string_view s, int32_t index);
std::string fromCharCode(uint32_t code);
// substr(start, length): negative start counts from the end.
std::string substr(std::string_view s, int32_t start, int32_t count = INT32_MAX);
// substring(start, end): arguments clamped to [0, length] and swapped when reversed.
std::string substring(std::string_view s, int32_t start, int32_t end = INT32_MAX);
// slice(start, end): negative indexes count from the end.
std::string slice(std::string_view s, int32_t start, int32_t end = INT32_MAX);
// Index in code units, -1 when absent.
int32_t indexOf(std::string_view s, std::string_view needle, int32_t from = 0);
int32_t lastIndexOf(std::string_view s, std::string_view needle);

std::vector<std::string> split(std::string_view s, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string trim(std::string_view s);
std::string toLowerCase(std::string_view s);
std::string toUpperCase(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

}
