#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The small modal dialog that asks for the service password.
class TPwdForm : public QDialog
{
  Q_OBJECT
public:
  static constexpr int kMaxLength = 16;

  explicit TPwdForm(QWidget *parent = nullptr);

  // Shows a fresh dialog modally; the entered text when closed with OK, nullopt otherwise.
  static std::optional<QString> ask(QWidget *parent);

  QLabel *lbl1;
  QLineEdit *password;
  QPushButton *btn1;

protected:
  void showEvent(QShowEvent *event) override;
};
