// Text areas: pieces of themed text in a skinned window.
//
// The text comes from the language file by element name; font, highlight font, colour and
// alignment from the theme. An area is link-like when it is Active or has a URL: then it is
// highlighted under the mouse and shows the hand pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ElementHost.h"
#include "HotKey.h"
#include "WindowTheme.h"
#include "imaging/Basics.h"

class QPainter;

namespace hue {

class TTextArea {
 public:
  TTextArea(TGfxHost* form, int id) : Form(form), Id(id) {}

  TGfxHost* Form;  // not owned
  int Id;
  std::string Name;
  std::string Hint;
  TRect Rect;
  TGfxFont Font;
  TGfxFont HiFont;  // used while Highlighted
  TAlignment Alignment = TAlignment::taLeftJustify;
  std::string Text;  // line breaks as CR LF or LF
  std::string URL;
  bool Highlighted = false;
  std::function<void(TTextArea&)> OnClick;
  bool Active = false;
  char32_t HotKey = kNoHotKey;
  int ModalResult = mrNone;

  bool IsLink() const { return Active || !URL.empty(); }
  // Draws Text into Rect over whatever is there (transparent background), broken at word
  // boundaries and at line breaks, aligned, top down, cut to Rect.
  void Draw(QPainter& p) const;
  // Both repaint Rect when the value changed.
  void SetHighlighted(bool b);
  void SetText(const std::string& s);
  void Click();
};

// An owning list of text areas in creation order.
class TTextAreas {
 public:
  TTextArea& Add(TGfxHost* form, int id);
  // The first area whose Rect contains the point (right and bottom edges outside).
  TTextArea* AreaAt(int x, int y) const;
  TTextArea* ByKey(char32_t ch) const;
  int Count() const { return static_cast<int>(items_.size()); }
  TTextArea& Items(int i) const { return *items_.at(i); }

 private:
  std::vector<std::unique_ptr<TTextArea>> items_;
};

}  // namespace hue
