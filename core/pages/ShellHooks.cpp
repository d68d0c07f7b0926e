// The platform services of the shared utilities, reached through hooks.
#include <utility>

#include "pages/Folders.h"

namespace hue {
namespace {

// One slot per service; the open and run hooks share a type, so the slots are told apart by tag.
enum class Service { kOpen, kRun, kScrollBars };

template <Service S, class Hook>
Hook& Slot() {
  static Hook hook;
  return hook;
}

}  // namespace

TOpenDocumentHook SetOpenDocumentHook(TOpenDocumentHook hook) {
  return std::exchange(Slot<Service::kOpen, TOpenDocumentHook>(), std::move(hook));
}

TRunProgramHook SetRunProgramHook(TRunProgramHook hook) {
  return std::exchange(Slot<Service::kRun, TRunProgramHook>(), std::move(hook));
}

TScrollBarSizesHook SetScrollBarSizesHook(TScrollBarSizesHook hook) {
  return std::exchange(Slot<Service::kScrollBars, TScrollBarSizesHook>(), std::move(hook));
}

bool OpenDocument(const std::string& target) {
  if (target.empty() || !Slot<Service::kOpen, TOpenDocumentHook>()) return false;
  return Slot<Service::kOpen, TOpenDocumentHook>()(target);
}

bool RunProgram(const std::string& fileName) {
  if (fileName.empty() || !Slot<Service::kRun, TRunProgramHook>()) return false;
  return Slot<Service::kRun, TRunProgramHook>()(fileName);
}

TScrollBarSizes GetScrollBarSizes() {
  return Slot<Service::kScrollBars, TScrollBarSizesHook>()
             ? Slot<Service::kScrollBars, TScrollBarSizesHook>()()
             : TScrollBarSizes{};
}

void ShowStartButton(bool /*show*/) {}

}  // namespace hue
