#pragma once
#include <nlohmann/json.hpp>

namespace kv {

class TKVForm;

// The state of a game as JSON, under the game's own names, its keys in a fixed order. The
// sounds asked for are listed when the game keeps a log of them (the runner does); `terminated`
// says whether the program was told to end.
nlohmann::ordered_json StateJson(TKVForm& form, bool terminated);

// The text of a state as the runner writes it: indented, plain ASCII, ending in a newline.
std::string StateText(const nlohmann::ordered_json& state);

}  // namespace kv
