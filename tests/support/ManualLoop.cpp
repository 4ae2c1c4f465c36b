#include "support/ManualLoop.h"

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif
#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace testing_support {

std::string sourcePath(const std::string& relative) { return std::string(LUMO_SOURCE_DIR) + "/" + relative; }

std::string respackPath(const std::string& relative) { return std::string(LUMO_RESPACK_DIR) + "/" + relative; }

}
