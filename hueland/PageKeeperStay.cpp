// The stay-colored files of TPageKeeper: a page's coloring kept while the child turns to other
// pages, and across runs when "StayColored" is 2, in the user's state folder (StayColored.h).
//
// When they cannot be written (a full disk, a folder that cannot be written) the child is told
// once, the page turn goes on, and the page's coloring is kept in memory for the rest of the run.
#include <filesystem>
#include <system_error>

#include "PageKeeper.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/PngCodec.h"
#include "pages/FileLock.h"
#include "pages/SaveNames.h"
#include "pages/SettingsStore.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {

namespace fs = std::filesystem;

namespace {

// Deletes a file where it exists; false when it is there and cannot be deleted.
bool RemoveFile(const fs::path& file) {
  std::error_code ec;
  if (file.empty() || fs::is_directory(fs::symlink_status(file, ec))) return true;
  fs::remove(file, ec);
  return !ec;
}

bool IsFile(const fs::path& file) {
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

// Holds the folder's lock when it can be had; reading goes on without it.
std::unique_ptr<TFileLock> TryLock(const fs::path& folder) {
  try {
    return std::make_unique<TFileLock>(folder);
  } catch (const EHueError&) {
    return nullptr;
  }
}

// A stay-colored PNG file as a full-colour picture; nothing when it cannot be read.
std::optional<TSurface32> ReadPng(const fs::path& file) {
  if (!IsFile(file)) return std::nullopt;
  try {
    return DecodePng(ReadFileBytes(file, kMaxPictureFileBytes), file.string()).Pixels;
  } catch (const EHueError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Lays a stay-colored outline file into the painter, which starts over from it; false when it
// cannot be read. The outline is a 1-bit file and is read as one; a PNG of any other kind as a
// picture whose white is paper.
bool LoadOutlineFile(TPainter& painter, const fs::path& file) {
  if (!IsFile(file)) return false;
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxPictureFileBytes);
    if (auto lines = DecodePngMono(bytes, file.string()))
      painter.LoadBitmap(*lines, true);
    else
      painter.LoadBitmap(DecodePng(bytes, file.string()).Pixels, true);
    return true;
  } catch (const EHueError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

std::optional<TPageIdentity> TPageKeeper::PageIdentity() {
  if (!state_.Graphic) return std::nullopt;
  if (identityOf_ != state_.Graphic->FileName() || identityOf_.empty()) {
    identityOf_ = state_.Graphic->FileName();
    pageIdentity_ = IdentifyPageFile(identityOf_);
  }
  return pageIdentity_;
}

TStayFiles TPageKeeper::StayFileNames(int index) const {
  if (!state_.CatalogList || index < 0 || index >= static_cast<int>(state_.CatalogList->size()))
    return {};
  return StayColoredFiles(StayColoredFolder(), (*state_.CatalogList)[index]);
}

bool TPageKeeper::OutlineChangedReally() const {
  const TSurface1& outline = painter_.OutlineLayer();
  const TSurface32& page = painter_.OutlinePicture();
  if (page.Width() != outline.Width() || page.Height() != outline.Height()) return true;
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      if (outline.IsWhite(x, y) != (page.Pixel(x, y) == 0xFFFFFF)) return true;
  return false;
}

std::optional<TStayJob> TPageKeeper::LeavingJob() {
  if (state_.PageIndex == -1 || !state_.Graphic || !state_.PaintChanged ||
      WBIni().StayColored() == 0)
    return std::nullopt;
  const std::string entry = (*state_.CatalogList)[state_.PageIndex];
  const bool outline = state_.OutlineChanged && OutlineChangedReally();
  return StayJob(entry, StayFileNames(state_.PageIndex), outline);
}

TStayJob TPageKeeper::StayJob(const std::string& entry, const TStayFiles& files, bool outline) {
  TStayJob job{entry, files, painter_.PaintLayer(), std::nullopt, {}, !tempsSwept_};
  if (outline) job.Outline = painter_.OutlineLayer();
  if (const auto identity = PageIdentity()) job.Identity = identity->ToText();
  tempsSwept_ = true;
  return job;
}

void TPageKeeper::SaveStayColored() {
  CollectFailedWrites();
  try {
    if (auto job = LeavingJob()) {
      // A write of the same page still under way must not land after this one.
      writer_.Wait(job->Entry);
      CollectFailedWrites();
      WriteNow(std::move(*job));
    }
  } catch (const std::bad_alloc&) {
    ReportNotKept("not enough memory");
  }
}

void TPageKeeper::StartSaveStayColored() {
  CollectFailedWrites();
  try {
    auto job = LeavingJob();
    if (!job) return;
    if (job->Files.IsEmpty()) {
      WriteNow(std::move(*job));  // no folder: kept in memory at once
      return;
    }
    // The coloring in memory (if an earlier write failed) is older than this job's.
    kept_.erase(job->Entry);
    try {
      writer_.Submit(std::move(*job));
    } catch (const std::system_error&) {
      // No thread to write with: written now instead (the job is still whole).
      WriteNow(std::move(*job));
    }
  } catch (const std::bad_alloc&) {
    ReportNotKept("not enough memory");
  }
}

void TPageKeeper::WriteNow(TStayJob job) {
  try {
    if (job.Files.IsEmpty())
      throw EHueError(UserText("There is no folder for the stay-colored pictures"));
    WriteStayJob(job);
    kept_.erase(job.Entry);
  } catch (const EHueError& e) {
    KeepInMemory(std::move(job), ShownText(e));
  } catch (const std::bad_alloc&) {
    KeepInMemory(std::move(job), ShownUserText(UserText("not enough memory")));
  }
}

void TPageKeeper::CollectFailedWrites() {
  for (TStayWriter::TFailure& failure : writer_.TakeFailures())
    KeepInMemory(std::move(failure.Job), failure.Why);
}

void TPageKeeper::KeepInMemory(TStayJob job, const std::string& why) {
  TKeptPage& kept = kept_[job.Entry];
  kept.Paint = std::move(job.Paint);
  kept.Outline = std::move(job.Outline);
  kept.Washed = false;
  ReportNotKept(why);
}

void TPageKeeper::ReportNotKept(const std::string& why) {
  notKept_ = true;
  if (notKeptReported_) return;
  notKeptReported_ = true;
  ShowMessageBox("capNotKept", "msgNotKept", {ShortenMiddle(why, 90)});
}

bool TPageKeeper::RestoreFromMemory(const std::string& entry) {
  // Coming back to a page whose files are still being written: its coloring comes from the
  // writer. Once the writer holds none, the files are whole or the failed write is collected.
  if (auto job = writer_.Unwritten(entry)) {
    const auto identity = PageIdentity();
    if (job->Identity.empty() || !identity || job->Identity == identity->ToText()) {
      if (job->Outline) painter_.LoadBitmap(*job->Outline, true);
      painter_.LoadBitmap(job->Paint, false);
      return true;
    }
    writer_.Wait(entry);  // made on another version of the page: its files are set aside
  }
  CollectFailedWrites();
  const auto it = kept_.find(entry);
  if (it == kept_.end()) return false;
  // This run could not write the page's files: what it holds in memory is newer.
  if (!it->second.Washed) {
    if (it->second.Outline) painter_.LoadBitmap(*it->second.Outline, true);
    painter_.LoadBitmap(it->second.Paint, false);
  }
  return true;
}

void TPageKeeper::FinishStayWrites() {
  writer_.WaitAll();
  CollectFailedWrites();
}

void TPageKeeper::RestoreStayColored() {
  if (WBIni().StayColored() == 0 || state_.PageIndex < 0 || !state_.Graphic) return;
  const std::string entry = (*state_.CatalogList)[state_.PageIndex];
  // The identity of the page as it was just read; coloring saved later belongs to it.
  identityOf_.clear();
  PageIdentity();
  if (RestoreFromMemory(entry)) return;
  const TStayFiles files = StayFileNames(state_.PageIndex);
  if (files.IsEmpty()) return;
  if (IsFile(files.Identity) || IsFile(files.Paint) || IsFile(files.Outline)) {
    const auto lock = TryLock(files.Paint.parent_path());
    std::optional<TPageIdentity> stored;
    try {
      if (IsFile(files.Identity)) {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(files.Identity, 256);
        stored = TPageIdentity::FromText(Trim(std::string(bytes.begin(), bytes.end())));
      }
    } catch (const EHueError&) {
    }
    // Files without an identity (it could not be told when they were written) are taken as
    // they are; files of another version of the page are not.
    const auto identity = PageIdentity();
    if (stored && identity && *stored != *identity) {
      // Made on another version of the page: kept aside, never laid over the new drawing.
      SetStayFilesAside(files);
      return;
    }
    // The outline first: loading it starts the painter over from that outline.
    LoadOutlineFile(painter_, files.Outline);
    if (auto paint = ReadPng(files.Paint)) painter_.LoadBitmap(*paint, false);
    return;
  }
  ReadOldStayFiles(files);
}

void TPageKeeper::ReadOldStayFiles(const TStayFiles& files) {
  // Older versions kept GIF files in the save folder. They are read once: the coloring moves to
  // the state folder at once, and the identity file written there means they are not read again.
  const auto [paint, outline] =
      StayColoredNames(WBIni().SavePath(), (*state_.CatalogList)[state_.PageIndex]);
  if (!IsFile(paint) && !IsFile(outline)) return;
  bool lines = false;
  try {
    if (IsFile(outline)) {
      painter_.LoadFromFile(outline, true);
      lines = true;
    }
    if (IsFile(paint)) painter_.LoadFromFile(paint, false);
  } catch (const EHueError&) {
  }
  WriteNow(
      StayJob((*state_.CatalogList)[state_.PageIndex], files, lines && OutlineChangedReally()));
}

void TPageKeeper::ClearStayColored() {
  if (state_.PageIndex >= 0 && state_.CatalogList &&
      state_.PageIndex < static_cast<int>(state_.CatalogList->size())) {
    const std::string entry = (*state_.CatalogList)[state_.PageIndex];
    // A write still under way would bring back what the wash removes.
    writer_.Wait(entry);
    CollectFailedWrites();
    if (!DeleteStayFiles(state_.PageIndex)) {
      // The files stay on disk: this run remembers the page is clean.
      kept_[entry] = TKeptPage{{}, std::nullopt, true};
      ReportNotKept("The stay-colored pictures of \"" + entry + "\" cannot be removed");
    } else {
      kept_.erase(entry);
    }
  }
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
}

bool TPageKeeper::DeleteStayFiles(int index) const {
  const TStayFiles files = StayFileNames(index);
  if (files.IsEmpty()) return true;
  // The identity file stays: it tells that the page's old GIF files were already read.
  const bool paint = RemoveFile(files.Paint);
  const bool outline = RemoveFile(files.Outline);
  return paint && outline;
}

}  // namespace hue
