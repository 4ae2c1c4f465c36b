#pragma once

// The built pack (build/respack, written by the build) and its manifest, for the pack tests.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace pack_test {

// The manifest the build used, parsed once.
const runtime::Value& manifest();
std::string manifestPath();
// A file of the built pack, by path below build/respack; fails the test when missing.
std::vector<uint8_t> packFile(const std::string& relative);
std::string packPath(const std::string& relative);
// Entries of a manifest list whose member `key` equals `value`.
const runtime::Value& entry(const char* list, const char* key, const std::string& value);
// The region names and sizes of an atlas entry, its sets included, patterns expanded.
struct Region {
    std::string name;
    int width = 0;
    int height = 0;
};
std::vector<Region> regionsOf(const runtime::Value& atlas);

// A rectangle in pixels; `right` and `bottom` lie past its last pixel.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Box&) const = default;
};
// The regions of an atlas document, by name, as rectangles of its sheet.
std::map<std::string, Box> subTextures(const std::vector<uint8_t>& xml);
// The smallest box, relative to the region, holding the region's pixels that are not fully
// transparent in an RGBA sheet `sheetWidth` pixels wide; empty when all are clear.
Box drawnBox(const std::vector<uint8_t>& rgba, int sheetWidth, const Box& region);


// A ZIP archive's entries by its central directory, their data inflated (a reader of our own
// writer's output, independent of the client's reader).
struct ZipEntryRead {
    std::string name;
    uint16_t method = 0, flags = 0, time = 0, date = 0;
    std::vector<uint8_t> data;
};
std::vector<ZipEntryRead> readZip(const std::vector<uint8_t>& zip);

}
