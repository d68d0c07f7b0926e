// The windows of one theme variant, each adding its pictures and its theme.ini sections.
#pragma once

#include <QImage>

#include "IniWriter.h"
#include "Output.h"
#include "Variant.h"

namespace hue::content {

// The coloring window. Returns a picture of it as a child would see it (buttons resting, the
// fill tool chosen, blobs coloured) without the page, for the theme preview.
QImage WritePaintWindow(const TOutput& out, const TVariant& v, TIniWriter& ini);
void WriteSplashWindow(const TOutput& out, const TVariant& v, TIniWriter& ini);
void WriteInfoDialog(const TOutput& out, const TVariant& v, TIniWriter& ini);
void WriteCloseDialog(const TOutput& out, const TVariant& v, TIniWriter& ini);
void WritePasswordDialog(const TOutput& out, const TVariant& v, TIniWriter& ini);
void WriteHelpDialog(const TOutput& out, const TVariant& v, TIniWriter& ini);

// Cursor pictures and pointer files into folder; the cursor sections go to every variant's ini.
void WriteCursors(const TOutput& out, const std::string& folder);
void WriteCursorSections(TIniWriter& ini);
// The nine sound effects into folder.
void WriteSounds(const TOutput& out, const std::string& folder);

// The colours the preview shows in the palette: the first shipped palette.
std::vector<QColor> PreviewPaletteColors();

}  // namespace hue::content
