#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <functional>

// Where kelvo-cli writes: human messages to stderr; data lines to stdout; with --json every
// event and the final result as one JSON object per line on stdout.
class CliOutput
{
public:
  explicit CliOutput(bool json, FILE *out = stdout, FILE *err = stderr)
      : m_json(json), m_out(out), m_err(err)
  {}

  bool json() const { return m_json; }
  // A failure was reported (fail() called); its JSON result is the only one written.
  bool failed() const { return m_failed; }
  // Called before each message, e.g. to end a progress line drawn in place.
  void setBeforeMessage(std::function<void()> hook) { m_beforeMessage = std::move(hook); }
  // A message for the person at the terminal (stderr); control characters other than line
  // ends are shown escaped.
  void say(const QString &text);
  // A line of data on stdout (only without --json).
  void data(const QString &line);
  // An event: {"event": type, ...fields} on stdout with --json; nothing otherwise.
  void event(const QString &type, const QJsonObject &fields = {});

  // The result of a command that succeeded: {"result":"ok",...fields}; returns kDone.
  int done(const QJsonObject &fields = {});
  // The result of a failed command: the message on stderr and {"result":"failed",
  // "error":message,...}; returns exitStatus. After SIGINT/SIGTERM the result is
  // "interrupted" and the status cliexit::kInterrupted.
  int fail(int exitStatus, const QString &message, const QJsonObject &fields = {});

private:
  void writeJson(const QJsonObject &object);

  bool m_json;
  bool m_failed = false;
  FILE *m_out;
  FILE *m_err;
  std::function<void()> m_beforeMessage;
};
