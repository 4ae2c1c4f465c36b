#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::secret_service {

// The desktop's secret service, when this build has it and one answers on the session bus
// (looked for once a process). Every call reports failure instead of throwing, so the caller
// can keep the item in the encrypted file instead.
bool available();
// nullopt when the item is absent or the service failed.
std::optional<std::string> lookup(std::string_view name);
bool store(std::string_view name, std::string_view data);
bool clear(std::string_view name);
// Every item of the store's schema.
bool clearAll();

}
