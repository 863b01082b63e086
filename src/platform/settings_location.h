#pragma once

#include <filesystem>

namespace mirelt {

// "Mirelt.ini" in the user's configuration directory ($XDG_CONFIG_HOME, normally ~/.config):
// one fixed place, never the program's directory or the current one.
std::filesystem::path SettingsFilePath();

}  // namespace mirelt
