#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A notice that does not wait: an information icon, a line of text and an OK button, above
// all other windows. The user closes it with OK, its close box or Escape; it frees itself then.
class NoticeBox : public QDialog
{
  Q_OBJECT
public:
  NoticeBox(const QString &title, const QString &text, QWidget *parent = nullptr);

  QString text() const;
  QPushButton *okButton() const { return m_ok; }

private:
  QLabel *m_text;
  QPushButton *m_ok;
};
