#pragma once

#include "link/DebugLog.h"
#include "link/Frame.h"
#include "presets/PresetLink.h"
#include "presets/PresetPolicy.h"
#include "presets/TextHelpers.h"

#include <deque>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <utility>
#include <vector>

// A valid preset frame for `slot` as the processor would send it under `code`, with a body
// that differs per slot and per `seed`.
inline QByteArray makePresetFrame(int slot, quint8 code = 19, int seed = 0)
{
  QByteArray body(287, '\0');
  for (int i = 0; i < body.size(); ++i)
    body[i] = char((i * 7 + slot * 13 + seed * 31) & 0xFF);
  return buildFrame(code, QByteArray(1, char(slot)) + body);
}

// Records what the transfers send, with switchable port and connection state.
class RecordingLink : public PresetLink
{
public:
  bool portOpen = true;
  bool connected = true;
  QList<QByteArray> sent;
  QStringList sendLog;

  bool isPortOpen() const override { return portOpen; }
  bool isDeviceConnected() const override { return connected; }
  void sendFrame(const QByteArray &frame) override { sent << frame; }
  void appendSendLog(const QString &line) override { sendLog << line; }
  // Every frame is "on the wire" as soon as it is sent, unless writes are held (a port that
  // takes nothing, or takes it late: see releaseWrites()).
  bool holdWrites = false;
  void afterWritten(QObject *context, std::function<void()> done) override
  {
    if (!holdWrites)
      done();
    else
      held.push_back({context, std::move(done)});
  }
  // The held writes reach the wire now; as on a real port, a callback whose context is gone
  // is not called.
  void releaseWrites()
  {
    for (auto &[context, done] : std::exchange(held, {}))
      if (context)
        done();
  }

private:
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> held;
};

// Answers a run's questions from queues filled by the test and records every question. Each
// answer is given at once, unless `hold` is set: then the question stays open until the test
// calls answerHeld(), as a dialog the user has not answered yet.
class ScriptedPolicy : public PresetPolicy
{
public:
  std::deque<bool> answers;                 // default when empty: Yes
  std::deque<QString> reads, writes;        // default when empty: none chosen
  std::deque<std::optional<QString>> names; // default when empty: none given
  QStringList asked;                        // the title of every question
  std::function<void()> whileAsking;        // runs inside the next question, once
  bool hold = false;                        // questions wait for answerHeld()
  int withdrawn = 0;                        // questions the run withdrew

  void confirm(Question, const InfoLine &title, const InfoLine &text, Answer<bool> answer) override
  {
    asked << title.text() + '|' + text.text();
    during();
    bool v = true;
    if (!answers.empty()) {
      v = answers.front();
      answers.pop_front();
    }
    give([answer, v] { answer(v); });
  }
  void fileToRead(const QString &title, const QString &, Answer<QString> answer) override
  {
    const QString v = take(reads, title);
    give([answer, v] { answer(v); });
  }
  void fileToWrite(const QString &title, const QString &, const QString &,
                   Answer<QString> answer) override
  {
    const QString v = take(writes, title);
    give([answer, v] { answer(v); });
  }
  void newName(int, const QString &current, Answer<std::optional<QString>> answer) override
  {
    asked << QStringLiteral("Rename|") + current;
    during();
    std::optional<QString> v;
    if (!names.empty()) {
      v.swap(names.front());
      names.pop_front();
    }
    give([answer, v] { answer(v); });
  }
  void withdraw() override { ++withdrawn; }

  bool isHolding() const { return bool(held); }
  // Gives the answer of the open question (which may ask the next one).
  void answerHeld()
  {
    if (auto f = std::exchange(held, {}))
      f();
  }

private:
  void give(std::function<void()> f)
  {
    if (hold)
      held = std::move(f);
    else
      f();
  }
  void during()
  {
    if (auto f = std::exchange(whileAsking, {}))
      f();
  }
  QString take(std::deque<QString> &q, const QString &title)
  {
    asked << title;
    during();
    if (q.empty())
      return {};
    QString v = q.front();
    q.pop_front();
    return v;
  }

  std::function<void()> held;
};
