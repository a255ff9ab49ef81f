#pragma once

#include <QDialog>

class QLabel;

// A notice without buttons that does not wait: an information icon and a line of text, above
// all other windows. The user closes it with its close box or Escape; it frees itself then.
class NoticeBox : public QDialog
{
  Q_OBJECT
public:
  NoticeBox(const QString &title, const QString &text, QWidget *parent = nullptr);

  QString text() const;

private:
  QLabel *m_text;
};
