#pragma once

#include <QString>

#include <optional>

// What a preset run asks its front end: the window answers with dialogs, the command line with
// its flags and the terminal, tests with a script. The run itself never decides how to ask.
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

  virtual ~PresetPolicy() = default;

  // True for Yes.
  virtual bool confirm(Question question, const QString &title, const QString &text) = 0;
  // The file to read; empty when none was chosen.
  virtual QString fileToRead(const QString &title, const QString &filter) = 0;
  // The path a download is written to, as it will be written (`suffix` is the format's
  // ending, for front ends that add it); empty when none was chosen or replacing was declined.
  virtual QString fileToWrite(const QString &title, const QString &filter,
                              const QString &suffix) = 0;
  // The new name of `slot`; nullopt when none was given.
  virtual std::optional<QString> newName(int slot, const QString &current) = 0;
};

// Answers No to every question and chooses nothing: a run without a front end changes
// nothing and writes nothing.
class RefusingPresetPolicy : public PresetPolicy
{
public:
  bool confirm(Question, const QString &, const QString &) override { return false; }
  QString fileToRead(const QString &, const QString &) override { return {}; }
  QString fileToWrite(const QString &, const QString &, const QString &) override { return {}; }
  std::optional<QString> newName(int, const QString &) override { return std::nullopt; }
};
