// The coloring window's colour cursors, the theme's pointer files and the sound effects, on small
// themes made by the test, and the shipped theme's files in the program folder.
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "SafeTestMain.h"
#include "hueland/PaintCursors.h"
#include "hueland/SoundEffects.h"
#include "hueland/ThemeWindow.h"
#include "imaging/Surface.h"
#include "pages/WaveCheck.h"

using namespace hue;
using namespace hue::test;

namespace {

// Colours are written with red in the low byte, so kRed is 0x0000FF.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Every colour cursor of the test theme: a white region (colour point 2,2) beside a red one,
// inside a black outline; the mask is white (transparent) around the outline, where the colour
// picture is black too.
const TGrid kColorPicture = {"######", "##ww##", "#wwrr#", "#wwrr#", "######"};
// Mask white is transparent and black shows the colour picture; '#' rows 3 and 4 are opaque across
// the whole width.
const TGrid kMaskPicture = {"..##..", ".####.", "######", "######", ".####."};
// '#' is black (0), 'w' white and 'r' red; Letters reads the pictures back with the same letters.
const TColorMap kColorMap = {{'#', 0}, {'w', kWhite}, {'r', kRed}};
// Only two mask colours: white for the transparent border, black for the shape.
const TColorMap kMaskMap = {{'.', kWhite}, {'#', 0}};

// A pointer file of one w x h picture, 24 bits, opaque everywhere, in one colour.
std::string CurBytes(int w, int h, QPoint hotSpot, QRgb rgb) {
  std::string s;
  // Little-endian 16-bit value, low byte first, as the pointer file format stores it.
  auto put16 = [&s](unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  };
  // Little-endian 32-bit value: low half first.
  auto put32 = [&](unsigned v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  // Colour rows are 3 bytes a pixel padded to 4 bytes, mask rows 1 bit a pixel padded to 32 bits:
  // for w = 8, 24 and 4 bytes.
  const unsigned xorRow = (w * 3 + 3) / 4 * 4, andRow = (w + 31) / 32 * 4;
  // Directory header: reserved 0, type 2 for a pointer file, one picture.
  put16(0), put16(2), put16(1);
  // Width and height as single bytes, no palette, a reserved byte.
  s += static_cast<char>(w), s += static_cast<char>(h), s += '\0', s += '\0';
  // In a pointer file the two fields after the sizes hold the hot spot.
  put16(hotSpot.x()), put16(hotSpot.y());
  // Picture size is the 40-byte header plus both row sets (8 x 8: 40 + 28 * 8 = 264); the picture
  // starts at 22 = 6 + 16 header bytes.
  put32(40 + (xorRow + andRow) * h), put32(22);
  // Bitmap header: size 40, width, height doubled because the colour rows and the mask rows are
  // stacked, one plane, 24 bits.
  put32(40), put32(w), put32(2 * h), put16(1), put16(24);
  // Compression, picture size, resolutions and colour counts all left at 0.
  for (int i = 0; i < 6; ++i)
    put32(0);
  // Pixels are stored blue, green, red; the rows are stored bottom first, which one colour makes
  // irrelevant.
  for (int y = 0; y < h; ++y) {
    std::string row(xorRow, '\0');
    for (int x = 0; x < w; ++x) {
      row[3 * x] = static_cast<char>(qBlue(rgb));
      row[3 * x + 1] = static_cast<char>(qGreen(rgb));
      row[3 * x + 2] = static_cast<char>(qRed(rgb));
    }
    s += row;
  }
  // An all-zero mask keeps every pixel opaque.
  s += std::string(andRow * h, '\0');
  return s;
}

// A short silent wave file: 8-bit mono at 8000 Hz.
std::string WavBytes() {
  std::string s;
  // Little-endian 32-bit value, as RIFF stores it.
  auto put32 = [&s](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // 800 one-byte samples at 8000 Hz is a tenth of a second.
  const std::uint32_t samples = 800;
  s += "RIFF";
  // The RIFF size counts everything after itself: 4 + 24 + 8 header bytes plus the data.
  put32(36 + samples);
  s += "WAVEfmt ";
  put32(16);
  // Format 1 (PCM), one channel.
  s += std::string("\x01\x00\x01\x00", 4);
  // Sample rate 8000 and, at one byte a sample, 8000 bytes a second.
  put32(8000), put32(8000);
  // Block align 1, 8 bits a sample.
  s += std::string("\x01\x00\x08\x00", 4);
  s += "data";
  put32(samples);
  // 0x80 is the middle of unsigned 8-bit samples, i.e. silence.
  s += std::string(samples, '\x80');
  return s;
}

// The test theme: every colour cursor picture, hot spot (1, 4), colour point (2, 2), the three
// pointer files (8 x 8 green, hot spot 3, 4) and the nine sound files, unless told otherwise.
struct TThemeSetup {
  // Written into Hueland.ini's Coloring section.
  bool useImgCursors = true;
  // When false, the colour and mask BMPs are left out while the cursor sections are still written.
  bool pictures = true;
  // When true, one wave file for each sound effect is written, named after the effect.
  bool sounds = false;
};

void WriteTheme(const TTestTheme& t, const TThemeSetup& setup) {
  // Rewrites the settings each time, so one test's choice does not carry over.
  t.Text("Hueland.ini", {"[System]", "Lang=en", "Theme=theme", "[Coloring]",
                         setup.useImgCursors ? "UseImgCursors=1" : "UseImgCursors=0"});
  t.Text("Hueland_en.ini", {"[Message]"});
  std::vector<std::string> lines{"[Screen]", "w=640", "h=480"};
  // Every colour cursor gets a hot spot section (1, 4) and a colour point section (2, 2).
  for (const char* name : kColorCursorNames) {
    lines.insert(lines.end(), {std::string("[CursorPoint") + name + "]", "x=1", "y=4",
                               std::string("[ColorPoint") + name + "]", "x=2", "y=2"});
    if (!setup.pictures) continue;
    t.Bmp(QString("theme/%1C.bmp").arg(name), kColorPicture, kColorMap);
    t.Bmp(QString("theme/%1M.bmp").arg(name), kMaskPicture, kMaskMap);
  }
  // The sections are joined with CR LF line ends and the file is written in one piece.
  std::string ini;
  for (const auto& l : lines)
    ini += l + "\r\n";
  WriteFileAtomic(t.StdPath("theme/theme.ini"), ini);
  // All three pointer files are the same 8 x 8 green picture with hot spot (3, 4).
  for (const char* cur : {"wb_hand.cur", "wb_arrow.cur", "wb_no.cur"})
    WriteFileAtomic(t.StdPath(QString("theme/") + cur), CurBytes(8, 8, {3, 4}, qRgb(0, 200, 0)));
  if (setup.sounds)
    for (int i = 0; i < kSoundEffectCount; ++i)
      WriteFileAtomic(
          t.StdPath(QString("theme/%1.wav").arg(SoundEffectName(static_cast<TSoundEffect>(i)))),
          WavBytes());
  // Loads what was just written; it must come last.
  t.Open();
}

// The colour picture as letters of kColorMap ('b' for blue).
TGrid Letters(const TSurface32& s) {
  // Any colour outside the map shows as '?', so a wrong colour makes the grids differ.
  TGrid rows(s.Height(), std::string(s.Width(), '?'));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      rows[y][x] = c == 0 ? '#' : c == kWhite ? 'w' : c == kRed ? 'r' : c == kBlue ? 'b' : '?';
    }
  return rows;
}

QImage PointerImage(const QCursor& c) {
  // Converted to ARGB32 so alpha and colour can be read pixel by pixel whatever format the pointer
  // came in.
  return c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TstCursors : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void buildsTwelveCursorsAndThreePointers();
  void recolourStartsFromTheMaster();
  void sizeMismatch_data();
  void sizeMismatch();
  void missingPicture_data();
  void missingPicture();
  void damagedPictureIsReportedAsAMissingOne();
  void withoutImageCursorsOnlyPointersAreReplaced();
  void unreadablePointerFileKeepsTheDefault_data();
  void unreadablePointerFileKeepsTheDefault();
  void handCursorOfThemeWindows();
  void nameSuffix_data();
  void nameSuffix();
  void soundsSilentWhenFilesAreMissing();
  void soundPlayersNamedAndOwned();
  void noSoundDeviceMeansNoPlayers();
  void shippedThemeLoads();

 private:
  // Removed with the test object, taking with it anything written under the redirected home
  // folder.
  QTemporaryDir home_;
  std::vector<std::string> errors_;
};

void TstCursors::initTestCase() {
  // HOME and XDG_CONFIG_HOME point into the temporary folder, so whatever the code under test
  // keeps there stays out of the real user folders.
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  SetShowErrorHook([this](const std::string& text) { errors_.push_back(text); });
}

void TstCursors::init() {
  errors_.clear();
  // No pretended sound device unless a test sets one.
  TSoundEffects::SetAudioOutputOverride(std::nullopt);
}

void TstCursors::cleanup() {
  // The cursor table and the replaced pointers belong to the whole program, so they are reset
  // after every test.
  for (int n = 1; n <= kColorCursorCount; ++n)
    ClearAppCursor(n);
  for (TStdCursor c : {TStdCursor::Arrow, TStdCursor::HandPoint, TStdCursor::No})
    ResetStdCursor(c);
  TSoundEffects::SetAudioOutputOverride(std::nullopt);
}

void TstCursors::buildsTwelveCursorsAndThreePointers() {
  TTestTheme t;
  WriteTheme(t, {});
  TPaintCursors cursors;
  cursors.Create(TGfxTheme());
  QVERIFY(cursors.UseImgCursors());
  for (int i = 0; i < kColorCursorCount; ++i) {
    QVERIFY(HasAppCursor(i + 1));
    const QCursor c = AppCursor(i + 1);
    // The hot spot comes from the CursorPoint section; the size, 6 x 5, from the pictures.
    QCOMPARE(c.hotSpot(), QPoint(1, 4));
    const QImage img = PointerImage(c);
    QCOMPARE(img.size(), QSize(6, 5));
    // At (0, 0) the mask is white over black colour: transparent.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);      // mask white over black: transparent
    // At (2, 0) the mask is black, so the colour picture's black shows.
    QCOMPARE(img.pixel(2, 0), qRgb(0, 0, 0));  // mask black: the colour, black
    // At (1, 2) the colour picture is 'w'.
    QCOMPARE(img.pixel(1, 2), qRgb(255, 255, 255));
    QCOMPARE(cursors.ColorPoint(i), (TPoint{2, 2}));
  }
  for (TStdCursor which : {TStdCursor::Arrow, TStdCursor::HandPoint, TStdCursor::No}) {
    QVERIFY(StdCursorReplaced(which));
    QCOMPARE(StdCursor(which).hotSpot(), QPoint(3, 4));
    // Every pointer is read from its file: green, hot spot (3, 4).
    QCOMPARE(PointerImage(StdCursor(which)).pixel(5, 5), qRgb(0, 200, 0));
  }
}

// The red fill joins the white region to the red one beside it; a recolouring that started from
// the current picture would paint both blue.
void TstCursors::recolourStartsFromTheMaster() {
  TTestTheme t;
  WriteTheme(t, {});
  TPaintCursors cursors;
  cursors.Create(TGfxTheme());
  // Fills the region under colour point (2, 2), the white one, with red; it then touches the red
  // region.
  cursors.Recolor(0, kRed);
  const TGrid red = {"######", "##rr##", "#rrrr#", "#rrrr#", "######"};
  QCOMPARE(Letters(cursors.Cursor(0)->ColorBitmap), red);
  // Started again from the master, only the once-white region turns blue and the old red region
  // keeps its red.
  cursors.Recolor(0, kBlue);
  const TGrid blue = {"######", "##bb##", "#bbrr#", "#bbrr#", "######"};
  QCOMPARE(Letters(cursors.Cursor(0)->ColorBitmap), blue);
  QCOMPARE(Letters(cursors.Cursor(0)->ColorMaster), kColorPicture);
  // The table's pointer is the rebuilt one; the other cursors keep theirs.
  QCOMPARE(PointerImage(AppCursor(1)).pixel(1, 2), qRgb(0, 0, 255));
  QCOMPARE(PointerImage(AppCursor(1)).pixel(3, 2), qRgb(255, 0, 0));
  QCOMPARE(PointerImage(AppCursor(2)).pixel(1, 2), qRgb(255, 255, 255));
}

void TstCursors::sizeMismatch_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("mask");
  QTest::addColumn<QSize>("color");
  QTest::addColumn<QString>("text");
  // Cursor names are numbered from 1: Tap is 12, Fill is 1; the message gives mask size first,
  // then colour size.
  QTest::newRow("TapShortColour") << "Tap" << QSize(32, 32) << QSize(32, 31)
                                  << "Error creating cursor 12: Mask/Color not same size "
                                     "(32x32 / 32x31)";
  QTest::newRow("FillNarrowMask") << "Fill" << QSize(5, 5) << QSize(6, 5)
                                  << "Error creating cursor 1: Mask/Color not same size "
                                     "(5x5 / 6x5)";
}

void TstCursors::sizeMismatch() {
  QFETCH(QString, name);
  QFETCH(QSize, mask);
  QFETCH(QSize, color);
  QFETCH(QString, text);
  TTestTheme t;
  WriteTheme(t, {});
  // Replaces one cursor's pair after WriteTheme, so only that cursor is wrong.
  t.SolidBmp("theme/" + name + "M.bmp", mask.width(), mask.height(), 0);
  t.SolidBmp("theme/" + name + "C.bmp", color.width(), color.height(), kRed);
  TPaintCursors cursors;
  try {
    cursors.Create(TGfxTheme());
    QFAIL("no error");
  } catch (const EHueError& e) {
    QCOMPARE(QString(e.what()), text);
  }
  QVERIFY(errors_.empty());  // shown by the program's error display, not as a warning box
}

void TstCursors::missingPicture_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("colour") << "BrushC.bmp";
  QTest::newRow("mask") << "Dropper3M.bmp";
}

void TstCursors::missingPicture() {
  QFETCH(QString, file);
  TTestTheme t;
  WriteTheme(t, {});
  // The file name is put together from the QFETCH value, and the remove must succeed for the test
  // to mean anything.
  QVERIFY(QFile::remove(t.Path("theme/" + file)));
  TPaintCursors cursors;
  QVERIFY_THROWS_EXCEPTION(EAbort, cursors.Create(TGfxTheme()));
  const std::string full = QFileInfo(t.Path("theme/" + file)).absoluteFilePath().toStdString();
  // The message names the absolute path in double quotes.
  QCOMPARE(errors_, std::vector<std::string>{"File not found \"" + full + "\""});
}

void TstCursors::damagedPictureIsReportedAsAMissingOne() {
  TTestTheme t;
  WriteTheme(t, {});
  // A text file beginning "BM" is not a readable bitmap; it gives exactly one error, naming the
  // file.
  t.Text("theme/BrushC.bmp", {"BM but not a bitmap"});
  TPaintCursors cursors;
  QVERIFY_THROWS_EXCEPTION(EAbort, cursors.Create(TGfxTheme()));
  QCOMPARE(errors_.size(), size_t(1));
  QVERIFY2(errors_[0].find("BrushC.bmp") != std::string::npos, errors_[0].c_str());
}

void TstCursors::withoutImageCursorsOnlyPointersAreReplaced() {
  TTestTheme t;
  // No pictures at all: with UseImgCursors off they must not be missed.
  WriteTheme(t, {.useImgCursors = false, .pictures = false});
  TPaintCursors cursors;
  cursors.Create(TGfxTheme());
  QVERIFY(!cursors.UseImgCursors());
  QVERIFY(errors_.empty());
  for (int i = 0; i < kColorCursorCount; ++i) {
    QVERIFY(!HasAppCursor(i + 1));
    QVERIFY(cursors.Cursor(i) == nullptr);
  }
  // With no colour cursors Recolor has nothing to change.
  cursors.Recolor(0, kRed);  // nothing to recolour, nothing happens
  for (TStdCursor which : {TStdCursor::Arrow, TStdCursor::HandPoint, TStdCursor::No})
    QVERIFY(StdCursorReplaced(which));
}

void TstCursors::unreadablePointerFileKeepsTheDefault_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("which");
  QTest::addColumn<QByteArray>("content");  // empty: the file is removed
  QTest::addColumn<int>("shape");
  QTest::newRow("missing no-entry")
      << "wb_no.cur" << int(TStdCursor::No) << QByteArray() << int(Qt::ForbiddenCursor);
  QTest::newRow("garbage hand") << "wb_hand.cur" << int(TStdCursor::HandPoint)
                                << QByteArray("not a pointer file") << int(Qt::PointingHandCursor);
  // Six bytes: a header with type 1 instead of 2 and one entry promised, with nothing after it.
  QTest::newRow("icon arrow") << "wb_arrow.cur" << int(TStdCursor::Arrow)
                              << QByteArray("\0\0\1\0\1\0", 6) << int(Qt::ArrowCursor);
}

void TstCursors::unreadablePointerFileKeepsTheDefault() {
  QFETCH(QString, file);
  QFETCH(int, which);
  QFETCH(QByteArray, content);
  QFETCH(int, shape);
  TTestTheme t;
  WriteTheme(t, {});
  const std::string path = t.StdPath("theme/" + file);
  // An empty content column means the file is removed.
  if (content.isEmpty())
    QVERIFY(QFile::remove(QString::fromStdString(path)));
  else
    WriteFileAtomic(path, content.toStdString());
  // A pointer of an earlier theme must not survive either.
  SetStdCursor(static_cast<TStdCursor>(which), QCursor(Qt::CrossCursor));
  TPaintCursors cursors;
  cursors.Create(TGfxTheme());
  QVERIFY(errors_.empty());
  for (TStdCursor c : {TStdCursor::Arrow, TStdCursor::HandPoint, TStdCursor::No}) {
    // Only the broken pointer stays unreplaced and falls back to the platform's shape; the other
    // two still come from the theme.
    QCOMPARE(StdCursorReplaced(c), c != static_cast<TStdCursor>(which));
    if (c == static_cast<TStdCursor>(which)) QCOMPARE(int(StdCursor(c).shape()), shape);
  }
}

// Every themed window (the start screen and the boxes too, not only the coloring window) shows
// the theme's hand and arrow, and the platform's own where the theme has none.
void TstCursors::handCursorOfThemeWindows() {
  TTestTheme t;
  WriteTheme(t, {.pictures = false});
  // Clears pointers earlier tests left in the shared table.
  for (TStdCursor c : {TStdCursor::Arrow, TStdCursor::HandPoint})
    ResetStdCursor(c);
  TfrmBaseGfx themed(nullptr, "frmTest");
  themed.SetHandCursor(true);
  // The theme's hand is a bitmap pointer with the file's hot spot (3, 4).
  QCOMPARE(themed.cursor().shape(), Qt::BitmapCursor);
  QCOMPARE(themed.cursor().hotSpot(), QPoint(3, 4));
  themed.SetHandCursor(false);
  // Turning the hand off gives the arrow the table holds.
  QCOMPARE(themed.cursor().shape(), StdCursor(TStdCursor::Arrow).shape());

  for (TStdCursor c : {TStdCursor::Arrow, TStdCursor::HandPoint})
    ResetStdCursor(c);
  // Without the theme's hand file, a themed window falls back to the platform's pointing hand.
  QVERIFY(QFile::remove(t.Path("theme/wb_hand.cur")));
  TfrmBaseGfx plain(nullptr, "frmTest");
  plain.SetHandCursor(true);
  QCOMPARE(plain.cursor().shape(), Qt::PointingHandCursor);
}

void TstCursors::nameSuffix_data() {
  QTest::addColumn<int>("family");
  QTest::addColumn<QString>("suffix");
  // The 9x families add "98" to cursor names, the other families nothing.
  QTest::newRow("Win32s") << int(TPlatformFamily::Win32s) << "98";
  QTest::newRow("Windows9x") << int(TPlatformFamily::Windows9x) << "98";
  QTest::newRow("WindowsNT") << int(TPlatformFamily::WindowsNT) << "";
  QTest::newRow("Unix") << int(TPlatformFamily::Unix) << "";
}

void TstCursors::nameSuffix() {
  QFETCH(int, family);
  QFETCH(QString, suffix);
  QCOMPARE(QString::fromStdString(CursorNameSuffix(static_cast<TPlatformFamily>(family))), suffix);
  // The platform the tests run on uses no suffix.
  QCOMPARE(CursorNameSuffix(CurrentPlatformFamily()), std::string());
}

void TstCursors::soundsSilentWhenFilesAreMissing() {
  TTestTheme t;
  WriteTheme(t, {.pictures = false, .sounds = false});
  // Pretends a sound device, so only the missing files keep players from being made.
  TSoundEffects::SetAudioOutputOverride(true);
  QObject owner;
  TSoundEffects sounds;
  sounds.Create(TGfxTheme(), &owner);
  for (int i = 0; i < kSoundEffectCount; ++i)
    QVERIFY(!sounds.HasPlayer(static_cast<TSoundEffect>(i)));
  // No QSoundEffect was created under the owner.
  QVERIFY(owner.findChildren<QSoundEffect*>().isEmpty());
  sounds.Play(TSoundEffect::Splash);
  sounds.Play(TSoundEffect::Splash);
  sounds.StopAndRewind(TSoundEffect::StrokeUp);
  // PlayCount counts requests even with no player: two for Splash, none for Wash.
  QCOMPARE(sounds.PlayCount(TSoundEffect::Splash), 2);
  QCOMPARE(sounds.PlayCount(TSoundEffect::Wash), 0);
}

// Players are made (a device is pretended) but never started: the test machine has no sound.
void TstCursors::soundPlayersNamedAndOwned() {
  TTestTheme t;
  WriteTheme(t, {.pictures = false, .sounds = true});
  QFile::remove(t.Path("theme/Wash.wav"));
  // A file that promises more than it holds would keep the player's loader waiting.
  std::string cut = WavBytes();
  // Cut by 100 bytes while the header still promises all 800 samples.
  cut.resize(cut.size() - 100);
  WriteFileAtomic(t.StdPath("theme/Undo.wav"), cut);
  TSoundEffects::SetAudioOutputOverride(true);
  QObject owner;
  {
    TSoundEffects sounds;
    sounds.Create(TGfxTheme(), &owner);
    for (int i = 0; i < kSoundEffectCount; ++i) {
      const auto e = static_cast<TSoundEffect>(i);
      // The removed Wash file and the cut Undo file get no player; all the others do.
      QCOMPARE(sounds.HasPlayer(e), e != TSoundEffect::Wash && e != TSoundEffect::Undo);
      if (!sounds.HasPlayer(e)) continue;
      // Player objects are named wavEffect followed by the effect's index.
      QCOMPARE(sounds.Player(e)->objectName(), QStringLiteral("wavEffect%1").arg(i));
      QCOMPARE(sounds.Player(e)->parent(), &owner);
      QVERIFY(sounds.Player(e)->source().toLocalFile().endsWith(
          QString("/%1.wav").arg(SoundEffectName(e))));
    }
    // Nine effects less the two without a player.
    QCOMPARE(owner.findChildren<QSoundEffect*>().size(), kSoundEffectCount - 2);
    // Polled until Splash has finished loading, showing that the players really read their files.
    QTRY_COMPARE(sounds.Player(TSoundEffect::Splash)->status(), QSoundEffect::Ready);
    // Playing an effect without a player is still counted.
    sounds.Play(TSoundEffect::Undo);
    QCOMPARE(sounds.PlayCount(TSoundEffect::Undo), 1);
  }
  // Polled: the players under the owner go away once the sound object is destroyed, but not
  // necessarily at once.
  QTRY_VERIFY(owner.findChildren<QSoundEffect*>().isEmpty());  // FreeSounds
}

void TstCursors::noSoundDeviceMeansNoPlayers() {
  TTestTheme t;
  WriteTheme(t, {.pictures = false, .sounds = true});
  // A pretended missing device: no players even though every file exists.
  TSoundEffects::SetAudioOutputOverride(false);
  QObject owner;
  TSoundEffects sounds;
  sounds.Create(TGfxTheme(), &owner);
  for (int i = 0; i < kSoundEffectCount; ++i)
    QVERIFY(!sounds.HasPlayer(static_cast<TSoundEffect>(i)));
  sounds.Play(TSoundEffect::GetPaint);
  // The request is still counted.
  QCOMPARE(sounds.PlayCount(TSoundEffect::GetPaint), 1);
}

// The theme that ships with the programs, in each of its screen sizes: every cursor picture and
// pointer file loads, every sound file is a wave file the players take.
void TstCursors::shippedThemeLoads() {
  // HUE_PROGRAM_DIR is set by the build; the test skips when the content is not there.
  const QString program = QStringLiteral(HUE_PROGRAM_DIR "/Hueland");
  if (!QFileInfo::exists(QStringLiteral(HUE_PROGRAM_DIR "/Hueland.ini")))
    QSKIP("the default content is not built");
  // Frees settings left by an earlier test before loading the program folder's own.
  if (IniSetExists()) FreeIniSet();
  CreateIniSet(program.toStdString());
  const std::vector<TIniEntry> themes = IniSet().ReadThemes();
  QVERIFY(!themes.empty());
  // The first theme's value is a comma-separated list of screen sizes; each is loaded in turn.
  for (const QString& res : QString::fromStdString(themes[0].Value).split(',')) {
    IniSet().Theme = themes[0].Key;
    IniSet().UseRes = res.trimmed().toStdString();
    IniSet().ResolveTheme();  // in memory only: the program folder's files stay as they are
    // Made after ResolveTheme, so it reads the screen size just chosen.
    const TGfxTheme theme;
    QVERIFY2(theme.Available(), qPrintable(res));
    TPaintCursors cursors;
    cursors.Create(theme);
    QVERIFY(errors_.empty());
    QVERIFY(cursors.UseImgCursors());
    for (int i = 0; i < kColorCursorCount; ++i) {
      QVERIFY(HasAppCursor(i + 1));
      const TColorCursor& c = *cursors.Cursor(i);
      // Both pictures of each cursor have the same width, and it is not zero.
      QVERIFY(c.ColorWidth > 0 && c.ColorWidth == c.MaskWidth);
      // The colour point used by Recolor lies inside the master picture.
      QVERIFY(c.ColorMaster.Bounds().Contains(cursors.ColorPoint(i)));
    }
    for (TStdCursor which : {TStdCursor::Arrow, TStdCursor::HandPoint, TStdCursor::No})
      QVERIFY(StdCursorReplaced(which));
    for (int i = 0; i < kSoundEffectCount; ++i) {
      const auto name = std::string(SoundEffectName(static_cast<TSoundEffect>(i))) + ".wav";
      std::string why;
      // The failure message carries the file name and the reason IsPlayableWaveFile gives.
      QVERIFY2(IsPlayableWaveFile(theme.File("Sounds", name), &why), (name + ": " + why).c_str());
    }
  }
  // Frees the program folder's settings so later tests don't read them.
  FreeIniSet();
}

HUE_TEST_MAIN(TstCursors)
#include "tst_hueland_cursors.moc"
