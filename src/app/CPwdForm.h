#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog that asks for the service password.
class TPwdForm : public QDialog
{
  Q_OBJECT
public:
  static constexpr int kMaxLength = 16;

  explicit TPwdForm(QWidget *parent = nullptr);

  // Opens a fresh dialog, window-modal over `parent`, and returns at once; `answer` gets the
  // entered text when it is closed with OK, nullopt otherwise. The dialog deletes itself once
  // closed.
  static TPwdForm *ask(QWidget *parent, std::function<void(std::optional<QString>)> answer);

  QLabel *lbl1;
  QLineEdit *password;
  QPushButton *btn1;

protected:
  void showEvent(QShowEvent *event) override;
};
