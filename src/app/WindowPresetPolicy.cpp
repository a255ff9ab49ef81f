/*
 * Turns the questions of a preset run into dialogs that answer through callbacks. Each question
 * keeps the prompter's id in asking, and its callback zeroes that id before passing the answer on,
 * so that an answer which opens the next question can store a new id. The rename form is tracked
 * apart, in renameForm, and withdraw() closes whichever of the two is open.
 */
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
  // The callbacks of an open dialog capture this, so the dialogs have to be closed before the
  // object goes.
  withdraw();
}

void WindowPresetPolicy::confirm(Question, const InfoLine &title, const InfoLine &text,
                                 Answer<bool> answer)
{
  asking = prompter.askYesNoThen(title, text, [this, answer](bool yes) {
    asking = 0;
    answer(yes);
  });
}

void WindowPresetPolicy::fileToRead(const QString &title, const QString &filter,
                                    Answer<QString> answer)
{
  asking = prompter.openFileNameThen(title, filter, [this, answer](const QString &chosen) {
    asking = 0;
    answer(filewriting::trimmedName(chosen));
  });
}

void WindowPresetPolicy::fileToWrite(const QString &title, const QString &filter,
                                     const QString &suffix, Answer<QString> answer)
{
  asking = prompter.saveFileNameThen(
      title, filter, [this, title, suffix, answer](const QString &chosen) {
        asking = 0;
        const QString name = filewriting::trimmedName(chosen);
        // An empty name is passed on as it is; with the suffix appended it would look like a real
        // path.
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
        asking = prompter.askYesNoThen(
            title,
            InfoLine::translate("WindowPresetPolicy", "The file %1 already exists. Replace it?")
                .arg(QDir::toNativeSeparators(path)),
            [this, answer, path](bool replace) {
              asking = 0;
              // No gives an empty string, the same answer as choosing no name; the file dialog
              // does not come back.
              answer(replace ? path : QString());
            });
      });
}

void WindowPresetPolicy::newName(int, const QString &current, Answer<std::optional<QString>> answer)
{
  if (!formParent) {
    asking = prompter.inputTextThen(TFRenameForm::tr("Rename"), QString(), current, false,
                                    [this, answer](const std::optional<QString> &name) {
                                      asking = 0;
                                      answer(name);
                                    });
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
  // renameForm is emptied before reject(), because reject() emits finished at once and the handler
  // in newName() knows a withdrawn form by this pointer no longer matching.
  if (TFRenameForm *form = std::exchange(renameForm, nullptr)) {
    form->reject();
    form->deleteLater();
  }
  if (const Prompter::QuestionId open = std::exchange(asking, 0))
    prompter.closeQuestion(open);
}
