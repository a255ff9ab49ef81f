#pragma once

#include "session/Prompter.h"

class CliOutput;

// The command line's answers to the device work's questions: --yes answers every Yes/No with
// Yes; otherwise a question is asked on the terminal, and answered No when there is none.
// Messages become lines on stderr (and events with --json).
class CliPrompter : public Prompter
{
public:
  CliPrompter(CliOutput &out, bool yes) : m_out(out), m_yes(yes) {}

  // A person can be asked: standard input and standard error are terminals.
  static bool interactive();

  bool askYesNo(const InfoLine &title, const InfoLine &text) override;
  void showMessage(const InfoLine &title, const InfoLine &text, Icon icon) override;
  // Commands take file names as words; a file dialog has no place here.
  QString openFileName(const QString &, const QString &) override { return {}; }
  QString saveFileName(const QString &, const QString &) override { return {}; }
  std::optional<QString> inputText(const QString &title, const QString &label,
                                   const QString &initial, bool secret) override;

private:
  CliOutput &m_out;
  bool m_yes;
};
