#pragma once
#include <filesystem>

#include "shell/record/script.h"
#include "tools/runner/runner.h"

namespace kv {

// Plays a script against the level editor of `file` (`korvane2 --edit FILE`) with a headless
// host: its key, pointer and window events and `shot` pictures, as RunScript does for the
// game. The editor saves into `file` when the script presses S.
RunResult RunEditorScript(const RunOptions& options, const std::filesystem::path& file,
                          const ParsedScript& script);

}  // namespace kv
