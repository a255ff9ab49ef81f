#pragma once

#include "i18n/InfoLine.h"

#include <QString>

#include <functional>
#include <optional>

// What a preset run asks its front end: the window answers with window-modal dialogs, the
// command line at once from its flags and the terminal, tests from a script. The run itself
// never decides how to ask, and never waits inside a question: each answer comes through its
// continuation, at once or later, and the run goes on from there.
class PresetPolicy
{
public:
  // The questions a run asks before it changes the processor or writes a file.
  enum class Question {
    Upload,         // a single preset replaces the slot named in its file
    Reset,          // a slot goes back to its factory preset
    Restore,        // all 16 slots are replaced from a file
    SaveDownload,   // a downloaded single preset is to be saved
    SaveBackup,     // a complete backup is to be saved
    SaveIncomplete, // a backup that lacks slots of this run is to be saved all the same
  };

  template <class T> using Answer = std::function<void(T)>;

  virtual ~PresetPolicy() = default;

  // True for Yes. The texts stay untranslated until shown, so a record of them can be English.
  virtual void confirm(Question question, const InfoLine &title, const InfoLine &text,
                       Answer<bool> answer) = 0;
  // The file to read; empty when none was chosen.
  virtual void fileToRead(const QString &title, const QString &filter, Answer<QString> answer) = 0;
  // The path a download is written to, as it will be written (`suffix` is the format's
  // ending, for front ends that add it); empty when none was chosen or replacing was declined.
  virtual void fileToWrite(const QString &title, const QString &filter, const QString &suffix,
                           Answer<QString> answer) = 0;
  // The new name of `slot`; nullopt when none was given.
  virtual void newName(int slot, const QString &current, Answer<std::optional<QString>> answer) = 0;
  // The run ended while its question was open (stopped, port lost, window closed): whatever
  // asks goes away. An answer that still comes is ignored by the run.
  virtual void withdraw() {}
};

// Answers No to every question and chooses nothing: a run without a front end changes
// nothing and writes nothing.
class RefusingPresetPolicy : public PresetPolicy
{
public:
  void confirm(Question, const InfoLine &, const InfoLine &, Answer<bool> answer) override
  {
    answer(false);
  }
  void fileToRead(const QString &, const QString &, Answer<QString> answer) override { answer({}); }
  void fileToWrite(const QString &, const QString &, const QString &,
                   Answer<QString> answer) override
  {
    answer({});
  }
  void newName(int, const QString &, Answer<std::optional<QString>> answer) override
  {
    answer(std::nullopt);
  }
};
