#include "support/ManualLoop.h"

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif

namespace testing_support {

std::string sourcePath(const std::string& relative) { return std::string(LUMO_SOURCE_DIR) + "/" + relative; }

}
