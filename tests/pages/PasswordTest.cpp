/*
 * Tests password checking against a stored value that may be a salted hash from HashPassword,
 * plain text, or empty. PasswordMatches compares an answer with either kind, and IsPasswordHash
 * decides which kind a stored value is. The table fixes the exact-match rules for each kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages/ParentPassword.h"

namespace hue {
namespace {

// A hash made once: hashing is deliberately slow.
const std::string& SecretHash() {
  // Built on first use and then shared by every case and test below.
  static const std::string hash = HashPassword("Secret 42");
  return hash;
}

struct MatchCase {
  const char* Name;
  std::string Stored;
  std::string Answer;
  bool Matches;
};

class PasswordMatchesTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PasswordMatchesTest, Matches) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(PasswordMatches(c.Stored, c.Answer), c.Matches);
}

// Matching is exact and case-sensitive for both kinds. Typing a hash as the answer does not match
// that hash, and an empty store matches only an empty answer. A value shaped like a hash but
// broken matches nothing, not even itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordMatchesTest,
    ::testing::Values(MatchCase{"HashRightAnswer", SecretHash(), "Secret 42", true},
                      MatchCase{"HashWrongCase", SecretHash(), "secret 42", false},
                      MatchCase{"HashEmptyAnswer", SecretHash(), "", false},
                      MatchCase{"HashPrefixOfAnswer", SecretHash(), "Secret 4", false},
                      MatchCase{"HashTypedAsAnswer", SecretHash(), SecretHash(), false},
                      MatchCase{"PlainRightAnswer", "Secret 42", "Secret 42", true},
                      MatchCase{"PlainWrongCase", "Secret 42", "SECRET 42", false},
                      MatchCase{"PlainLonger", "Secret 42", "Secret 421", false},
                      MatchCase{"PlainEmptyAnswer", "Secret 42", "", false},
                      MatchCase{"NoneStoredEmptyAnswer", "", "", true},
                      MatchCase{"NoneStoredAnyAnswer", "", "x", false},
                      MatchCase{"BrokenHashIsNoPassword", "$argon2id$v=19$broken",
                                "$argon2id$v=19$broken", false}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(HashPassword, IsSaltedAndNeverThePlainText) {
  const std::string again = HashPassword("Secret 42");
  EXPECT_TRUE(IsPasswordHash(SecretHash()));
  // Two hashes of the same password differ, yet each one matches it.
  EXPECT_NE(SecretHash(), again);  // a new salt each time
  EXPECT_EQ(SecretHash().find("Secret 42"), std::string::npos);
  EXPECT_TRUE(PasswordMatches(again, "Secret 42"));
}

TEST(HashPassword, EmptyPasswordHashMatchesOnlyEmpty) {
  const std::string hash = HashPassword("");
  EXPECT_TRUE(PasswordMatches(hash, ""));
  EXPECT_FALSE(PasswordMatches(hash, " "));
}

TEST(IsPasswordHash, PlainValuesAreNotHashes) {
  for (const char* plain : {"", "secret", "argon2id$", " $argon2id$v=19$x"})
    EXPECT_FALSE(IsPasswordHash(plain)) << plain;
  // The right prefix followed by a long body is still not taken as a hash.
  EXPECT_FALSE(IsPasswordHash("$argon2id$" + std::string(200, 'a')));
}

}  // namespace
}  // namespace hue
