#include "app/WindowPresetPolicy.h"

#include "app/Rename_From.h"
#include "presets/FileWriting.h"
#include "session/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <utility>

WindowPresetPolicy::~WindowPresetPolicy()
{
  withdraw();
}

void WindowPresetPolicy::confirm(Question, const QString &title, const QString &text,
                                 Answer<bool> answer)
{
  prompter.askYesNoThen(title, text, std::move(answer));
}

void WindowPresetPolicy::fileToRead(const QString &title, const QString &filter,
                                    Answer<QString> answer)
{
  prompter.openFileNameThen(
      title, filter, [answer](const QString &chosen) { answer(filewriting::trimmedName(chosen)); });
}

void WindowPresetPolicy::fileToWrite(const QString &title, const QString &filter,
                                     const QString &suffix, Answer<QString> answer)
{
  prompter.saveFileNameThen(title, filter, [this, title, suffix, answer](const QString &chosen) {
    const QString name = filewriting::trimmedName(chosen);
    if (name.isEmpty()) {
      answer({});
      return;
    }
    // The suffix is appended every time, so the dialog never saw the name that is written: a
    // file of that name is asked about here.
    const QString path = name + suffix;
    if (!QFileInfo::exists(path)) {
      answer(path);
      return;
    }
    prompter.askYesNoThen(
        title,
        QCoreApplication::translate("WindowPresetPolicy", "The file %1 already exists. Replace it?")
            .arg(QDir::toNativeSeparators(path)),
        [answer, path](bool replace) { answer(replace ? path : QString()); });
  });
}

void WindowPresetPolicy::newName(int, const QString &current, Answer<std::optional<QString>> answer)
{
  if (!formParent) {
    prompter.inputTextThen(TFRenameForm::tr("Rename"), QString(), current, false,
                           std::move(answer));
    return;
  }
  withdraw();
  auto *form = new TFRenameForm(formParent, &prompter);
  form->edt1->setText(current);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowModality(Qt::WindowModal);
  QObject::connect(form, &QDialog::finished, form, [this, form, answer](int result) {
    // A form closed by withdraw() answers nothing.
    if (renameForm != form)
      return;
    renameForm = nullptr;
    if (result == QDialog::Accepted)
      answer(form->edt1->text());
    else
      answer(std::nullopt);
  });
  renameForm = form;
  form->open();
}

void WindowPresetPolicy::withdraw()
{
  if (TFRenameForm *form = std::exchange(renameForm, nullptr)) {
    form->reject();
    form->deleteLater();
  }
  prompter.closeQuestion();
}
