/*
 * Compares a widget's description on each paint or resize and announces it only when the words
 * differ.
 */
#include "controls/common/DescriptionWatch.h"

#include "controls/common/AccessibleNotify.h"

#include <QEvent>
#include <QWidget>

namespace Kelvo {

// The first description is taken here, so the first paint announces nothing unless the words have
// changed since. The widget owns the watch as its parent.
DescriptionWatch::DescriptionWatch(QWidget *widget, std::function<QString()> describe)
    : QObject(widget), m_describe(std::move(describe)), m_last(m_describe())
{
  widget->installEventFilter(this);
}

bool DescriptionWatch::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::Paint || event->type() == QEvent::Resize) {
    const QString now = m_describe();
    if (now != m_last) {
      m_last = now;
      accessiblenotify::descriptionChanged(watched);
    }
  }
  // False lets the widget handle the event as usual.
  return false;
}

} // namespace Kelvo
