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
  // Tells why the name cannot be used (blank, not plain ASCII); false when it can.
  bool textIsRefused();

  Prompter *prompter;
};
