#pragma once

#include "session/Prompter.h"

#include <QStringList>
#include <deque>

// Answers prompts from queues filled by the test and records every question asked.
class ScriptedPrompter : public Prompter
{
public:
  std::deque<bool> yesNo;                    // default when empty: Yes
  std::deque<QString> openFiles, saveFiles;  // default when empty: cancelled
  std::deque<std::optional<QString>> inputs; // default when empty: cancelled
  QStringList asked;                         // "title|text" of every question and message

  bool askYesNo(const InfoLine &title, const InfoLine &text) override
  {
    asked << title.text() + '|' + text.text();
    if (yesNo.empty())
      return true;
    const bool v = yesNo.front();
    yesNo.pop_front();
    return v;
  }
  void showMessage(const InfoLine &title, const InfoLine &text, Icon) override
  {
    asked << title.text() + '|' + text.text();
  }
  QString openFileName(const QString &title, const QString &) override
  {
    return take(openFiles, title);
  }
  QString saveFileName(const QString &title, const QString &) override
  {
    return take(saveFiles, title);
  }
  std::optional<QString> inputText(const QString &title, const QString &label, const QString &,
                                   bool) override
  {
    asked << title + '|' + label;
    // Swapped out rather than copied: GCC's optimiser takes a copied optional<QString> for
    // possibly uninitialised (-Wmaybe-uninitialized).
    std::optional<QString> v;
    if (!inputs.empty()) {
      v.swap(inputs.front());
      inputs.pop_front();
    }
    return v;
  }

private:
  QString take(std::deque<QString> &q, const QString &title)
  {
    asked << title;
    if (q.empty())
      return {};
    QString v = q.front();
    q.pop_front();
    return v;
  }
};
