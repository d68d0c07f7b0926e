// HUE_TEST_MAIN(Class): the main of a widget test program.
//
// Runs the tests under the programs' own application class and fails the program when its
// last-resort handler ever had to catch an exception: every entry point of ours must catch its
// own (GuardEntry), so a count above 0 names an unguarded one.
#pragma once

#include <QtTest>
#include <cstdio>

#include "ui/SafeApplication.h"

#define HUE_TEST_MAIN(TestClass)                                                        \
  int main(int argc, char** argv) {                                                     \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestClass>();                   \
    hue::TSafeApplication app(argc, argv);                                              \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                            \
    TestClass test;                                                                     \
    QTEST_SET_MAIN_SOURCE_PATH                                                          \
    const int failed = QTest::qExec(&test, argc, argv);                                 \
    if (hue::TSafeApplication::LastResortReports() != 0) {                              \
      std::fprintf(stderr,                                                              \
                   "FAIL: the application's last-resort handler caught %d exception(s)" \
                   " that no entry point guarded\n",                                    \
                   hue::TSafeApplication::LastResortReports());                         \
      return failed + 1;                                                                \
    }                                                                                   \
    return failed;                                                                      \
  }
