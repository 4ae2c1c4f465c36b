#pragma once

#include <string>

namespace runtime::display {
class BitmapData;
}

namespace testing_support {

// Compares a bitmap with tests/<relative> (a PNG) channel by channel, allowing `tolerance`
// per channel. With LUMO_UPDATE_GOLDEN=1 in the environment the file is (re)written and
// the comparison passes. Returns an empty string on a match, else what differs.
std::string compareWithGolden(const runtime::display::BitmapData& actual, const std::string& relative, int tolerance = 2);

// The whole stage (640 x 960) drawn at half size against tests/<folder>/<name>.png: the form in
// which page tests and scenarios keep their goldens, one folder per feature or scenario.
std::string compareHalfSizeWithGolden(
    const runtime::display::BitmapData& whole, const std::string& folder, const std::string& name, int tolerance = 4);

}
