/*
 * The parent tools' main window: a grey area holding a framed image panel, which shows either a
 * read-only image view or a painter for editing, with a welcome guide laid over it. Each command
 * is a QAction registered in actions_ with an enabling rule. Every command runs through
 * RunCommand, which guards the handler and then re-enables the actions against a snapshot from
 * DocState. Resizing the central area re-centres the image panel, while an application-wide filter
 * turns "+" and "-" typed anywhere in the window into zoom. After the first show, a queued call
 * opens the page named on the command line, once.
 */
#include "huekeeper/ParentWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "huekeeper/CommandGroups.h"
#include "huekeeper/EditToolBar.h"
#include "huekeeper/ImageView.h"
#include "pages/Folders.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "pages/VersionInfo.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

// The main area turns light green while editing (ApplyEditingLook) and is grey otherwise; the
// image panel has its own blue-grey.
const QColor kWindowColor(209, 214, 216);
const QColor kMainGrey(221, 221, 221);
const QColor kMainEditing(153, 255, 153);
const QColor kImagePanel(96, 133, 159);
constexpr int kWelcomeMargin = 12;

void SetBackground(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  // Without auto-fill, the Window colour set in the palette would not be painted behind the
  // widget.
  w->setAutoFillBackground(true);
}

}  // namespace

TfrmParent::TfrmParent(const QStringList& arguments, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmParent"));
  SetTranslateHook(IniSetTranslateHook());
  SetBackground(this, kWindowColor);
  // The order matters: the tool bar's ToolChanged sets up the painter made by BuildPanels,
  // LoadWelcome fills redStart_, and ShowWelcome checks the menu's actHelpStart.
  BuildPanels();
  BuildMenus();
  BuildToolBar();
  LoadWelcome();
  ShowWelcome(true);
  sbInfo_ = new QLabel(UiText("Version %1").arg(QString::fromStdString(GetVersionText())));
  sbInfo_->setObjectName(QStringLiteral("sbInfo"));
  statusBar()->addWidget(sbInfo_);
  // The file dialogs start where the folders were when the window was made.
  catalogFolder_ = QString::fromStdString(WBIni().CatalogPath());
  exportFolder_ = QString::fromStdString(WBIni().ExportPath());
  setWindowTitle(UiText("Coloring Book: Parent tools"));
  // The translated title is kept so UpdateCaption can append a file name to it and restore it.
  baseCaption_ = windowTitle();
  if (!arguments.isEmpty()) startupFile_ = arguments.first();
  InstallCommandGroups();
  // Runs after the command groups are added, so a menu left with nothing or only separators is
  // hidden.
  HideEmptyMenus();
  // Filtering at the application level shows key presses aimed at any child. The destructor
  // removes the filter, so it never reaches a destroyed window.
  qApp->installEventFilter(this);
  actmUpdate();
}

TfrmParent::~TfrmParent() {
  qApp->removeEventFilter(this);
}

void TfrmParent::BuildPanels() {
  pnlAll_ = new QWidget(this);
  pnlAll_->setObjectName(QStringLiteral("pnlAll"));
  SetBackground(pnlAll_, kMainGrey);
  setCentralWidget(pnlAll_);
  // Resizes of the central area arrive in eventFilter, which lays out the image panel again.
  pnlAll_->installEventFilter(this);

  pnlImage_ = new QFrame(pnlAll_);
  pnlImage_->setObjectName(QStringLiteral("pnlImage"));
  pnlImage_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlImage_->setLineWidth(2);
  SetBackground(pnlImage_, kImagePanel);
  lblNoPicture_ = new QLabel(UiText("No Picture Loaded"), pnlImage_);
  lblNoPicture_->setAlignment(Qt::AlignCenter);
  lblNoPicture_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  sbImage_ = new QScrollArea(pnlImage_);
  sbImage_->setObjectName(QStringLiteral("sbImage"));
  sbImage_->setFrameShape(QFrame::NoFrame);
  sbImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetBackground(sbImage_->viewport(), kImagePanel);
  // The image view and the painter share this host, and ApplyEditingLook shows one of them at a
  // time.
  imageHost_ = new QWidget;
  SetBackground(imageHost_, kImagePanel);
  imgImage_ = new TImageView(imageHost_);
  imgImage_->setObjectName(QStringLiteral("imgImage"));
  painter_ = new TPainterWidget(imageHost_);
  painter_->setObjectName(QStringLiteral("painter"));
  painter_->setCursor(Qt::CrossCursor);
  painter_->hide();
  sbImage_->setWidget(imageHost_);
  auto* layout = new QVBoxLayout(pnlImage_);
  layout->setContentsMargins(1, 1, 1, 1);  // with the 2-pixel frame: 3 pixels a side
  layout->addWidget(lblNoPicture_);
  layout->addWidget(sbImage_);

  TPainter& canvas = painter_->Painter();
  canvas.MaxHistory = 10;
  canvas.SetBrushSize(3);
  canvas.SetPaintMode(pmMarker);
  canvas.SetMixMode(mmOver);
  canvas.SetScale(1);
  canvas.SetAutoSize(true);
  // A stroke or fill marks the page modified and refreshes the enabling, since it also added undo
  // history.
  canvas.OnClickAt = [this](TPainter&, const TPoint&) {
    SetModified(true);
    ScheduleUpdate();  // the stroke or fill also made undo history
  };
  // Refreshing on release lets Undo's enabling follow a finished stroke.
  connect(painter_, &TPainterWidget::mouseReleased, this, [this] { ScheduleUpdate(); });

  pnlStart_ = new QFrame(pnlAll_);
  pnlStart_->setObjectName(QStringLiteral("pnlStart"));
  pnlStart_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  redStart_ = new QTextBrowser(pnlStart_);
  redStart_->setObjectName(QStringLiteral("redStart"));
  redStart_->setOpenExternalLinks(false);
  // The browser follows no link itself; clicks arrive at anchorClicked and go to OpenDocument
  // inside Guarded.
  redStart_->setOpenLinks(false);
  redStart_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redStart_->document()->setDocumentMargin(16);
  connect(redStart_, &QTextBrowser::anchorClicked, this,
          Guarded([](const QUrl& url) { OpenDocument(url.toString().toStdString()); }));
  auto* startLayout = new QVBoxLayout(pnlStart_);
  startLayout->setContentsMargins(0, 0, 0, 0);
  startLayout->addWidget(redStart_);
}

void TfrmParent::BuildToolBar() {
  tbar_ = new TEditToolBar(this);
  addToolBar(Qt::TopToolBarArea, tbar_);
  tbar_->hide();
  // The tool bar starts hidden, and its toggle action and the window's context menu are removed,
  // so the tool bar cannot be shown by hand.
  tbar_->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(tbar_, &TEditToolBar::toolChanged, this,
          [this] { RunCommand([this] { ToolChanged(); }); });
  connect(tbar_, &TEditToolBar::washClicked, this, [this] { RunCommand([this] { Wash(); }); });
  connect(tbar_, &TEditToolBar::borderClicked, this,
          [this] { RunCommand([this] { DrawBorder(2); }); });
  connect(tbar_->tbZoomIn, &QAbstractButton::clicked, this,
          [this] { RunCommand([this] { ZoomIn(); }); });
  connect(tbar_->tbZoomOut, &QAbstractButton::clicked, this,
          [this] { RunCommand([this] { ZoomOut(); }); });
  // Applies the tool bar's starting tool to the painter.
  ToolChanged();
}

void TfrmParent::ToolChanged() {
  TPainter& canvas = Painter();
  // The marker and the eraser each take their own size field, while fill takes the chosen colour
  // and keeps the last brush size.
  switch (tbar_->Tool()) {
    case TEditTool::Marker:
      canvas.SetPaintMode(pmMarker);
      canvas.SetBrushSize(tbar_->edtMarkerSize->value());
      break;
    case TEditTool::Eraser:
      canvas.SetPaintMode(pmEraser);
      canvas.SetBrushSize(tbar_->edtEraserSize->value());
      break;
    case TEditTool::Fill:
      canvas.SetPaintMode(pmFill);
      canvas.SetPaintColor(tbar_->cboColor->Color());
      break;
  }
}

void TfrmParent::LoadWelcome() {
  std::string name = "parent_en.html";
  // The guide is shipped data: beside the program in a build, under share/hueland installed.
  const std::string folder = IniSetExists() ? IniSet().ShippedFolder() : ProgramFolder;
  if (IniSetExists()) {
    const std::string doc = IniSet().LangIni.ReadString("Doc", "Parent", "parent_en.rtf");
    // Without settings, the guide is parent_en.html from the program folder. A language file
    // without a Doc/Parent entry gives parent_en.rtf, and an empty entry keeps parent_en.html.
    if (!doc.empty()) name = doc;
  }
  QFile file(QString::fromStdString(folder + name));
  if (!file.open(QIODevice::ReadOnly)) return;  // the view stays empty
  // At most 4 MiB of the guide is read.
  const QByteArray text = file.read(4 * 1024 * 1024);
  // The base URL makes relative links and images in the guide resolve against the guide's folder.
  redStart_->document()->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
  // Only .html and .htm are rendered as HTML; any other name, .rtf included, is shown as plain
  // text.
  if (name.ends_with(".html") || name.ends_with(".htm"))
    redStart_->setHtml(QString::fromUtf8(text));
  else
    redStart_->setPlainText(QString::fromUtf8(text));
}

TPainter& TfrmParent::Painter() {
  return painter_->Painter();
}

// --- Command registry -------------------------------------------------------------------

QMenu* TfrmParent::Menu(const QString& name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

QAction* TfrmParent::Action(const QString& name) const {
  const auto it = actions_.find(name);
  // Registered commands are found first. Otherwise, the menus are searched by object name, which
  // also finds named separators and commands dropped from actions_.
  if (it != actions_.end()) return it->second.first;
  for (const auto& [menuName, menu] : menus_)
    for (QAction* a : menu->actions())
      if (a->objectName() == name) return a;
  return nullptr;
}

QAction* TfrmParent::AddCommand(const TCommand& c, std::function<void()> handler) {
  auto* action = new QAction(UiText(c.Caption), this);
  action->setObjectName(c.Name);
  if (!c.Shortcut.isEmpty()) action->setShortcut(c.Shortcut);
  action->setCheckable(c.Checkable);
  if (!c.Hint.isEmpty()) action->setToolTip(UiText(c.Hint));
  addAction(action);  // shortcuts work while the menu is hidden
  if (QMenu* menu = Menu(c.Menu)) {
    // Before is resolved through Action, so it may name a separator; an unknown or empty name
    // gives nullptr, and the action is appended at the end.
    QAction* before = c.Before.isEmpty() ? nullptr : Action(c.Before);
    menu->insertAction(before, action);
  }
  // An explicit rule wins; otherwise the rule is looked up by the command's name. Registering a
  // name again replaces its entry.
  const TEnableRule rule = c.Rule ? *c.Rule : EnableRuleFor(c.Name.toStdString());
  actions_[c.Name] = {action, rule};
  if (handler)
    connect(action, &QAction::triggered, this, [this, h = std::move(handler)] { RunCommand(h); });
  return action;
}

void TfrmParent::RunCommand(const std::function<void()>& handler) {
  GuardEntry(handler);
  // The enabling refresh is a separate guarded call after the handler's.
  GuardEntry([this] { actmUpdate(); });
}

TDocState TfrmParent::DocState() const {
  TDocState s;
  s.HasDocument = hasDocument_;
  s.Modified = modified_;
  s.Editing = editing_;
  s.HasPicture = HasPicture();
  s.CanUndo = painter_->Painter().CanUndo();
  return s;
}

void TfrmParent::actmUpdate() {
  const TDocState state = DocState();
  for (const auto& [name, entry] : actions_)
    entry.first->setEnabled(IsEnabled(entry.second, state));
  for (auto* b : {tbar_->tbZoomIn})
    b->setEnabled(IsEnabled(TEnableRule::Editing, state));
}

// The enabling is cheap (a few dozen actions), so it follows every change of the state at once
// instead of waiting for the event loop to become idle.
void TfrmParent::ScheduleUpdate() {
  actmUpdate();
  emit stateChanged();
}

void TfrmParent::HideEmptyMenus() {
  for (const auto& [name, menu] : menus_) {
    bool any = false;
    for (QAction* a : menu->actions())
      any = any || !a->isSeparator();
    menu->menuAction()->setVisible(any);
  }
}

// --- State --------------------------------------------------------------------------------

void TfrmParent::SetModified(bool modified) {
  // Setting the same value again neither refreshes the enabling nor emits stateChanged.
  if (modified_ == modified) return;
  modified_ = modified;
  ScheduleUpdate();
}

void TfrmParent::SetPicture(TWorkPicture picture) {
  picture_ = std::move(picture);
  pictureStored_ = false;
  ShowPictureInView();
  ScheduleUpdate();
}

void TfrmParent::ShowPictureInView() {
  imgImage_->SetPicture(&picture_);
}

void TfrmParent::EnterNewPicture(TWorkPicture picture) {
  // The history is cleared first, so Undo cannot step back into the previous picture.
  Painter().ClearHistory();
  SetPicture(std::move(picture));
}

void TfrmParent::ShowWelcome(bool value) {
  welcomeShown_ = value;
  // The action is looked up each time, so the menu check follows the state once the menus exist
  // and is skipped before then.
  if (QAction* a = Action(QStringLiteral("actHelpStart"))) a->setChecked(value);
  // The geometry is recomputed on every call because the central area may have been resized;
  // raising puts the guide above the image panel.
  pnlStart_->setGeometry(
      pnlAll_->rect().adjusted(kWelcomeMargin, kWelcomeMargin, -kWelcomeMargin, -kWelcomeMargin));
  pnlStart_->setVisible(value);
  if (value) pnlStart_->raise();
}

void TfrmParent::UpdateCaption(const std::string& fileName) {
  if (fileName.empty()) {
    setWindowTitle(baseCaption_);
    return;
  }
  const std::string name = std::filesystem::path(fileName).filename().string();
  setWindowTitle(baseCaption_ + QStringLiteral(" - ") + QString::fromStdString(name));
}

void TfrmParent::LayoutImagePanel() {
  // A picture hides the welcome guide. Without a picture, a shown guide is laid out again at the
  // end to fit the new size.
  if (HasPicture()) ShowWelcome(false);
  sbImage_->setVisible(HasPicture());
  lblNoPicture_->setVisible(!HasPicture());
  const int cw = pnlAll_->width(), ch = pnlAll_->height();
  // With no picture, the panel is 40 pixels smaller each way: an 800 × 600 area gives 760 × 560,
  // placed at (20, 20).
  int w = cw - 40, h = ch - 40;
  if (HasPicture()) {
    const QSize content =
        editing_ ? QSize(Painter().ScaledWidth(), Painter().ScaledHeight()) : imgImage_->size();
    imageHost_->resize(content);
    // The 6 pixels are the 2-pixel frame plus the 1-pixel layout margin on each side: 500 × 400
    // content gives 506 × 406, then limited against the area less 16.
    w = content.width() + 6;
    h = content.height() + 6;
    FitScrollBox(w, h, cw - 16, ch - 16);
  }
  // The panel is centred, and a width or height that comes out negative in a tiny window becomes
  // 0.
  pnlImage_->setGeometry((cw - w) / 2, (ch - h) / 2, std::max(w, 0), std::max(h, 0));
  if (welcomeShown_) ShowWelcome(true);
}

void TfrmParent::ApplyEditingLook() {
  SetBackground(pnlAll_, editing_ ? kMainEditing : kMainGrey);
  painter_->setVisible(editing_);
  imgImage_->setVisible(!editing_);
  LayoutImagePanel();
}

// --- Events -------------------------------------------------------------------------------

bool TfrmParent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlAll_ && event->type() == QEvent::Resize) {
    LayoutImagePanel();
    // Returning false lets the central area handle its resize as usual.
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Seen once, at the widget it is first delivered to: the focus widget, or the window.
    const QWidget* focus = QApplication::focusWidget();
    // An application filter sees a key once for each widget it propagates through. Only the first
    // delivery counts: the focus widget, or the window itself when no widget in it has focus. So
    // one press zooms once.
    const bool first = widget && widget->window() == this &&
                       (widget == focus || (widget == this && (!focus || focus->window() != this)));
    // Keys are ignored while a modal dialog is open; FilterKey's result is not used, so the event
    // still reaches its widget.
    if (first && !QApplication::activeModalWidget()) FilterKey(static_cast<QKeyEvent*>(event));
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TfrmParent::FilterKey(QKeyEvent* event) {
  // Comparing the typed text lets the main-keyboard and keypad "+" and "-" both match.
  if (event->text() == QLatin1String("+")) {
    RunCommand([this] { ZoomIn(); });
    return true;
  }
  if (event->text() == QLatin1String("-")) {
    RunCommand([this] { ZoomOut(); });
    return true;
  }
  return false;
}

void TfrmParent::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The layout runs on every show, since the window has its real size only then.
  LayoutImagePanel();
  if (startupPosted_) return;
  startupPosted_ = true;
  // The startup page is opened once, from the event loop after the window is shown, so its
  // messages appear over a visible window.
  QMetaObject::invokeMethod(
      this, [this] { RunCommand([this] { OpenStartupPage(); }); }, Qt::QueuedConnection);
}

void TfrmParent::OpenStartupPage() {
  if (startupFile_.isEmpty()) return;
  // Emptied first: a missing or damaged file gives its message once, not at every activation.
  std::string name = startupFile_.toStdString();
  startupFile_.clear();
  // A bare file name is taken from the catalog folder: "cat.wbx" becomes CatalogPath() +
  // "cat.wbx".
  if (name.find('/') == std::string::npos && name.find('\\') == std::string::npos)
    name = WBIni().CatalogPath() + name;
  OpenPage(name);
}

void TfrmParent::closeEvent(QCloseEvent* event) {
  bool closed = false;
  // closed is set only after CloseDocument returns, so a close that it cuts short leaves the
  // window open.
  RunCommand([&] {
    CloseDocument();
    closed = true;
  });
  if (closed)
    event->accept();
  else
    event->ignore();
}

}  // namespace hue
