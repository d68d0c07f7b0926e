/*
 * Filters mouse press, double-click and release events for the whole application, feeding them to
 * TClickRule and swallowing those it drops. The rule gets the platform's double-click interval and
 * distance.
 */
#include "ClickFilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

namespace hue {

TSingleClickFilter::TSingleClickFilter(QObject* parent)
    : QObject(parent),
      rule_(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
            std::max(4, QGuiApplication::styleHints()->mouseDoubleClickDistance())) {}

void TSingleClickFilter::Install() {
  // One filter for the application's life; it goes with the application.
  static QPointer<TSingleClickFilter> installed;
  // The QPointer becomes null when the filter is deleted with the application, so a later
  // application gets a new filter.
  if (!qApp || installed) return;
  installed = new TSingleClickFilter(qApp);
  qApp->installEventFilter(installed);
}

bool TSingleClickFilter::eventFilter(QObject* watched, QEvent* event) {
  TClickRule::TKind kind;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      kind = TClickRule::TKind::Press;
      break;
    case QEvent::MouseButtonDblClick:
      kind = TClickRule::TKind::DoubleClick;
      break;
    case QEvent::MouseButtonRelease:
      kind = TClickRule::TKind::Release;
      break;
    default:
      return false;
  }
  const auto* me = static_cast<QMouseEvent*>(event);
  // Events made by the program itself (the space bar as mouse button) carry no time.
  if (!watched->isWidgetType() || me->timestamp() == 0) return false;
  const QPoint g = me->globalPosition().toPoint();
  const auto seen = std::make_tuple(static_cast<int>(kind), static_cast<int>(me->button()),
                                    static_cast<std::uint64_t>(me->timestamp()), g.x(), g.y());
  // The same event seen again repeats the earlier decision instead of reaching the rule twice,
  // where it would count as a repeat press zero milliseconds later and be dropped.
  if (seen == lastSeen_) return lastDropped_;
  lastSeen_ = seen;
  lastDropped_ = rule_.Drop({kind, static_cast<int>(me->button()), me->timestamp(), g.x(), g.y()});
  return lastDropped_;
}

}  // namespace hue
