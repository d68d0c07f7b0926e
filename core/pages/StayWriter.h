// TStayWriter: writes the stay-colored files of pages the child has left, on a thread of its
// own, so that the next page shows without waiting for the PNG encoding and the disk.
//
// A job holds copies of the layers, so the canvas may take the next page at once. Jobs run one
// at a time in the order given; a job given while an older one of the same entry still waits
// replaces it (only the newest coloring matters). Whoever reads or deletes an entry's files waits
// for that entry first (Wait), and every job is finished before the writer goes. A job that
// cannot be written is handed back, layers included, by TakeFailures, so nothing is lost.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "imaging/Surface.h"
#include "pages/StayColored.h"

namespace hue {

struct TStayJob {
  std::string Entry;  // the catalog entry the files belong to
  TStayFiles Files;
  TSurface32 Paint;
  // The outline when it differs from the page's own lines; nothing removes an old outline file.
  std::optional<TSurface1> Outline;
  std::string Identity;     // the page's TPageIdentity as text; empty when it is not known
  bool SweepTemps = false;  // first removes temporary files an interrupted write left behind
};

// Writes the job's files now, on the calling thread, under the folder's lock: the identity, the
// paint file and the outline file, each replaced whole. Throws EHueError (std::bad_alloc when
// memory runs out while encoding).
void WriteStayJob(const TStayJob& job);

class TStayWriter {
 public:
  struct TFailure {
    TStayJob Job;
    std::string Why;
  };

  TStayWriter() = default;
  // Finishes every job given.
  ~TStayWriter();
  TStayWriter(const TStayWriter&) = delete;
  TStayWriter& operator=(const TStayWriter&) = delete;

  // Throws std::system_error, the job untouched, when no thread can be started for it.
  void Submit(TStayJob&& job);
  // A copy of the entry's newest job not yet written (waiting or being written); nothing when
  // its files hold its newest coloring (or a failure does, see TakeFailures).
  std::optional<TStayJob> Unwritten(const std::string& entry) const;
  // Returns once no job of the entry waits or is being written.
  void Wait(const std::string& entry);
  // Returns once every job given is written (or has failed).
  void WaitAll();
  // The jobs that failed since the last call, oldest first. A failure is dropped once a newer
  // job of its entry is given.
  std::vector<TFailure> TakeFailures();

 private:
  void Run();
  // Both under mutex_.
  bool Pending(const std::string& entry) const;
  void DropFailures(const std::string& entry);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job was given, or the writer is to stop
  std::condition_variable done_;  // a job was finished
  std::deque<TStayJob> queue_;
  std::optional<TStayJob> writing_;  // the job being written
  std::vector<TFailure> failures_;
  bool stop_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace hue
