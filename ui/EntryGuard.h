// GuardEntry: the one way our code is entered from Qt.
//
// Every place where Qt calls into our code (an event handler override, a slot or a lambda given
// to connect(), a timer, a queued call) runs its body inside GuardEntry, so no exception ever
// unwinds through Qt's own frames:
//   void TMyWindow::keyPressEvent(QKeyEvent* e) {
//     GuardEntry([&] { ... });
//   }
//   connect(button, &QPushButton::clicked, this, Guarded([this] { Save(); }));
// The silent abort EAbort (its message was already shown) ends the command quietly; our errors
// (EHueError) and any other exception are shown the way the program shows errors (a warning
// box, or the report hook of TSafeApplication in tests). The window stays usable. The
// application's notify() remains the last resort and counts what it had to catch: a test fails
// when that count is not zero.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace hue {

// Reports the exception being handled (call inside a catch block): nothing for EAbort, its
// message for anything else. Never throws.
void ReportEntryException() noexcept;

// Runs fn; true when it ran to its end, false when it ended with an exception (then reported).
template <class Fn>
bool GuardEntry(Fn&& fn) noexcept {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (...) {
    ReportEntryException();
    return false;
  }
}

namespace entry_detail {

template <class Fn, class Tuple, std::size_t... I>
constexpr bool InvocablePrefix(std::index_sequence<I...>) {
  return std::is_invocable_v<Fn&, std::tuple_element_t<I, Tuple>...>;
}

// Calls fn with the longest prefix of the arguments it takes (a slot may take fewer arguments
// than its signal gives, as with connect()).
template <std::size_t N, class Fn, class Tuple>
void CallPrefix(Fn& fn, Tuple& args) {
  if constexpr (InvocablePrefix<Fn, Tuple>(std::make_index_sequence<N>{})) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      fn(std::get<I>(args)...);
    }
    (std::make_index_sequence<N>{});
  } else {
    static_assert(N > 0, "the guarded callable takes none of the given arguments");
    if constexpr (N > 0) CallPrefix<N - 1>(fn, args);
  }
}

}  // namespace entry_detail

// A callable for connect() and invokeMethod() that runs fn inside GuardEntry.
template <class Fn>
auto Guarded(Fn fn) {
  return [fn = std::move(fn)](auto&&... args) mutable noexcept {
    GuardEntry([&] {
      auto tuple = std::forward_as_tuple(std::forward<decltype(args)>(args)...);
      entry_detail::CallPrefix<sizeof...(args)>(fn, tuple);
    });
  };
}

}  // namespace hue
