#include "pages/StayWriter.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/PngWriter.h"
#include "pages/FileLock.h"

namespace hue {

namespace fs = std::filesystem;

void WriteStayJob(const TStayJob& job) {
  // Encoded before the lock is taken: other programs wait only for the files themselves.
  const std::vector<std::uint8_t> paint = EncodePng(job.Paint);
  const std::vector<std::uint8_t> lines =
      job.Outline ? EncodePng(*job.Outline) : std::vector<std::uint8_t>();
  const fs::path folder = job.Files.Paint.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    throw EHueError::Fmt(UserText("Cannot create the folder \"%1\": %2"),
                         {folder.string(), ec.message()});
  TFileLock lock(folder);
  if (job.SweepTemps) RemoveStaleTempFiles(folder, kStaleTempSeconds);
  if (!job.Identity.empty()) WriteFileAtomic(job.Files.Identity, job.Identity + "\r\n");
  WriteFileAtomic(job.Files.Paint, paint);
  if (job.Outline) {
    WriteFileAtomic(job.Files.Outline, lines);
  } else if (fs::is_regular_file(job.Files.Outline, ec)) {
    fs::remove(job.Files.Outline, ec);
  }
}

TStayWriter::~TStayWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TStayWriter::DropFailures(const std::string& entry) {
  std::erase_if(failures_, [&](const TFailure& f) { return f.Job.Entry == entry; });
}

void TStayWriter::Submit(TStayJob&& job) {
  {
    std::lock_guard lock(mutex_);
    // Started before the job is taken: when no thread can be had, the caller keeps the job.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    // An older failed job of the entry holds older coloring than this one.
    DropFailures(job.Entry);
    const auto same = std::find_if(queue_.begin(), queue_.end(),
                                   [&](const TStayJob& j) { return j.Entry == job.Entry; });
    if (same != queue_.end()) {
      // The waiting job never wrote anything: its sweep is still owed.
      job.SweepTemps = job.SweepTemps || same->SweepTemps;
      *same = std::move(job);
    } else {
      queue_.push_back(std::move(job));
    }
  }
  wake_.notify_one();
}

bool TStayWriter::Pending(const std::string& entry) const {
  if (writing_ && writing_->Entry == entry) return true;
  return std::any_of(queue_.begin(), queue_.end(),
                     [&](const TStayJob& j) { return j.Entry == entry; });
}

std::optional<TStayJob> TStayWriter::Unwritten(const std::string& entry) const {
  std::lock_guard lock(mutex_);
  // A waiting job of the entry is newer than the one being written.
  const auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                    [&](const TStayJob& j) { return j.Entry == entry; });
  if (waiting != queue_.end()) return *waiting;
  if (writing_ && writing_->Entry == entry) return *writing_;
  return std::nullopt;
}

void TStayWriter::Wait(const std::string& entry) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !Pending(entry); });
}

void TStayWriter::WaitAll() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

std::vector<TStayWriter::TFailure> TStayWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void TStayWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every job is written
    // Only this thread changes writing_; others may copy it meanwhile (under the lock).
    writing_ = std::move(queue_.front());
    queue_.pop_front();
    const TStayJob& job = *writing_;
    lock.unlock();
    std::string why;
    try {
      WriteStayJob(job);
    } catch (const EHueError& e) {
      why = ShownText(e);
    } catch (const std::bad_alloc&) {
      why = ShownUserText(UserText("not enough memory"));
    } catch (const std::exception& e) {
      why = ShownText(e);
    }
    lock.lock();
    if (why.empty())
      DropFailures(job.Entry);  // the files now hold newer coloring than any failed job had
    else
      failures_.push_back({std::move(*writing_), std::move(why)});
    writing_.reset();
    done_.notify_all();
  }
}

}  // namespace hue
