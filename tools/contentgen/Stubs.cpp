/*
 * Empty bodies for three writers; each accepts the output and writes nothing.
 */
#include "Generator.h"
namespace hue::content {
void WriteTheme(const TOutput&) {}
void WritePalettes(const TOutput&) {}
void WritePages(const TOutput&) {}
}  // namespace hue::content
