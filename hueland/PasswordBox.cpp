// The password question of the coloring window: the desktop's text-input box with the typed
// characters hidden.
#include <QInputDialog>
#include <QLineEdit>

#include "InfoBox.h"
#include "PageKeeper.h"

namespace hue {

std::string ShowPasswordBox(const std::string& caption, const std::string& prompt) {
  QInputDialog box(DialogOwner);
  box.setInputMode(QInputDialog::TextInput);
  box.setTextEchoMode(QLineEdit::Password);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString());
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

}  // namespace hue
