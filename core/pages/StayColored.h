// The stay-colored files of the coloring program: a page's coloring kept while the child turns
// to other pages, and across runs.
//
// They are the program's own working state, not pictures for the user, so they live in a folder
// of their own under the per-user state folder, never among the saved pictures. Each catalog
// entry has up to three files there, named from the entry: the paint layer and the outline layer
// as lossless PNG files (every colour comes back exactly) and a small identity file that records
// which version of the page they were made on (the page file's size and checksum), so the
// coloring of a page the parent has since replaced is set aside instead of laid over the new
// drawing. Each file is written whole (last writer wins) under a lock shared with other programs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hue {

// The folder of the stay-colored files: UserStateFolder() / "stay-colored"; empty when the user's
// state folder is unknown.
std::filesystem::path StayColoredFolder();

// The file name stem derived from a catalog entry: the entry itself when it is short enough that
// every derived name fits a file name (255 bytes); otherwise its beginning (cut at a character
// boundary) joined by "~" to a hash of the whole entry, so two long entries never share files.
std::string StayFileStem(std::string_view entry);

struct TStayFiles {
  std::filesystem::path Paint;     // stem + ".paint.png"
  std::filesystem::path Outline;   // stem + ".outline.png"
  std::filesystem::path Identity;  // stem + ".page"
  bool IsEmpty() const { return Paint.empty(); }
};

// The files of a catalog entry in `folder`; empty when the entry is not a plain catalog entry or
// the folder is unknown.
TStayFiles StayColoredFiles(const std::filesystem::path& folder, std::string_view entry);

// What identifies one version of a page file: its size in bytes and a 64-bit checksum (FNV-1a)
// of its bytes.
struct TPageIdentity {
  std::uint64_t Size = 0;
  std::uint64_t Sum = 0;
  friend bool operator==(const TPageIdentity&, const TPageIdentity&) = default;
  // "size sum" in decimal and hexadecimal, one line.
  std::string ToText() const;
  // The identity a text of ToText holds; nothing for anything else.
  static std::optional<TPageIdentity> FromText(std::string_view text);
};

TPageIdentity IdentifyBytes(const void* data, std::size_t size);
// The identity of a page file as it is now; nothing when it cannot be read.
std::optional<TPageIdentity> IdentifyPageFile(const std::filesystem::path& file);

// Moves the files of an entry that belong to another version of its page into the subfolder
// "set-aside" (each name given a number that is free there), so they are kept but never laid
// over the new drawing. Errors are ignored: files that cannot be moved are left alone.
void SetStayFilesAside(const TStayFiles& files);

}  // namespace hue
