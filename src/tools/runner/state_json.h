#pragma once
#include <ostream>

namespace kv {

class TKVForm;
class HeadlessHost;

// The state of a run as JSON, under the game's own names.
void WriteStateJson(std::ostream& out, TKVForm& form, const HeadlessHost& host);

}  // namespace kv
