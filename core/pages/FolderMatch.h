// Whether a file lies in a folder, the way a Linux file system tells it: names are compared
// exactly (letter case matters, since "Catalog" and "catalog" are two folders) after both sides
// are normalised ("\" read as "/", "." and ".." resolved, repeated and trailing separators
// dropped). Relative names are taken from the current folder.
#pragma once

#include <string>

namespace hue {

// The folder part of a file name, normalised, without a trailing "/".
std::string NormalFolderOf(const std::string& fileName);
// A folder name normalised the same way.
std::string NormalFolder(const std::string& folder);
// Whether fileName's folder is folder.
bool FileInFolder(const std::string& fileName, const std::string& folder);

}  // namespace hue
