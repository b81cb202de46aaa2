#pragma once
#include <filesystem>

#include "base/replace_file.h"

namespace kv {

// Writes the folder's best-players file, with our own writer and this machine's fingerprint for
// the folder, holding a table of negative scores: every result a game ends with beats it, so
// that a run (the monkey's soak above all) reaches name entry as often as games end.
FileWriteResult WriteLowBestPlayersTable(const std::filesystem::path& gameFolder);

}  // namespace kv
