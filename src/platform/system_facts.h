#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace kv {

// The facts about the machine and the game's folder that bind the best-players file to the
// place where it was written. The fields follow the system calls of the platform the game was
// first written for; each host fills them with its own closest equivalents.
struct SystemFacts {
  // Processor information.
  uint32_t ProcessorArchitecture = 0;  // architecture code in the low half, 0 above it
  uint32_t PageSize = 0;
  uint64_t ActiveProcessorMask = 0;
  uint32_t NumberOfProcessors = 0;
  uint32_t ProcessorType = 0;
  uint32_t AllocationGranularity = 0;
  uint16_t ProcessorLevel = 0;
  uint16_t ProcessorRevision = 0;
  // Operating-system version; left out of the fingerprint when not known.
  bool VersionKnown = false;
  uint32_t MajorVersion = 0;
  uint32_t MinorVersion = 0;
  uint32_t BuildNumber = 0;
  uint32_t PlatformId = 0;
  // The machine's own identity, which stays the same across updates and renames (on Linux the
  // id systemd or D-Bus gave the installed system); not known on every machine.
  bool MachineIdKnown = false;
  std::string MachineId;
  // The machine's name; left out when not known.
  bool ComputerNameKnown = false;
  std::string ComputerName;
  // Total sizes in bytes of the system's disk and of the game folder's disk; -1 when unknown.
  int64_t SystemDiskBytes = -1;
  int64_t GameDiskBytes = -1;
  // The game folder's full path, which stands for the current directory.
  std::string CurrentDirectory;
};

// The facts of the Linux machine we run on, for the game folder given.
SystemFacts ReadLinuxSystemFacts(const std::filesystem::path& gameFolder);

}  // namespace kv
