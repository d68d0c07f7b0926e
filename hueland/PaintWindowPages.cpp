// The coloring window's pages: choosing, loading and laying out the page, zoom and undo.
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "PageScrollBox.h"
#include "PaintWindow.h"
#include "imaging/ColoringState.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "pages/CatalogWalk.h"
#include "pages/Folders.h"
#include "pages/PageStream.h"
#include "pages/SamplePageTexts.h"
#include "pages/SettingsStore.h"
#include "pages/StrUtil.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

constexpr int kMaxScale = 8;
// Names listed in one message: more are counted, not listed.
constexpr size_t kMaxListedNames = 6;

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size() && i < kMaxListedNames; ++i)
    text += (i ? ", " : "") + ShortenMiddle(names[i], 40);
  if (names.size() > kMaxListedNames)
    text += FormatText(" (+%d)", {static_cast<std::int64_t>(names.size() - kMaxListedNames)});
  return text;
}

// The title a page file holds, read without reporting; the entry name when it has none.
std::string PageTitleOf(const std::string& fileName, const std::string& entry) {
  try {
    TWBFileStream stream(fileName, true, TWBStreamMode::smOpenRead);
    TWBGraphic page;
    if (page.ReadFrom(stream, true) && !Trim(page.Title()).empty()) return page.Title();
  } catch (const EHueError&) {
  }
  return entry;
}

// A shipped sample page shows its texts in the child's language (SamplePageTexts.h). The page
// object lives only in this window and is never written back, so the texts change in memory.
void ShowInLanguage(TWBGraphic& page, const std::string& fileName) {
  const TIniSet& ini = IniSet();
  const TPageTexts shown =
      ShownPageTexts(ini.LangIni.ReadText(), TIniFile(ini.LangFileName("en")).ReadText(), fileName,
                     {page.Title(), page.Author(), page.Description()});
  page.SetTitle(shown.Title);
  page.SetAuthor(shown.Author);
  page.SetDescription(shown.Description);
  page.SetModified(false);
}

}  // namespace

int TfrmPaint::CurrentPictureIndex() const {
  const std::string current = WBIni().CurrentPicture();
  for (size_t i = 0; i < catalog_.size(); ++i)
    if (SameText(catalog_[i], current)) return static_cast<int>(i);
  return 0;
}

void TfrmPaint::GoToPage(int index) {
  if (catalog_.empty()) return;
  keeper_->StartSaveStayColored();
  // The direction of the turn: a page that cannot be read is passed over that way.
  const int step = index < state_.PageIndex ? -1 : 1;
  if (ready_) Play(TSoundEffect::PageTurn);
  const std::filesystem::path folder = WBIni().CatalogPath();
  std::vector<std::string> brokenNotes;
  const TCatalogWalk walk =
      WalkCatalog(catalog_, index, step, [&](const std::string& entry, int at) {
        const TPageOutcome outcome = CheckPageFile(folder, entry);
        if (outcome != TPageOutcome::poShown) return outcome;
        // The page's own place while it is shown: its stay-colored files are found by it.
        state_.PageIndex = at;
        const std::string path = (folder / entry).string();
        const std::string reason = LoadPage(path);
        if (reason.empty()) return TPageOutcome::poShown;
        // The page's entry name, not its full path: the box must have room for what is wrong.
        brokenNotes.push_back(PageTitleOf(path, entry) + "\r\n" +
                              ReplaceTextIgnoreCase(reason, path, entry));
        return TPageOutcome::poBroken;
      });
  state_.PageIndex = walk.Index;
  if (!walk.Shown) ClearPage();
  ReportWalk(walk, folder.string(), brokenNotes);
}

void TfrmPaint::ReportWalk(const TCatalogWalk& walk, const std::string& folder,
                           const std::vector<std::string>& brokenNotes) {
  if (!walk.Missing.empty()) {
    try {
      WBIni().RemoveFromCatalog(walk.Missing);
    } catch (const EHueError&) {
      // A catalog that cannot be written (a read-only program folder) keeps the entries on disk;
      // this run goes on without them and says so once, like any missing page.
    }
    if (walk.Missing.size() == 1)
      keeper_->ShowMessageBox("capNotFound", "msgNotFound", {walk.Missing.front()});
    else
      keeper_->ShowMessageBox("capNotFound", "msgNotFoundMany", {JoinNames(walk.Missing)});
  }
  if (walk.FolderMissing)
    keeper_->ShowMessageBox("capNotFound", "msgCatalogGone", {ShortenMiddle(folder, 60)});
  // One box for the damaged pages met in this turn: each page's title and what is wrong.
  if (!brokenNotes.empty()) {
    std::string text;
    for (const std::string& note : brokenNotes)
      text += (text.empty() ? "" : "\r\n") + note;
    keeper_->ShowMessageBox("capNotFound", "msgPageBroken", {text});
  }
}

void TfrmPaint::ShowNoPages() {
  // A catalog file too large to read gives no page: say so, rather than show a blank book.
  const std::filesystem::path file = WBIni().CatalogFile().FileName();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxSettingsFileBytes) {
    const std::string why =
        FormatText("\"%s\" is too large to read (%d MiB; at most %d MiB)",
                   {ShortenMiddle(file.string(), 60), static_cast<std::int64_t>(size >> 20),
                    static_cast<std::int64_t>(kMaxSettingsFileBytes >> 20)});
    keeper_->ShowMessageBox("capNotFound", "msgNoPagesWhy", {why});
  } else {
    keeper_->ShowMessageBox("capNotFound", "msgNoPages", {});
  }
}

void TfrmPaint::HidePage() {
  sbPainter_->hide();
  state_.Graphic = nullptr;
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
}

void TfrmPaint::ClearPage() {
  HidePage();
  titleArea_->SetText("");
  authorArea_->SetText("");
}

std::string TfrmPaint::LoadPage(const std::string& fileName) {
  std::string reason;
  try {
    reason = graphic_.TryLoadFromFile(fileName);
    if (reason.empty()) {
      // The steps of the page left behind go first: loading the new page and its kept coloring
      // is no step a child could undo, and with no step open the history copies nothing.
      Painter().ClearHistory();
      Painter().AssignPicture(graphic_.Picture(), true);
    }
  } catch (const EHueError& e) {
    reason = ShownText(e);
  } catch (const std::bad_alloc&) {
    reason = ShownText(EHueError::Fmt(UserText("Not enough memory to open \"%1\""), {fileName}));
  }
  if (!reason.empty()) {
    // The canvas may still hold the page left behind: it must not be saved as this entry's
    // coloring on the next page turn, nor be colored on under this entry's name.
    ClearPage();
    return reason;
  }
  ShowInLanguage(graphic_, fileName);
  titleArea_->SetText(graphic_.Title());
  authorArea_->SetText(graphic_.Author());
  // A new page starts at normal size, seen from its top-left corner (all of it where it fits),
  // whatever the zoom and scroll position of the page before.
  Painter().SetScale(1);
  sbPainter_->show();
  state_.Graphic = &graphic_;
  LayoutPainter();
  sbPainter_->horizontalScrollBar()->setValue(0);
  sbPainter_->verticalScrollBar()->setValue(0);
  if (WBIni().StayColored() != 0) keeper_->RestoreStayColored();
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
  return {};
}

void TfrmPaint::LayoutPainter() {
  int w = Painter().ScaledWidth();
  int h = Painter().ScaledHeight();
  FitScrollBox(w, h, pageRect_.Width(), pageRect_.Height(), pageBox_->BarSizes());
  const QPoint origin = ContentOrigin();
  sbPainter_->setGeometry(origin.x() + pageRect_.Left + (pageRect_.Width() - w) / 2,
                          origin.y() + pageRect_.Top + (pageRect_.Height() - h) / 2, w, h);
}

void TfrmPaint::UndoPaint() {
  if (!Painter().CanUndo()) return;
  Play(TSoundEffect::Undo);
  Painter().Undo();
  state_.PaintChanged = true;
  state_.OutlineChanged = true;
}

void TfrmPaint::ZoomTo(int scale) {
  // The point in the middle of the view stays there.
  TPainter& painter = Painter();
  QScrollBar* hs = sbPainter_->horizontalScrollBar();
  QScrollBar* vs = sbPainter_->verticalScrollBar();
  QSize view = sbPainter_->viewport()->size();
  const double cx = (hs->value() + view.width() / 2.0) / std::max(1, painter.ScaledWidth());
  const double cy = (vs->value() + view.height() / 2.0) / std::max(1, painter.ScaledHeight());
  painter.SetScale(scale);
  LayoutPainter();
  view = sbPainter_->viewport()->size();
  hs->setValue(static_cast<int>(cx * painter.ScaledWidth()) - view.width() / 2);
  vs->setValue(static_cast<int>(cy * painter.ScaledHeight()) - view.height() / 2);
}

void TfrmPaint::ZoomIn() {
  if (Painter().Scale() < kMaxScale) ZoomTo(Painter().Scale() * 2);
}

void TfrmPaint::ZoomOut() {
  if (Painter().Scale() > 1) ZoomTo(Painter().Scale() / 2);
}

}  // namespace hue
