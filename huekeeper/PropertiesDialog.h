// TfrmProperties, "Properties": the title, author and description of a page, and the size of a
// new page. The size boxes are editable only for a page without a picture (starting at 700 x 500);
// otherwise they show the picture's size, read-only.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSize>
#include <QSpinBox>

#include "controls/BitButton.h"
#include "pages/PageFile.h"

namespace hue {

class TfrmProperties : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmProperties(QWidget* parent = nullptr);

  // Fills the boxes from the page; pictureSize is the picture the window shows (empty: none).
  void Load(const TWBGraphic& page, QSize pictureSize);
  // Writes the boxes into the page (the page marks itself changed for values that differ).
  void Store(TWBGraphic& page) const;
  bool SizeEditable() const { return !edtWidth->isReadOnly(); }

  QLineEdit* edtTitle;   // at most 40 characters
  QLineEdit* edtAuthor;  // at most 80 characters
  QPlainTextEdit* memDescription;
  QSpinBox* edtWidth;  // 100..1800, step 10, for a new page
  QSpinBox* edtHeight;
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;
};

// The description's lines as stored: each followed by CR LF.
std::string DescriptionFromLines(const QString& text);
// A stored description as the box's lines (without a last empty line for the final CR LF).
QString DescriptionToLines(const std::string& description);

// Runs the dialog on the page; true when closed with OK.
bool EditPageProperties(TWBGraphic& page, QSize pictureSize = {});

}  // namespace hue
