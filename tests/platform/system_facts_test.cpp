/*
 * Reads real facts from the machine running the tests, so hardware and disk values are only
 * checked to be present or positive, while the directory is compared exactly with the folder
 * passed in. The headless host is then checked to give such facts for its folder until a test
 * injects its own.
 */
#include "platform/system_facts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/headless_host.h"
#include "support/temp_folder.h"

namespace kv {

using testing::TempFolder;
namespace {

TEST(ReadLinuxSystemFacts, DescribesThisMachineAndTheGameFolder) {
  TempFolder folder;
  const SystemFacts facts = ReadLinuxSystemFacts(folder.Path());
  EXPECT_GT(facts.PageSize, 0u);
  EXPECT_GE(facts.NumberOfProcessors, 1u);
  EXPECT_NE(facts.ActiveProcessorMask, 0u);
  EXPECT_TRUE(facts.VersionKnown);
  EXPECT_TRUE(facts.ComputerNameKnown);
  EXPECT_GT(facts.SystemDiskBytes, 0);
  EXPECT_GT(facts.GameDiskBytes, 0);
  EXPECT_EQ(facts.CurrentDirectory, folder.Path().string());
  // The machine id is the first line of the file systemd keeps, where the machine has one.
  std::string id;
  // A missing file fails the read and a line not 32 characters long fails the size check; either
  // way the id goes unchecked.
  if (std::getline(std::ifstream("/etc/machine-id"), id) && id.size() == 32) {
    EXPECT_TRUE(facts.MachineIdKnown);
    EXPECT_EQ(facts.MachineId, id);
  }
}

TEST(ReadLinuxSystemFacts, TheSameFolderHoweverNamedGivesTheSameFacts) {
  TempFolder folder;
  const SystemFacts plain = ReadLinuxSystemFacts(folder.Path());
  const SystemFacts dotted = ReadLinuxSystemFacts(folder.Path() / ".");
  EXPECT_EQ(dotted.CurrentDirectory, plain.CurrentDirectory);
  // A relative path is resolved against the process's working directory, not the temporary folder.
  const SystemFacts relative = ReadLinuxSystemFacts(".");
  EXPECT_EQ(relative.CurrentDirectory, std::filesystem::current_path().string());
}

TEST(HeadlessHost, ReportsInjectedFactsOrThoseOfItsGameFolder) {
  TempFolder folder;
  HeadlessHost host;
  EXPECT_EQ(host.GetSystemFacts(folder.Path()).CurrentDirectory, folder.Path().string());
  SystemFacts injected;
  injected.CurrentDirectory = "/elsewhere";
  // From here the injected facts win, whatever folder is asked about.
  host.SetSystemFacts(injected);
  EXPECT_EQ(host.GetSystemFacts(folder.Path()).CurrentDirectory, "/elsewhere");
}

}  // namespace
}  // namespace kv
