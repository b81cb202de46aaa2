#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace kv {

class TKVForm;

// The state of a game as JSON, under the game's own names, its keys in a fixed order. The
// sounds asked for are listed when the game keeps a log of them (the runner does); `terminated`
// says whether the program was told to end.
nlohmann::ordered_json StateJson(TKVForm& form, bool terminated);

// The text of a state as the runner writes it: indented, plain ASCII, ending in a newline.
std::string StateText(const nlohmann::ordered_json& state);

// The state as a recording holds it: without the sounds, which only the runner logs.
nlohmann::ordered_json RecordedState(TKVForm& form, bool terminated);
// A short digest of the recorded state (16 hexadecimal digits): equal states, equal digests.
std::string StateDigest(TKVForm& form);
// The name of the first field in which two recorded states differ; empty when they are equal.
std::string FirstDifference(const nlohmann::ordered_json& expected,
                            const nlohmann::ordered_json& actual);

}  // namespace kv
