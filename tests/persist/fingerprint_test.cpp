/*
 * Checks the letters that tie a saved table to its machine and folder by turning them back into
 * readable text and comparing that with facts set by hand. SmallMachine gives each test a fresh
 * set of facts to alter before building again, and Spelt undoes the coding. The last test covers
 * the disguise of player names, which draws on the same LetterPermutation.
 */
#include "persist/fingerprint.h"

#include <gtest/gtest.h>

#include "persist/letter_permutation.h"

namespace kv {
namespace {

// Reads the letters back as the bytes they spell (two letters per byte, high half first).
std::string Spelt(const std::string& letters) {
  std::string text;
  // 'v' is 0x76, so it is spelt by the letters at positions 7 and 6. An odd last letter would be
  // skipped here without a failure, which is why a test below checks for an even length.
  for (size_t i = 0; i + 1 < letters.size(); i += 2) {
    const auto high = LetterPermutation.find(letters[i]);
    const auto low = LetterPermutation.find(letters[i + 1]);
    EXPECT_LT(high, 16u);
    EXPECT_LT(low, 16u);
    text += static_cast<char>(high << 4 | low);
  }
  return text;
}

SystemFacts SmallMachine() {
  SystemFacts facts;
  facts.ProcessorArchitecture = 9;
  facts.PageSize = 4096;
  facts.ActiveProcessorMask = 3;
  facts.NumberOfProcessors = 2;
  facts.ProcessorType = 8664;
  facts.AllocationGranularity = 65536;
  facts.ProcessorLevel = 26;
  facts.ProcessorRevision = 513;
  facts.VersionKnown = true;
  facts.MajorVersion = 6;
  facts.MinorVersion = 18;
  facts.BuildNumber = 44;
  facts.PlatformId = 2;
  facts.ComputerNameKnown = true;
  facts.ComputerName = "vm";
  facts.SystemDiskBytes = 1000;
  facts.GameDiskBytes = -1;
  facts.CurrentDirectory = "/g";
  return facts;
}

TEST(BuildFingerprint, SpellsTheLastingFactsInTheirOrder) {
  SystemFacts facts = SmallMachine();
  EXPECT_EQ(Spelt(BuildFingerprint(facts)),
            "vm"
            "9"
            "8664"
            "26"
            "513"
            "/g");
  // The host name is still known here, yet the machine id replaces it rather than joining it.
  facts.MachineIdKnown = true;
  facts.MachineId = "4f0c";
  EXPECT_EQ(Spelt(BuildFingerprint(facts)),
            "4f0c"
            "9"
            "8664"
            "26"
            "513"
            "/g");
  // With neither known, nothing stands in for them and the text starts at the architecture, 9.
  facts.ComputerNameKnown = false;
  facts.MachineIdKnown = false;
  EXPECT_EQ(Spelt(BuildFingerprint(facts)),
            "9"
            "8664"
            "26"
            "513"
            "/g");
}

TEST(BuildEarlierFingerprint, SpellsEveryFactInTheirOrder) {
  const std::string letters = BuildEarlierFingerprint(SmallMachine());
  EXPECT_EQ(Spelt(letters),
            "94096328664655362651314861844"
            "2vm"
            "1000-1/g");
  EXPECT_EQ(letters.size() % 2, 0u);
  SystemFacts facts = SmallMachine();
  // An unknown version drops the whole run from 148 to the platform id 2, so 513 is followed
  // directly by 1000.
  facts.VersionKnown = false;
  facts.ComputerNameKnown = false;
  EXPECT_EQ(Spelt(BuildEarlierFingerprint(facts)), "9409632866465536265131000-1/g");
}

TEST(BuildFingerprint, OnlyTheFirst125BytesCount) {
  SystemFacts facts = SmallMachine();
  // The facts ahead of the folder take 12 bytes, which leaves 113 of the 125 for the path.
  facts.CurrentDirectory = "/" + std::string(300, 'a');
  const std::string letters = BuildFingerprint(facts);
  EXPECT_EQ(letters.size(), 250u);
  facts.CurrentDirectory += "b";  // differs only beyond the cut
  EXPECT_EQ(BuildFingerprint(facts), letters);
}

TEST(BuildFingerprint, AnotherFolderGivesAnotherFingerprint) {
  SystemFacts other = SmallMachine();
  other.CurrentDirectory = "/h";
  EXPECT_NE(BuildFingerprint(other), BuildFingerprint(SmallMachine()));
}

TEST(LetterPermutation, NamesComeBackInLowerCaseWithDigitsAndSpacesKept) {
  const std::string stored = DisguiseName("Zed 42 abc");
  EXPECT_EQ(stored.size(), 10u);
  EXPECT_EQ(stored.substr(3, 4), " 42 ");
  EXPECT_NE(stored, "zed 42 abc");
  EXPECT_EQ(RevealName(stored), "zed 42 abc");
  // The whole alphabet in order must give the permutation itself: the letter at index i is stored
  // as LetterPermutation[i].
  std::string alphabet;
  for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
  EXPECT_EQ(DisguiseName(alphabet), LetterPermutation);
}

}  // namespace
}  // namespace kv
