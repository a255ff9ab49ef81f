#pragma once

#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

// The rename dialog: one edit field for a preset name of at most 9 characters and an OK
// button, which is also the only way out.
class TFRenameForm : public QDialog
{
  Q_OBJECT

public:
  // Messages go through `prompter`; without one they are message boxes.
  explicit TFRenameForm(QWidget *parent = nullptr, Prompter *prompter = nullptr);

  QLineEdit *edt1;
  QPushButton *btn1;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void btn1Click();
  void edt1KeyPress();
  // Why the name cannot be used (blank, not plain ASCII); empty when it can.
  QString refusal() const;
  // Tells `text` in a box that does not wait.
  void warn(const QString &text);

  Prompter *prompter;
};
