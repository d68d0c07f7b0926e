#include "GalleryStatus.h"

#include <QStringList>

#include "ui/InterfaceText.h"

namespace hue {
namespace {

// Singular and plural are whole texts of their own: languages differ in more than an "s".
QString Counted(int n, const QString& one, const QString& many) {
  return (n == 1 ? one : many).arg(n);
}

QString Summary(const TGalleryResult& r) {
  QString text;
  if (r.Thumbnails > 0 || (r.HtmlFiles == 0 && !r.Failed.empty()))
    text = Counted(r.Thumbnails, UiText("%1 thumbnail written"), UiText("%1 thumbnails written"));
  if (r.HtmlFiles > 0) {
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += Counted(r.HtmlFiles, UiText("%1 HTML file made"), UiText("%1 HTML files made"));
  }
  if (text.isEmpty()) text = UiText("nothing new to write");
  const int failed = static_cast<int>(r.Failed.size());
  if (failed > 0) {
    text += QStringLiteral(", ") + Counted(failed, UiText("%1 picture could not be read"),
                                           UiText("%1 pictures could not be read"));
  }
  return text;
}

}  // namespace

QString FileCountText(int pictures, int selected) {
  if (pictures == 0) return UiText("No GIF pictures in this folder");
  const QString text = pictures == 1 ? UiText("%1 GIF picture, %2 selected")
                                     : UiText("%1 GIF pictures, %2 selected");
  return text.arg(pictures).arg(selected);
}

QString ProgressText(const std::string& name, int done, int total) {
  // One pass over the text: a "%2" in a file name stays as it is.
  return UiText("Working on %1 (%2 of %3)")
      .arg(QString::fromStdString(name), QString::number(done + 1), QString::number(total));
}

QString ResultText(const TGalleryResult& result, size_t listed) {
  const QString done = UiText("Done: %1").arg(Summary(result));
  if (result.Failed.empty()) return done;
  QStringList names;
  for (size_t i = 0; i < result.Failed.size() && i < listed; ++i)
    names << QString::fromStdString(result.Failed[i]);
  if (result.Failed.size() > listed) names << QStringLiteral("...");
  // What was done, then the skipped pictures: "%1: %2" in one pass, whatever the names hold.
  return UiText("%1: %2").arg(done, names.join(QStringLiteral(", ")));
}

}  // namespace hue
