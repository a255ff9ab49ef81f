#include "app/LogsShortcut.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

LogsShortcut::LogsShortcut(QAction *viewLogs, QObject *parent) : QObject(parent), m_action(viewLogs)
{
  m_action->setShortcutContext(Qt::WindowShortcut);
  qApp->installEventFilter(this);
  for (QWidget *window : QApplication::topLevelWidgets())
    install(window);
}

LogsShortcut::~LogsShortcut()
{
  qApp->removeEventFilter(this);
}

void LogsShortcut::install(QWidget *window)
{
  // Menus and tips are windows too, but not ones a user works in.
  if (!m_action || !window || !window->isWindow() || window->windowType() == Qt::Popup ||
      window->windowType() == Qt::ToolTip || window->actions().contains(m_action))
    return;
  // A window with its own action on the key keeps it: two on one key would be ambiguous.
  for (const QAction *own : window->actions())
    if (own->shortcut() == m_action->shortcut())
      return;
  window->addAction(m_action);
}

bool LogsShortcut::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::Show && watched->isWidgetType())
    install(static_cast<QWidget *>(watched));
  return QObject::eventFilter(watched, event);
}
