#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime::filesystem {

// Replaces the file at `path` with `bytes`: missing parent folders are created, the bytes
// go to a temporary file beside the target, are flushed to disk and renamed into place, so
// a crash at any point leaves either the old or the new content. `ownerOnly` makes the file
// mode 0600 from the moment the temporary file exists; otherwise an existing file keeps its
// mode and a new one gets the usual mode under the umask. Failures raise IOError.
void writeFileAtomically(const std::string& path, std::string_view bytes, bool ownerOnly = false);

// The whole file; IOError when it cannot be read.
std::string readWholeFile(const std::string& path);

// mkdir -p; IOError when a component cannot be created.
void createDirectories(const std::string& path, unsigned mode = 0777);

// Tests only: runs after the temporary file is complete and before the rename.
void setBeforeRenameHook(std::function<void(const std::string& tempPath)> hook);

}
