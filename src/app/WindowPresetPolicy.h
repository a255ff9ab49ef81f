#pragma once

#include "presets/PresetPolicy.h"

#include <QPointer>
#include <QWidget>

class Prompter;

// The preset manager's answers to a preset run: Yes/No boxes and file dialogs through the
// prompter, the format's suffix appended to every name saved (even one that ends with it), a
// question before a file is replaced, and the rename form for a new name.
class WindowPresetPolicy : public PresetPolicy
{
public:
  // The rename form belongs to `formParent`; without one the name is asked through the
  // prompter's text input.
  explicit WindowPresetPolicy(Prompter &prompter, QWidget *formParent = nullptr)
      : prompter(prompter), formParent(formParent)
  {}

  bool confirm(Question question, const QString &title, const QString &text) override;
  QString fileToRead(const QString &title, const QString &filter) override;
  QString fileToWrite(const QString &title, const QString &filter, const QString &suffix) override;
  std::optional<QString> newName(int slot, const QString &current) override;

private:
  Prompter &prompter;
  QPointer<QWidget> formParent;
};
