// Hot spots: the clickable picture buttons of a skinned window.
//
// A hot spot has three pictures (normal, highlighted, pressed) read from the theme, a position,
// and the texts and hot key of its element name. The window owns them in a THotSpots list, in
// creation order; hit tests take the first match in that order.
#pragma once

#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ElementHost.h"
#include "HotKey.h"
#include "imaging/Basics.h"

class QPainter;

namespace hue {

class THotSpot {
 public:
  // States: normal, highlighted (the mouse is over it), pressed (a button went down on it).
  static constexpr int kNormal = 0;
  static constexpr int kHighlighted = 1;
  static constexpr int kPressed = 2;

  THotSpot(TGfxHost* form, int id) : Form(form), Id(id) {}

  TGfxHost* Form;  // the window it belongs to (not owned)
  int Id;          // each window numbers its own elements; several may share an id
  std::string Name;
  std::string Hint;
  std::string URL;
  int State = kNormal;
  std::array<std::filesystem::path, 3> ImageFiles;
  std::array<QImage, 3> Images;  // each may be null (missing file)
  int Left = 0;
  int Top = 0;
  int Width = 0;  // the size of picture 0; 0 by 0 without it
  int Height = 0;
  char32_t HotKey = kNoHotKey;
  int ModalResult = mrNone;  // when set, a click closes a modal window with this result
  std::function<void(THotSpot&)> OnClick;
  bool Active = false;  // shows the pressed picture while in the normal state

  // Reads the three pictures from ImageFiles (a missing file leaves its picture null) and takes
  // Width and Height from picture 0. A file that exists but cannot be read throws EHueError.
  void LoadImages();
  // Index of the picture shown now: State, except that an Active spot at rest shows picture 2.
  int ShownPicture() const { return (Active && State == kNormal) ? kPressed : State; }
  // Draws the shown picture at (Left, Top), cut to the bounds: a BMP opaque, a GIF with its
  // transparent colour left out (the picture's alpha).
  void Draw(QPainter& p) const;
  TRect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  // Changes the state; repaints the bounds when it changed.
  void SetState(int s);
  void SetActive(bool b);
  // An unavailable spot shows a faded picture 0, never lights up or presses and ignores its hot
  // key; its tooltip still shows.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool b);
  void Click();

 private:
  bool enabled_ = true;
  QImage faded_;  // picture 0 as an unavailable spot shows it, made when first needed
};

// The picture sunk into the colour of its top-left corner (alpha kept), its shapes kept at a
// third of their contrast: how an unavailable button looks.
QImage FadedPicture(const QImage& picture);

// An owning list of hot spots in creation order.
class THotSpots {
 public:
  THotSpot& Add(TGfxHost* form, int id);
  // The first hot spot whose bounds contain the point (left and top edges inside, right and
  // bottom outside); a spot without a picture has no area. nullptr when none.
  THotSpot* HotSpotAt(int x, int y) const;
  THotSpot* ById(int id) const;
  // The first hot spot whose hot key matches the typed character (HotKeyMatches).
  THotSpot* ByKey(char32_t ch) const;
  int Count() const { return static_cast<int>(items_.size()); }
  THotSpot& Items(int i) const { return *items_.at(i); }

 private:
  std::vector<std::unique_ptr<THotSpot>> items_;
};

}  // namespace hue
