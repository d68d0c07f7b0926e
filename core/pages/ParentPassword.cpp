#include "pages/ParentPassword.h"

#include <sodium.h>

#include <array>

#include "imaging/ErrorReport.h"

namespace hue {

namespace {

// libsodium must be initialised once before its first use; later calls are cheap no-ops.
void InitSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw EHueError(UserText("The password library could not be started."));
}

constexpr std::string_view kHashPrefixes[] = {crypto_pwhash_argon2id_STRPREFIX,
                                              crypto_pwhash_argon2i_STRPREFIX};

}  // namespace

std::string HashPassword(std::string_view plain) {
  InitSodium();
  std::array<char, crypto_pwhash_STRBYTES> out{};
  if (crypto_pwhash_str(out.data(), plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw EHueError(UserText("The password could not be stored."));
  return out.data();
}

bool IsPasswordHash(std::string_view stored) {
  if (stored.size() >= crypto_pwhash_STRBYTES) return false;  // longer than any hash string
  for (std::string_view prefix : kHashPrefixes)
    if (stored.starts_with(prefix)) return true;
  return false;
}

bool PasswordMatches(std::string_view stored, std::string_view answer) {
  if (IsPasswordHash(stored)) {
    InitSodium();
    // The verifier reads a NUL-terminated string of at most crypto_pwhash_STRBYTES bytes.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    stored.copy(hash.data(), stored.size());
    return crypto_pwhash_str_verify(hash.data(), answer.data(), answer.size()) == 0;
  }
  if (stored.size() != answer.size()) return false;
  // Compared in constant time for a given length.
  return stored.empty() || sodium_memcmp(stored.data(), answer.data(), stored.size()) == 0;
}

}  // namespace hue
