#pragma once
#include <filesystem>

namespace kv {

class SdlHost;

// Gives the window the game's icon from DATA; without the file the desktop's default stays.
void SetWindowIcon(SdlHost& host, const std::filesystem::path& gameFolder);

}  // namespace kv
