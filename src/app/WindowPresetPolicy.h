#pragma once

#include "presets/PresetPolicy.h"

#include <QPointer>
#include <QWidget>

class Prompter;
class TFRenameForm;

// The preset manager's answers to a preset run: Yes/No boxes and file dialogs through the
// prompter's window-modal questions, the format's suffix appended to every name saved (even one
// that ends with it), a question before a file is replaced, and the rename form for a new name.
// Nothing here waits for the user: each answer goes to the run when the dialog is answered, and
// a withdrawn question closes its dialog.
class WindowPresetPolicy : public PresetPolicy
{
public:
  // The rename form belongs to `formParent`; without one the name is asked through the
  // prompter's text input.
  explicit WindowPresetPolicy(Prompter &prompter, QWidget *formParent = nullptr)
      : prompter(prompter), formParent(formParent)
  {}
  ~WindowPresetPolicy() override;

  void confirm(Question question, const InfoLine &title, const InfoLine &text,
               Answer<bool> answer) override;
  void fileToRead(const QString &title, const QString &filter, Answer<QString> answer) override;
  void fileToWrite(const QString &title, const QString &filter, const QString &suffix,
                   Answer<QString> answer) override;
  void newName(int slot, const QString &current, Answer<std::optional<QString>> answer) override;
  void withdraw() override;

private:
  Prompter &prompter;
  QPointer<QWidget> formParent;
  QPointer<TFRenameForm> renameForm; // while the rename form is open
  quint64 asking = 0;                // the prompter's question open for the run; 0: none
};
