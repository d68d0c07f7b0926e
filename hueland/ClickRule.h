// One click is one click: the rule that turns a child's double-click into a single click.
//
// A press that follows the last accepted press of the same button within the double-click time
// and distance is a repeat: it and its release are dropped, and so is the platform's
// double-click event with the release after it. Plain logic on timestamps and positions, so a
// table of presses can test it.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace hue {

class TClickRule {
 public:
  enum class TKind { Press, DoubleClick, Release };
  struct TEvent {
    TKind Kind = TKind::Press;
    int Button = 1;          // the platform's button bit
    std::uint64_t Time = 0;  // milliseconds
    int X = 0, Y = 0;        // global position in pixels
  };

  // intervalMs: the platform's double-click time; distance: how far (in pixels, on each axis)
  // the pointer may move between the two presses of a double-click.
  TClickRule(int intervalMs, int distance) : interval_(intervalMs), distance_(distance) {}

  // True when the event must be dropped.
  bool Drop(const TEvent& e) {
    switch (e.Kind) {
      case TKind::Press:
        if (IsRepeat(e)) {
          dropRelease_ |= e.Button;
          return true;
        }
        havePress_ = true;
        last_ = e;
        return false;
      case TKind::DoubleClick:
        dropRelease_ |= e.Button;
        return true;
      case TKind::Release:
        if (!(dropRelease_ & e.Button)) return false;
        dropRelease_ &= ~e.Button;
        return true;
    }
    return false;
  }

 private:
  bool IsRepeat(const TEvent& e) const {
    return havePress_ && e.Button == last_.Button && e.Time >= last_.Time &&
           e.Time - last_.Time < static_cast<std::uint64_t>(interval_) &&
           std::abs(e.X - last_.X) <= distance_ && std::abs(e.Y - last_.Y) <= distance_;
  }

  int interval_;
  int distance_;
  bool havePress_ = false;
  TEvent last_;
  int dropRelease_ = 0;  // buttons whose next release is dropped
};

}  // namespace hue
