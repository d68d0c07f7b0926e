// TPageKeeper: everything of the coloring window that leaves the screen. Saving the colored page
// as a numbered picture, printing it, the parents' password that may guard both, the page's
// information box, the stay-colored files that keep a page's coloring across page turns and
// runs, and the steps of closing the window.
//
// The window owns the keeper and the page state it reads and writes. Every box shown is a themed
// box owned by DialogOwner (InfoBox.h, PasswordBox.h). Texts come from the language file by message
// key.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/Painter.h"
#include "pages/PageFile.h"
#include "pages/StayColored.h"
#include "pages/StayWriter.h"

namespace hue {

// The coloring window's page state, owned by the window, read and written by the keeper.
struct TPageState {
  TWBGraphic* Graphic = nullptr;                    // the page shown; null while none is
  std::vector<std::string>* CatalogList = nullptr;  // the catalog entries, in catalog order
  int PageIndex = -1;                               // index into CatalogList; -1 for none
  bool PaintChanged = false;    // the child colored the page since it was shown or cleaned
  bool OutlineChanged = false;  // the child changed the lines (marker, eraser, undo)
};

// Asks for a password: shows a box with the caption, the prompt and a notice (empty, or what went
// wrong with the last answer) and returns what was typed; the empty text for Cancel. The typed
// characters are hidden.
using TPasswordBox = std::function<std::string(
    const std::string& caption, const std::string& prompt, const std::string& notice)>;

// The themed password box (TdlgPassword), owned by DialogOwner.
std::string ShowPasswordBox(const std::string& caption, const std::string& prompt,
                            const std::string& notice);

class TPageKeeper {
 public:
  // Both must outlive the keeper.
  TPageKeeper(TPainter& painter, TPageState& state);

  // Asks for the parents' password until the answer is right or empty (Cancel gives the empty
  // answer). True when it was right. The stored password may be a hash or a plain value typed
  // into the settings file by hand (PasswordMatches); with none stored, the empty answer is right.
  bool AskPassword();
  // A themed box: the caption is the text of captionKey, the text that of textKey formatted
  // with args.
  void ShowMessageBox(const std::string& captionKey, const std::string& textKey,
                      const TFmtArgs& args);

  // Writes the painter's colored picture to the first free numbered file of the page in the save
  // folder (GIF, or BMP when "SaveMode" is 1), after the password when "PasswordSave" is set, and
  // confirms it when "ShowSaveDlg" is set. Changes no flag and no stay-colored file. Does nothing
  // without a page. Write errors propagate.
  void SavePicture();
  // Prints the paint layer with the page title as job title, after the password when
  // "PasswordPrint" is set. With "ShowPrintDlg" a modeless box says so while printing and then
  // waits for OK, unless OK was already pressed. Without a printer a themed box says so. The box
  // is freed on every path; printing errors propagate.
  void PrintPicture();
  // The page's title, description and author ("msgAnon" when blank) in a themed box.
  void ShowPageInfo();

  // The stay-colored files of catalog entry index in the user's state folder (StayColored.h);
  // empty when the entry is not a plain catalog entry or the index is out of range.
  TStayFiles StayFileNames(int index) const;
  // Before leaving a page: with a page shown, PaintChanged set and "StayColored" not 0, writes
  // the paint file and the page's identity, and the outline file when the lines really differ
  // from the page's (else an old outline file goes). Flags stay as they are. When the files
  // cannot be written the coloring is kept in memory for the rest of the run and the child is
  // told once (NotKept); this never throws for a file error, so the page turn goes on.
  void SaveStayColored();
  // The same for a page turn: returns once the layers are copied, and the files are written in
  // the background. A failure is dealt with as above when it is next looked for: at the next
  // page turn, before the page's files are read or deleted, and when the window closes.
  void StartSaveStayColored();
  // Returns once every background write is done, failures dealt with as above.
  void FinishStayWrites();
  // After showing a page: with "StayColored" not 0, the coloring this run keeps in memory, or
  // else the outline file and then the paint file when they were made on this version of the
  // page (files of another version are set aside); without files of ours, the GIF files older
  // versions kept in the save folder are read once. A file that cannot be read is left alone.
  void RestoreStayColored();
  // After the page was washed clean: deletes the page's stay-colored files where they exist and
  // clears both change flags. Files that cannot be deleted are remembered as washed in memory.
  void ClearStayColored();
  // Some coloring could not be kept on disk in this run.
  bool NotKept() const { return notKept_; }
  // The window asks to close: true when the child answered Yes. Then the stay-colored files are
  // dealt with by "StayColored" (1 deletes those of every catalog entry, 2 saves the page's),
  // the page shown is remembered as "CurrentPicture" and the closing box is shown. No changes
  // anything.
  bool CloseQuery();
  // The closing box from the language file's section "ExitDlg" ("Title", "Description" with "|"
  // as line breaks, "Site" shown as a link when it is a web address; no site by default).
  void ShowExitDialog();

  // Set by the window: hides its tooltip before a box is shown.
  std::function<void()> HideHint;
  // The password question; tests replace it to answer.
  TPasswordBox PasswordBox = ShowPasswordBox;

 private:
  void DoHideHint() const;
  void PrintWithDevice(IPrintDevice& device);
  // Deletes the page's paint and outline files; false when one is there and cannot be deleted.
  bool DeleteStayFiles(int index) const;
  // The outline layer differs from the page's own lines.
  bool OutlineChangedReally() const;
  // What leaving the page shown would write: nothing without a page, without coloring to keep
  // or with "StayColored" 0.
  std::optional<TStayJob> LeavingJob();
  // The files of the page shown as they are now, with the outline when `outline`.
  TStayJob StayJob(const std::string& entry, const TStayFiles& files, bool outline);
  // Writes the job now; when it cannot be written, keeps it in memory.
  void WriteNow(TStayJob job);
  // Shows the entry's coloring this run holds in memory: a write still under way, or one that
  // failed. False when its files hold the newest coloring.
  bool RestoreFromMemory(const std::string& entry);
  // Keeps in memory the coloring of every background write that failed.
  void CollectFailedWrites();
  void KeepInMemory(TStayJob job, const std::string& why);
  // Tells the child once per run that coloring cannot be kept for next time.
  void ReportNotKept(const std::string& why);
  void ReadOldStayFiles(const TStayFiles& files);
  // The identity of the page shown; nothing when its file cannot be read.
  std::optional<TPageIdentity> PageIdentity();

  // A page's coloring this run could not write (or a wash it could not delete).
  struct TKeptPage {
    TSurface32 Paint;
    std::optional<TSurface1> Outline;
    bool Washed = false;
  };

  TPainter& painter_;
  TPageState& state_;
  bool busy_ = false;  // saving or printing runs: a second request meanwhile is ignored
  std::map<std::string, TKeptPage> kept_;  // by catalog entry
  // The identity of the page file shown, read once after each page is shown (PageIdentity).
  std::optional<TPageIdentity> pageIdentity_;
  std::string identityOf_;  // the page file pageIdentity_ belongs to
  bool notKept_ = false;
  bool notKeptReported_ = false;
  bool tempsSwept_ = false;  // our stale temporary files were removed in this run
  // Last: its destructor finishes the writes given while everything above still exists.
  TStayWriter writer_;
};

}  // namespace hue
