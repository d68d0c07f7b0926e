// Small pictures written as text for the imaging tests: one string per row, one character per
// pixel. '#' is black 000000, '.' white FFFFFF; other letters stand for the colours of a table.
#pragma once

#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include "imaging/Surface.h"

namespace hue::testgrid {

using Rows = std::vector<std::string>;

// Turns pictures written as rows of characters into 32-bit and 1-bit surfaces and back, and
// compares them inside gtest assertions so that a failure names the first differing pixel. Make32
// and CharOf both use the one static table returned here, so a character written by ToRows maps
// back to the same colour in Make32. The 1-bit functions ignore the table: '#' is black and every
// other character white. Both builders take their width from the first row and index every row
// with it, so the list must hold at least one row and each row must have at least that many
// characters.
inline const std::map<char, TColor>& Colors() {
  static const std::map<char, TColor> table{{'#', 0x000000}, {'.', 0xFFFFFF}, {'r', 0x0000FF},
                                            {'g', 0x00FF00}, {'b', 0xFF0000}, {'y', 0x00FFFF},
                                            {'o', 0x0080FF}};
  return table;
}

inline TSurface32 Make32(const Rows& rows) {
  TSurface32 s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, Colors().at(rows[y][x]));
  return s;
}

inline TSurface1 Make1(const Rows& rows) {
  TSurface1 s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetWhite(x, y, rows[y][x] != '#');
  return s;
}

inline char CharOf(TColor c) {
  // Reverse lookup by linear search of the table; map iteration runs in character order, so the
  // first character with that colour wins.
  for (const auto& [ch, col] : Colors())
    if (col == c) return ch;
  // '?' marks a colour the table lacks and shows up as such in a SameGrid failure message.
  return '?';
}

inline Rows ToRows(const TSurface32& s) {
  // Rows are filled with spaces first, so each already has its final width before pixels are
  // written into it by index.
  Rows rows(s.Height(), std::string(s.Width(), ' '));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      rows[y][x] = CharOf(s.Pixel(x, y));
  return rows;
}

inline Rows ToRows(const TSurface1& s) {
  Rows rows(s.Height(), std::string(s.Width(), ' '));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      rows[y][x] = s.IsWhite(x, y) ? '.' : '#';
  return rows;
}

// Compares two grids and names the first differing pixel.
inline ::testing::AssertionResult SameGrid(const Rows& actual, const Rows& expected) {
  // Heights are checked first so that the loop below can read expected[y] for every y of actual.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << "height " << actual.size() << " != " << expected.size();
  for (size_t y = 0; y < actual.size(); ++y) {
    // Widths are compared row by row before any character, so expected[y][x] is never read past
    // the end of its row.
    if (actual[y].size() != expected[y].size())
      return ::testing::AssertionFailure() << "row " << y << " width differs";
    for (size_t x = 0; x < actual[y].size(); ++x)
      if (actual[y][x] != expected[y][x]) {
        // On the first difference the whole actual picture is appended, one indented row per line,
        // so the log shows what was drawn.
        std::string all;
        for (const auto& r : actual)
          all += "\n  " + r;
        return ::testing::AssertionFailure()
               << "first difference at x=" << x << " y=" << y << ": '" << actual[y][x]
               << "' instead of '" << expected[y][x] << "'; got:" << all;
      }
  }
  return ::testing::AssertionSuccess();
}

// Compares two full-colour pictures and names the first differing pixel with both values.
inline ::testing::AssertionResult SameSurface(const TSurface32& actual,
                                              const TSurface32& expected) {
  // Sizes must match before the pixel loop, because it reads expected.Row(y)[x] within actual's
  // bounds.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << "x" << actual.Height() << " instead of "
           << expected.Width() << "x" << expected.Height();
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.Row(y)[x] != expected.Row(y)[x])
        return ::testing::AssertionFailure()
               << "first difference at x=" << x << " y=" << y << ": " << std::hex << std::setw(6)
               << std::setfill('0') << actual.Row(y)[x] << " instead of " << std::setw(6)
               << expected.Row(y)[x];
  return ::testing::AssertionSuccess();
}

}  // namespace hue::testgrid
