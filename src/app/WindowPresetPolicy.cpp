#include "app/WindowPresetPolicy.h"

#include "app/Rename_From.h"
#include "presets/FileWriting.h"
#include "session/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

bool WindowPresetPolicy::confirm(Question, const QString &title, const QString &text)
{
  return prompter.askYesNo(title, text);
}

QString WindowPresetPolicy::fileToRead(const QString &title, const QString &filter)
{
  return filewriting::trimmedName(prompter.openFileName(title, filter));
}

QString WindowPresetPolicy::fileToWrite(const QString &title, const QString &filter,
                                        const QString &suffix)
{
  const QString name = filewriting::trimmedName(prompter.saveFileName(title, filter));
  if (name.isEmpty())
    return {};
  // The suffix is appended every time, so the dialog never saw the name that is written: a
  // file of that name is asked about here.
  const QString path = name + suffix;
  if (QFileInfo::exists(path) &&
      !prompter.askYesNo(title, QStringLiteral("The file %1 already exists. Replace it?")
                                    .arg(QDir::toNativeSeparators(path))))
    return {};
  return path;
}

std::optional<QString> WindowPresetPolicy::newName(int, const QString &current)
{
  if (!formParent)
    return prompter.inputText(QStringLiteral("Rename"), QString(), current, false);
  TFRenameForm dlg(formParent, &prompter);
  dlg.edt1->setText(current);
  if (dlg.exec() != QDialog::Accepted)
    return std::nullopt;
  return dlg.edt1->text();
}
