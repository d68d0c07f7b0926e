// The parents' password that guards saving and printing in the coloring program.
//
// The settings file keeps the password as a salted Argon2 hash in libsodium's string form
// ("$argon2id$..."), which the parent tools write. A value a parent typed into the settings file
// by hand is still accepted: any stored value that is not such a hash is a plain password. The
// plain text is never logged or shown by these functions.
#pragma once

#include <string>
#include <string_view>

namespace hue {

// The salted hash of a password in libsodium's string form, with the interactive cost limits.
// Every call gives a new salt, so two hashes of one password differ. Throws EHueError when the
// hash cannot be computed (out of memory).
std::string HashPassword(std::string_view plain);

// Whether a stored value is in the hash form HashPassword writes.
bool IsPasswordHash(std::string_view stored);

// Whether an answer is the stored password: a hash is verified against the answer; any other
// stored value must equal the answer exactly, letter case included. An empty stored password is
// matched only by the empty answer.
bool PasswordMatches(std::string_view stored, std::string_view answer);

}  // namespace hue
