#include "app/CPwdForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TPwdForm::TPwdForm(QWidget *parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("PwdForm"));
  setWindowTitle(tr("Please enter Password"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(259, 63);
  setFont(QFont(QStringLiteral("Tahoma"), 8));

  lbl1 = new QLabel(tr("PassWord"), this);
  lbl1->setObjectName(QStringLiteral("lbl1"));
  QFont bold = lbl1->font();
  bold.setBold(true);
  lbl1->setFont(bold);
  lbl1->setGeometry(8, 20, 64, 16);

  password = new QLineEdit(this);
  password->setObjectName(QStringLiteral("password"));
  password->setMaxLength(kMaxLength);
  password->setEchoMode(QLineEdit::Password);
  // Every character shows as an asterisk whatever the style's own mask character is.
  password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  // A longer word for "PassWord" takes its room from the field, whose width the button keeps.
  const int labelWidth = std::max(64, lbl1->sizeHint().width());
  lbl1->setGeometry(8, 20, labelWidth, 16);
  password->setGeometry(12 + labelWidth, 18, 176 - (12 + labelWidth), 21);

  btn1 = new QPushButton(tr("&OK"), this);
  btn1->setObjectName(QStringLiteral("btn1"));
  btn1->setGeometry(184, 16, 67, 25);
  // The dialog's default button: Enter anywhere in the form presses it.
  btn1->setDefault(true);

  connect(btn1, &QPushButton::clicked, this, &QDialog::accept);
  // Enter in the field acts as a click on OK.
  connect(password, &QLineEdit::returnPressed, btn1, &QPushButton::click);
}

void TPwdForm::showEvent(QShowEvent *event)
{
  QDialog::showEvent(event);
  password->setFocus(Qt::OtherFocusReason);
}

TPwdForm *TPwdForm::ask(QWidget *parent, std::function<void(std::optional<QString>)> answer)
{
  auto *form = new TPwdForm(parent);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowModality(Qt::WindowModal);
  connect(form, &QDialog::finished, form, [form, answer](int result) {
    if (result != QDialog::Accepted) {
      answer(std::nullopt);
      return;
    }
    QString text = form->password->text();
    // The field's copy is not needed any longer.
    form->password->clear();
    answer(text);
  });
  form->open();
  return form;
}
