#include "platform/system_facts.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace kv {

// How the Linux facts stand in for the calls the fingerprint was designed around:
//
//   processor architecture   uname machine -> the old architecture codes: x86_64 9, i386..i686
//                            0, aarch64 12, arm* 5, anything else 0xFFFF (unknown)
//   page size                sysconf(_SC_PAGESIZE)
//   active processor mask    the online processors of /sys/devices/system/cpu/online as bits
//                            0..63 (when unreadable: the low bits for the online count)
//   number of processors     sysconf(_SC_NPROCESSORS_ONLN)
//   processor type           x86_64 8664, i386..i686 386..686 (the old Intel type codes), else 0
//   allocation granularity   the page size: the unit in which Linux maps memory
//   processor level          /proc/cpuinfo "cpu family" (x86) or "CPU architecture" (ARM)
//   processor revision       x86: model in the high byte and stepping in the low byte;
//                            ARM: "CPU variant" high, "CPU revision" low (first processor)
//   version numbers          uname release "major.minor.patch"; the patch stands for the build
//                            number; the platform identifier is 2, the family of current
//                            systems in the old numbering
//   machine id               /etc/machine-id, else /var/lib/dbus/machine-id (32 hex digits)
//   computer name            gethostname
//   size of drive C:         total size of the filesystem holding "/"
//   size of current drive    total size of the filesystem holding the game folder
//   current directory        the game folder's absolute path: the folder the game runs from
namespace {

uint32_t ArchitectureCode(std::string_view machine) {
  if (machine == "x86_64") return 9;
  if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return 0;
  if (machine == "aarch64" || machine == "arm64") return 12;
  if (machine.substr(0, 3) == "arm") return 5;
  return 0xFFFF;
}

uint32_t ProcessorTypeCode(std::string_view machine) {
  if (machine == "x86_64") return 8664;
  if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86")
    return static_cast<uint32_t>((machine[1] - '0') * 100 + 86);
  return 0;
}

// Parses "0-3,6,8-9" into a bit mask of processors 0..63.
uint64_t ParseCpuList(const std::string& list) {
  uint64_t mask = 0;
  size_t at = 0;
  while (at < list.size()) {
    const size_t comma = list.find(',', at);
    const std::string item = list.substr(at, comma == std::string::npos ? comma : comma - at);
    unsigned first = 0, last = 0;
    const int fields = std::sscanf(item.c_str(), "%u-%u", &first, &last);
    if (fields == 1) last = first;
    if (fields >= 1)
      for (unsigned cpu = first; cpu <= last && cpu < 64; ++cpu) mask |= uint64_t{1} << cpu;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return mask;
}

// The value of "key : value" in the first processor's block of /proc/cpuinfo, or -1.
long CpuInfoValue(std::string_view key) {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) break;  // end of the first processor's block
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string_view name(line.data(), colon);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    if (name != key) continue;
    try {
      return std::stol(line.substr(colon + 1), nullptr, 0);
    } catch (const std::exception&) {
      return -1;
    }
  }
  return -1;
}

// The machine id: its first line when that is 32 hexadecimal digits, the form both files take.
std::optional<std::string> ReadMachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string line;
    if (!std::getline(std::ifstream(file), line)) continue;
    constexpr size_t kIdDigits = 32;
    if (line.size() == kIdDigits && line.find_first_not_of("0123456789abcdef") == line.npos)
      return line;
  }
  return std::nullopt;
}

uint16_t Low16(long value) { return value < 0 ? 0 : static_cast<uint16_t>(value & 0xFFFF); }

int64_t FilesystemBytes(const std::filesystem::path& path) {
  struct statvfs info {};
  if (statvfs(path.c_str(), &info) != 0) return -1;
  const auto bytes = static_cast<unsigned long long>(info.f_blocks) * info.f_frsize;
  if (bytes > static_cast<unsigned long long>(std::numeric_limits<int64_t>::max())) return -1;
  return static_cast<int64_t>(bytes);
}

}  // namespace

SystemFacts ReadLinuxSystemFacts(const std::filesystem::path& gameFolder) {
  SystemFacts facts;
  struct utsname names {};
  const bool haveNames = uname(&names) == 0;
  const std::string_view machine = haveNames ? names.machine : "";
  const bool x86 = ProcessorTypeCode(machine) != 0;

  facts.ProcessorArchitecture = ArchitectureCode(machine);
  const long pageSize = sysconf(_SC_PAGESIZE);
  facts.PageSize = pageSize > 0 ? static_cast<uint32_t>(pageSize) : 0;
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  facts.NumberOfProcessors = online > 0 ? static_cast<uint32_t>(online) : 0;
  std::string cpuList;
  std::getline(std::ifstream("/sys/devices/system/cpu/online"), cpuList);
  facts.ActiveProcessorMask = ParseCpuList(cpuList);
  if (facts.ActiveProcessorMask == 0 && facts.NumberOfProcessors > 0)
    facts.ActiveProcessorMask = facts.NumberOfProcessors >= 64
                                    ? ~uint64_t{0}
                                    : (uint64_t{1} << facts.NumberOfProcessors) - 1;
  facts.ProcessorType = ProcessorTypeCode(machine);
  facts.AllocationGranularity = facts.PageSize;
  if (x86) {
    facts.ProcessorLevel = Low16(CpuInfoValue("cpu family"));
    facts.ProcessorRevision = static_cast<uint16_t>((Low16(CpuInfoValue("model")) & 0xFF) << 8 |
                                                    (Low16(CpuInfoValue("stepping")) & 0xFF));
  } else {
    facts.ProcessorLevel = Low16(CpuInfoValue("CPU architecture"));
    facts.ProcessorRevision =
        static_cast<uint16_t>((Low16(CpuInfoValue("CPU variant")) & 0xFF) << 8 |
                              (Low16(CpuInfoValue("CPU revision")) & 0xFF));
  }

  unsigned major = 0, minor = 0, patch = 0;
  if (haveNames && std::sscanf(names.release, "%u.%u.%u", &major, &minor, &patch) >= 2) {
    facts.VersionKnown = true;
    facts.MajorVersion = major;
    facts.MinorVersion = minor;
    facts.BuildNumber = patch;
    facts.PlatformId = 2;
  }

  if (const std::optional<std::string> id = ReadMachineId()) {
    facts.MachineIdKnown = true;
    facts.MachineId = *id;
  }

  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    facts.ComputerNameKnown = true;
    facts.ComputerName = host;
  }

  facts.SystemDiskBytes = FilesystemBytes("/");
  facts.GameDiskBytes = FilesystemBytes(gameFolder);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(gameFolder, error);
  facts.CurrentDirectory = (error ? gameFolder : absolute.lexically_normal()).string();
  // A trailing separator ("/games/kv/." normalises to "/games/kv/") names the same folder.
  while (facts.CurrentDirectory.size() > 1 && facts.CurrentDirectory.back() == '/')
    facts.CurrentDirectory.pop_back();
  return facts;
}

}  // namespace kv
