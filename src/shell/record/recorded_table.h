#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persist/save_place.h"
#include "platform/system_facts.h"

namespace kv {

struct PlayState;

// A recording carries the best players, the sound switch and the chosen level its game started
// from, so that it replays the same anywhere: the best-players file's bytes bound to no machine
// (an empty fingerprint), or no bytes at all when the game started from the defaults. (A file
// keeps names in lower case, so the defaults' mixed-case names could not come back from one;
// and a table read from a file never equals them.)
std::vector<uint8_t> RecordedTable(const PlayState& game);

// Lays a recording's table down as the best-players file of a place, bound to the facts given,
// for a replay to start from; no bytes leave the place without a file, so the game starts from
// the defaults. False with a reason when the bytes are not such a table.
bool PlaceRecordedTable(const std::vector<uint8_t>& bytes, const SavePlace& place,
                        const SystemFacts& facts, std::string& error);

}  // namespace kv
