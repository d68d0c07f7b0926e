// The menu bar of the parent tools' main window: the menus in their order, the window's own
// commands with their shortcuts, the named separators other command groups insert in front of,
// and the help commands.
#include <QApplication>
#include <QMenuBar>
#include <QStyle>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/Messages.h"
#include "huekeeper/ParentWindow.h"
#include "pages/Folders.h"
#include "pages/ThemeConfig.h"
#include "ui/InterfaceText.h"
#include "ui/PlatformQt.h"

namespace hue {
namespace {

// The maker's web site, used when the language file gives no address.
constexpr const char* kDefaultWebSite = "https://hueland.example.org/";

// The object name makes the separator findable by Action, so a command whose Before names it is
// inserted just above it.
void AddSeparator(QMenu* menu, const char* name) {
  QAction* s = menu->addSeparator();
  s->setObjectName(QString::fromLatin1(name));
}

// Before the settings are loaded, the fallback is used; afterwards, the language file's URL
// section decides, and it may hold an empty value.
std::string UrlOf(const char* key, const std::string& fallback) {
  if (!IniSetExists()) return fallback;
  return IniSet().LangIni.ReadString("URL", key, fallback);
}

}  // namespace

void TfrmParent::BuildMenus() {
  // QT_TR_NOOP keeps the English title; UiText translates it for the caption, while the name
  // without "&", for example "File", keys menus_ and gives the object name "mnuFile".
  for (const char* title : {QT_TR_NOOP("&File"), QT_TR_NOOP("&Edit"), QT_TR_NOOP("&Options"),
                            QT_TR_NOOP("&Catalog"), QT_TR_NOOP("&Palettes"), QT_TR_NOOP("&Help")}) {
    QMenu* menu = menuBar()->addMenu(UiText(title));
    QString name = QString::fromLatin1(title).remove('&');
    menu->setObjectName(QStringLiteral("mnu") + name);
    menus_[name] = menu;
    // Each menu refreshes the enabled state of every command just before it opens.
    connect(menu, &QMenu::aboutToShow, this, [this] { actmUpdate(); });
  }
  // The menus must exist first, because AddCommand only places a command in a menu that Menu finds
  // by name.
  BuildFileCommands();
  BuildEditCommands();
  BuildHelpCommands();
}

void TfrmParent::BuildFileCommands() {
  QStyle* s = style();
  // The helper only fills in the menu name and returns the action, so an icon or extra shortcuts
  // can be set on the result.
  const auto file = [this](TCommand c, std::function<void()> h) {
    c.Menu = QStringLiteral("File");
    return AddCommand(c, std::move(h));
  };
  file({"actFileNew", QT_TR_NOOP("&New ..."), QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] {
    NewPage();
  })->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  file({"actFileOpen", QT_TR_NOOP("&Open ..."), QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] {
    // The current page is closed and the panel laid out before the file dialog opens.
    CloseDocument();
    LayoutImagePanel();
    const auto name = Dialogs().OpenFile({UiText("Open Hueland Coloring Page"),
                                          UiText("Hueland coloring pages") + " (*.wbx)|*.wbx",
                                          QStringLiteral(".wbx"), catalogFolder_, QString()});
    // The optional name is empty when the dialog was cancelled, and then nothing is opened.
    if (name) OpenPage(name->toStdString());
  })->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  file({"actFileSave", QT_TR_NOOP("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] {
    SavePage();
  })->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  file({"actFileSaveAs", QT_TR_NOOP("Save &As ...")}, [this] { SavePageAs(); });
  QAction* closeAction =
      file({"actFileClose", QT_TR_NOOP("&Close"), QKeySequence(Qt::CTRL | Qt::Key_F4)},
           [this] { CloseDocument(); });
  // Ctrl+W is the Linux desktop's spelling of Ctrl+F4.
  closeAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
  AddSeparator(Menu("File"), "sepFileProperties");
  QAction* props = file(
      {"actFileProperties", QT_TR_NOOP("&Properties ..."), QKeySequence(Qt::CTRL | Qt::Key_Return)},
      [this] { EditProperties(); });
  // This replaces the single shortcut with both the main Return key and the keypad Enter.
  props->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  AddSeparator(Menu("File"), "sepFileImport");
  QMenu* exportMenu = Menu("File")->addMenu(UiText("&Export to ..."));
  exportMenu->menuAction()->setObjectName(QStringLiteral("mnuFileExport"));
  // Both export commands are registered without a menu name, so AddCommand places them nowhere,
  // and they are added to the submenu by hand while their enabling still comes from actions_.
  QAction* bmp = AddCommand({"actFileExportBmp", QT_TR_NOOP("&Bitmap (*.bmp)")},
                            [this] { ExportPicture(UiText("Bitmap"), QStringLiteral(".bmp")); });
  QAction* gif = AddCommand({"actFileExportGif", QT_TR_NOOP("&GIF image (*.gif)")},
                            [this] { ExportPicture(UiText("GIF image"), QStringLiteral(".gif")); });
  exportMenu->addAction(bmp);
  exportMenu->addAction(gif);
  AddSeparator(Menu("File"), "sepFileExit");
  // Closing the window goes through closeEvent, which closes the document first.
  file({"actFileExit", QT_TR_NOOP("E&xit")}, [this] { this->close(); });
}

void TfrmParent::BuildEditCommands() {
  const auto edit = [this](TCommand c, std::function<void()> h) {
    c.Menu = QStringLiteral("Edit");
    return AddCommand(c, std::move(h));
  };
  // The action is checkable and has no handler, so AddCommand connects nothing. The triggered
  // signal is connected below to pass the new checked state, still through RunCommand.
  QAction* editing =
      edit({"actEditEdit", QT_TR_NOOP("&Edit picture"), QKeySequence(Qt::Key_F2), {}, {}, true},
           nullptr);
  connect(editing, &QAction::triggered, this,
          [this](bool checked) { RunCommand([this, checked] { SetEditing(checked); }); });
  AddSeparator(Menu("Edit"), "sepEditCopy");
  edit({"actEditCopy", QT_TR_NOOP("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
       [this] { CopyToClipboard(); });
  AddSeparator(Menu("Edit"), "sepEditResize");
  edit({"actEditResize", QT_TR_NOOP("&Resize")}, [this] { Resize(); });
  AddSeparator(Menu("Edit"), "sepEditUndo");
  edit({"actEditUndo", QT_TR_NOOP("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
    Undo();
  })->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  // Zoom works from the tool bar and the keys "+" and "-" (seen by the window before the
  // focused control, which still gets them).
  AddCommand({"actEditZoomIn", QT_TR_NOOP("Zoom &in")}, [this] { ZoomIn(); });
  AddCommand({"actEditZoomOut", QT_TR_NOOP("Zoom &out")}, [this] { ZoomOut(); });
}

void TfrmParent::BuildHelpCommands() {
  const auto help = [this](TCommand c, std::function<void()> h) {
    c.Menu = QStringLiteral("Help");
    return AddCommand(c, std::move(h));
  };
  help({"actHelpHelp", QT_TR_NOOP("Coloring book &Help"), QKeySequence(Qt::Key_F1)}, [this] {
    HelpHelp();
  })->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  AddSeparator(Menu("Help"), "sepHelpWeb");
  help({"actHelpWebsite", QT_TR_NOOP("Visit &Website")}, [this] { OpenUrlKey("VisitWeb"); });
  help({"actHelpDownloadPics", QT_TR_NOOP("Download &Pictures")}, [this] { OpenUrlKey("DLPics"); });
  AddSeparator(Menu("Help"), "sepHelpStart");
  QAction* start = help({"actHelpStart", QT_TR_NOOP("Display Welcome &Message"), {}, {}, {}, true},
                        [this] { ShowWelcome(!WelcomeShown()); });
  // Checked to match the welcome text that the window shows at start; each trigger flips
  // WelcomeShown.
  start->setChecked(true);
  // An empty address turns its command off for good (there is nothing to open).
  for (const auto& [name, key] :
       {std::pair{"actHelpWebsite", "VisitWeb"}, {"actHelpDownloadPics", "DLPics"}})
    if (UrlOf(key, kDefaultWebSite).empty()) {
      Action(name)->setEnabled(false);
      actions_.erase(name);
    }
}

void TfrmParent::OpenUrlKey(const char* key) {
  const std::string url = UrlOf(key, kDefaultWebSite);
  if (url.empty()) return;
  if (!OpenDocument(url)) Dialogs().Warn(MsgFmtText("errOpenUrl", {url}));
}

// With a help address the parent is asked before the browser opens; without one the parents'
// guide is shown in the window.
void TfrmParent::HelpHelp() {
  // With no help address, for example before the settings are loaded, F1 shows the parents' guide
  // instead.
  const std::string url = UrlOf("Help", "");
  if (url.empty()) {
    ShowWelcome(true);
    return;
  }
  // The question comes from the message file when settings exist, and from the built-in interface
  // text otherwise.
  const QString text = IniSetExists() ? MsgFmtText("msgGotoWebHelp", {url})
                                      : UiText("Open %1?").arg(QString::fromStdString(url));
  if (Dialogs().Ask(text, TAskButtons::YesNo) != TAnswer::Yes) return;
  if (!OpenDocument(url)) Dialogs().Warn(MsgFmtText("errOpenUrl", {url}));
}

}  // namespace hue
