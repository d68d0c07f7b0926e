/*
 * Holds the application's pointers in two function-local stores: a number-to-pointer map and a
 * three-slot array of theme replacements indexed by TStdCursor. Every access goes through Table()
 * or Replaced(), which also arrange, once an application object exists, for both stores to be
 * emptied when it shuts down. Empty entries fall back to Qt's built-in shapes.
 */
#include "CursorTable.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <array>
#include <map>
#include <optional>

#include "imaging/ErrorReport.h"

namespace hue {

namespace {

std::map<int, QCursor>& Table();
std::array<std::optional<QCursor>, 3>& Replaced();

// The pointers hold pixmaps, which must go before the application object does.
void FreeCursorTables() {
  Table().clear();
  Replaced() = {};
}

void FreeWithTheApplication() {
  // Registration waits until a QCoreApplication exists; an access made earlier just retries on the
  // next call, and the flag keeps the post routine from being added twice.
  static bool registered = false;
  if (registered || !QCoreApplication::instance()) return;
  qAddPostRoutine(FreeCursorTables);
  registered = true;
}

std::map<int, QCursor>& Table() {
  static std::map<int, QCursor> table;
  FreeWithTheApplication();
  return table;
}

std::array<std::optional<QCursor>, 3>& Replaced() {
  static std::array<std::optional<QCursor>, 3> replaced;
  FreeWithTheApplication();
  return replaced;
}

Qt::CursorShape QtShape(TStdCursor which) {
  switch (which) {
    case TStdCursor::HandPoint:
      return Qt::PointingHandCursor;
    case TStdCursor::No:
      return Qt::ForbiddenCursor;
    case TStdCursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

QCursor AppCursor(int number) {
  const auto it = Table().find(number);
  return it != Table().end() ? it->second : QCursor(Qt::ArrowCursor);
}

void SetAppCursor(int number, const QCursor& cursor) {
  Table()[number] = cursor;
}

bool HasAppCursor(int number) {
  return Table().count(number) != 0;
}

void ClearAppCursor(int number) {
  Table().erase(number);
}

QCursor StdCursor(TStdCursor which) {
  // The enum values Arrow=0, HandPoint=1 and No=2 are the slot indexes, so the array's size of
  // three matches the enum's three members.
  const auto& c = Replaced()[static_cast<std::size_t>(which)];
  return c ? *c : QCursor(QtShape(which));
}

void SetStdCursor(TStdCursor which, const QCursor& cursor) {
  Replaced()[static_cast<std::size_t>(which)] = cursor;
}

void ResetStdCursor(TStdCursor which) {
  Replaced()[static_cast<std::size_t>(which)].reset();
}

bool StdCursorReplaced(TStdCursor which) {
  return Replaced()[static_cast<std::size_t>(which)].has_value();
}

QCursor CursorFromCur(const TCurPicture& pic) {
  // The image wraps pic.Argb's bytes without copying, four bytes per pixel with no row padding;
  // copy() gives the pixmap its own pixels, so the cursor does not depend on pic's storage after
  // return.
  const QImage image(reinterpret_cast<const uchar*>(pic.Argb.data()), pic.Width, pic.Height,
                     pic.Width * 4, QImage::Format_ARGB32);
  return QCursor(QPixmap::fromImage(image.copy()), pic.HotSpot.X, pic.HotSpot.Y);
}

bool LoadStdCursor(TStdCursor which, const std::filesystem::path& curFile) {
  try {
    SetStdCursor(which, CursorFromCur(ReadCurFile(curFile)));
    return true;
  } catch (const EHueError&) {
    ResetStdCursor(which);
    return false;
  }
}

}  // namespace hue
