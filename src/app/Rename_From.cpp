#include "app/Rename_From.h"

#include "app/DialogPrompter.h"

#include "presets/PresetName.h"
#include "session/Prompter.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TFRenameForm::TFRenameForm(QWidget *parent, Prompter *prompter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      prompter(prompter)
{
  setWindowTitle(tr("Rename"));
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(298, 110);

  edt1 = new QLineEdit(this);
  edt1->setGeometry(24, 40, 153, 21);
  edt1->setMaxLength(presetname::kMaxLength);
  btn1 = new QPushButton(tr("OK"), this);
  btn1->setGeometry(192, 38, 75, 25);
  // Enter belongs to the edit field, which checks the text and stays open when it is blank.
  btn1->setAutoDefault(false);
  btn1->setDefault(false);

  connect(btn1, &QPushButton::clicked, this, &TFRenameForm::btn1Click);
  connect(edt1, &QLineEdit::returnPressed, this, &TFRenameForm::edt1KeyPress);

  if (const QScreen *s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

void TFRenameForm::showEvent(QShowEvent *e)
{
  QDialog::showEvent(e);
  edt1->setFocus();
}

QString TFRenameForm::refusal() const
{
  // The preset run's own rule: what it would refuse is told here, before anything is sent.
  return presetname::error(presetname::normalized(edt1->text()));
}

void TFRenameForm::warn(const QString &text)
{
  // Over the form while it stays open, over its window once it has closed (it frees itself).
  if (prompter)
    prompter->showMessage(windowTitle(), text, Prompter::Icon::Warning);
  else
    DialogPrompter::openMessage(isVisible() ? this : parentWidget(), windowTitle(), text,
                                Prompter::Icon::Warning);
}

void TFRenameForm::btn1Click()
{
  // The button always ends the dialog; a blank or unusable name ends it without a rename.
  const QString text = refusal();
  if (text.isEmpty()) {
    accept();
    return;
  }
  reject();
  warn(text);
}

void TFRenameForm::edt1KeyPress()
{
  const QString text = refusal();
  if (text.isEmpty())
    accept();
  else
    warn(text);
}
