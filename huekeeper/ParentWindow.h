// TfrmParent: the one main window of the parent tools. It holds one page at a time: the page
// document, the working picture shown in the image view, and the painter canvas while the page
// is being edited.
//
// Files: ParentWindow.cpp (building, state, layout, welcome panel, command registry),
// ParentMenus.cpp (the menu bar and the help commands), EditCommands.cpp (editing mode, tools,
// zoom, undo, copy, resize, export) and PageCommands.cpp (new, open, close, save, properties).
//
// Adding commands from another file (import, catalog, palettes, options, theme):
//   1. Write `void InstallXCommands(TfrmParent& w)` in your own file, declare it in
//      CommandGroups.h and add it to the list in CommandGroups.cpp.
//   2. In it call w.AddCommand({...}, handler) for each command. The menus are "File", "Edit",
//      "Options", "Catalog", "Palettes" and "Help" (Menu(name)); `Before` names the action (or
//      the named separator) the new one goes in front of; empty appends to the menu. Menus
//      without commands are hidden.
//   3. Enabling: the action's name is looked up in the table of CommandState.cpp (actFileImport
//      and actEditPaste are there already); or pass a rule in TCommand::Rule.
// Handlers run guarded: EAbort (after a shown message) ends them quietly, any other error is
// shown, and the enabling is refreshed afterwards. Anchors in the menus:
//   File: ... actFileProperties, sepFileImport, [Import goes here], mnuFileExport, sepFileExit
//   Edit: actEditEdit, sepEditCopy, actEditCopy, [Paste goes here], sepEditResize,
//         actEditResize, sepEditUndo, actEditUndo, [gap commands go here: Before ""]
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "huekeeper/CommandState.h"
#include "imaging/WorkPicture.h"
#include "pages/PageFile.h"

class QFrame;
class QLabel;
class QScrollArea;
class QTextBrowser;
class QToolBar;

namespace hue {

class TEditToolBar;
class TImageView;
class TPainter;
class TPainterWidget;

// One command of the window, as the command groups describe it.
struct TCommand {
  QString Name = {};     // action name, "actFileImport"
  QString Caption = {};  // English menu text with its "&" accelerator, marked QT_TR_NOOP
  QKeySequence Shortcut = {};
  QString Menu = {};  // "File", "Edit", ...; empty: the action is not put into a menu
  QString Before = {};
  bool Checkable = false;
  std::optional<TEnableRule> Rule = {};  // default: EnableRuleFor(Name)
  QString Hint = {};                     // English, marked QT_TR_NOOP
};

class TfrmParent : public QMainWindow {
  Q_OBJECT

 public:
  // The first of `arguments` (the command line without the program) is the start-up page.
  explicit TfrmParent(const QStringList& arguments = {}, QWidget* parent = nullptr);
  ~TfrmParent() override;

  // --- Command registry -------------------------------------------------------------------
  QMenu* Menu(const QString& name) const;
  QAction* Action(const QString& name) const;
  QAction* AddCommand(const TCommand& command, std::function<void()> handler);
  // Runs a handler the way the menu does (guarded, enabling refreshed afterwards).
  void RunCommand(const std::function<void()>& handler);
  TDocState DocState() const;
  // The enabling rules of every command (Part of the idle update; also run after each command).
  void actmUpdate();

  // --- Window state -----------------------------------------------------------------------
  TWBGraphic& Page() { return page_; }
  const TWorkPicture& Picture() const { return picture_; }
  // The picture becomes the working picture and the image view shows it.
  void SetPicture(TWorkPicture picture);
  TSurface32& SourcePicture() { return sourcePicture_; }
  TPainter& Painter();
  TPainterWidget& PainterWidget() { return *painter_; }
  TEditToolBar& ToolBar() { return *tbar_; }
  TImageView& ImageView() { return *imgImage_; }
  QTextBrowser& WelcomeView() { return *redStart_; }

  bool HasDocument() const { return hasDocument_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified);
  bool Editing() const { return editing_; }
  bool WelcomeShown() const { return welcomeShown_; }
  bool HasPicture() const { return !picture_.IsEmpty(); }
  const QString& BaseCaption() const { return baseCaption_; }
  const QString& StartupFile() const { return startupFile_; }
  bool WasEditing = false;

  void SetEditing(bool value);
  void ShowWelcome(bool value);
  void UpdateCaption(const std::string& fileName);
  void LayoutImagePanel();
  void StorePicture();
  void FlattenPicture();
  // Enters the working picture into the window as a new one (New, Open, Import, Paste): the
  // canvas history is cleared so undo never reaches another picture.
  void EnterNewPicture(TWorkPicture picture);

  // --- Document commands (PageCommands.cpp) -------------------------------------------------
  bool NewPage();
  void OpenPage(const std::string& fileName);
  // Empties the window, asking to save a changed page first. Throws EAbort when the user
  // cancels or the save did not happen; the page then stays open.
  void CloseDocument();
  // True when the page was written.
  bool SavePage();
  bool SavePageAs();
  // The checks before saving. Nothing when the save goes on; otherwise the command ends with
  // EAbort, or (after the missing-title question) the nested save's outcome is returned.
  std::optional<bool> CheckBeforeSave(bool asNew);
  void ConfirmCatalogFolder(const std::string& fileName);
  void OfferCatalogEntry();
  void EditProperties();

  // --- Picture commands (EditCommands.cpp) ------------------------------------------------
  void ResizePicture(int width, int height);
  void DrawBorder(int penWidth);
  void ExportPicture(const QString& kindName, const QString& extension);
  // The picture as it is now: while editing the canvas's outline (strokes included).
  TWorkPicture CurrentPicture() const;
  void ZoomIn();
  void ZoomOut();
  void Wash();
  void Undo();
  void CopyToClipboard();
  void Resize();

  // The start-up page, once, after the window is first shown (the window's show event posts it).
  void OpenStartupPage();

 signals:
  // The state that the enabling looks at has changed.
  void stateChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanels();
  void BuildMenus();
  void BuildToolBar();
  void BuildHelpCommands();
  void BuildEditCommands();
  void BuildFileCommands();
  void InstallCommandGroups();
  void HideEmptyMenus();
  void LoadWelcome();
  void ShowPictureInView();
  void ApplyEditingLook();
  void ScheduleUpdate();
  void ToolChanged();
  void HelpHelp();
  void OpenUrlKey(const char* key);
  bool FilterKey(QKeyEvent* event);

  TWBGraphic page_;
  TWorkPicture picture_;
  TSurface32 sourcePicture_;
  bool editing_ = false;
  bool welcomeShown_ = false;
  bool hasDocument_ = false;
  bool modified_ = false;
  bool startupPosted_ = false;
  bool pictureStored_ = false;  // the page holds the working picture as it is now
  QString baseCaption_;
  QString startupFile_;
  QString catalogFolder_, exportFolder_;  // as they were when the window was created

  std::map<QString, QMenu*> menus_;
  std::map<QString, std::pair<QAction*, TEnableRule>> actions_;

  QWidget* pnlAll_ = nullptr;
  QFrame* pnlImage_ = nullptr;
  QLabel* lblNoPicture_ = nullptr;
  QScrollArea* sbImage_ = nullptr;
  QWidget* imageHost_ = nullptr;
  TImageView* imgImage_ = nullptr;
  TPainterWidget* painter_ = nullptr;
  QFrame* pnlStart_ = nullptr;
  QTextBrowser* redStart_ = nullptr;
  TEditToolBar* tbar_ = nullptr;
  QLabel* sbInfo_ = nullptr;
};

}  // namespace hue
