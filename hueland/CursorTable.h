// The application's cursor table: a number names a pointer, and controls take their pointer by
// number, so replacing the table's entry changes what every control showing that number shows
// the next time it sets its pointer.
//
// Numbers 1..12 are the coloring window's colour cursors. Three standard pointers of the
// platform (hand, arrow, no-entry) may be replaced by pictures of the theme.
#pragma once

#include <QCursor>

#include "imaging/CurFile.h"

namespace hue {

enum class TStdCursor { Arrow, HandPoint, No };

// The current pointer of that number; the arrow pointer when the number has none.
QCursor AppCursor(int number);
void SetAppCursor(int number, const QCursor& cursor);
// Whether a pointer was set for the number.
bool HasAppCursor(int number);
// Removes the number's pointer.
void ClearAppCursor(int number);

// The standard pointer: the theme's replacement when one was set, else Qt's own.
QCursor StdCursor(TStdCursor which);
void SetStdCursor(TStdCursor which, const QCursor& cursor);
// Back to Qt's own pointer.
void ResetStdCursor(TStdCursor which);
// Whether the theme replaced the pointer.
bool StdCursorReplaced(TStdCursor which);

// A pointer from a decoded pointer file.
QCursor CursorFromCur(const TCurPicture& pic);
// Replaces the standard pointer by the pointer file's picture. A file that cannot be read (missing,
// damaged) leaves Qt's own pointer for it; returns whether the file was used.
bool LoadStdCursor(TStdCursor which, const std::filesystem::path& curFile);

}  // namespace hue
