#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

// Ctrl+L ("View logs…") in every window of the program: the action is added to each
// top-level window when it is first shown, so windows made later (the preset manager, its
// forms, dialogs) get it as well.
class LogsShortcut : public QObject
{
  Q_OBJECT
public:
  // Watches the application's windows for as long as this object lives.
  explicit LogsShortcut(QAction *viewLogs, QObject *parent = nullptr);
  ~LogsShortcut() override;

  // Adds the action to `window` (once).
  void install(QWidget *window);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QPointer<QAction> m_action;
};
