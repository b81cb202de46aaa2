#pragma once
#include "platform/system_facts.h"

namespace kv::fuzz {

// The machine the best-players fuzzer and its seeds pretend to run on: fixed, so that a seed
// written once passes the fingerprint in every fuzzing process and folder.
inline const SystemFacts& FixedSystemFacts() {
  static const SystemFacts facts = [] {
    SystemFacts f;
    f.ProcessorArchitecture = 9;
    f.PageSize = 4096;
    f.ActiveProcessorMask = 3;
    f.NumberOfProcessors = 2;
    f.ProcessorType = 8664;
    f.AllocationGranularity = 65536;
    f.ProcessorLevel = 6;
    f.ComputerNameKnown = true;
    f.ComputerName = "fuzzbox";
    f.SystemDiskBytes = 1000000000;
    f.GameDiskBytes = 1000000000;
    f.CurrentDirectory = "/games/korvane2";
    return f;
  }();
  return facts;
}

}  // namespace kv::fuzz
