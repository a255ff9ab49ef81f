#pragma once

#include <QCoreApplication>
#include <QString>

namespace Kelvo {

// A reason the store gives: in the language installed, for the person who reads it in a box or
// at a terminal, and in English, for the debug log, which stays English.
struct StoreText
{
  QString shown;
  QString english;

  // The source text of a QT_TRANSLATE_NOOP(context, ...), which lupdate reads.
  static StoreText in(const char *context, const char *source)
  {
    return {QCoreApplication::translate(context, source), QString::fromUtf8(source)};
  }
  static StoreText of(const char *source) { return in("TopologyStore", source); }
  // A text that reads the same in every language (SQLite's own message, a file's error).
  static StoreText verbatim(const QString &text) { return {text, text}; }

  // As QString::arg(), on both.
  template <class... A> StoreText arg(const A &...a) const
  {
    return {shown.arg(a...), english.arg(a...)};
  }
  // The next %N filled with another reason, each in its own language.
  StoreText arg(const StoreText &reason) const
  {
    return {shown.arg(reason.shown), english.arg(reason.english)};
  }
  StoreText &operator+=(const QString &text)
  {
    shown += text;
    english += text;
    return *this;
  }

  bool isEmpty() const { return shown.isEmpty(); }
  void clear()
  {
    shown.clear();
    english.clear();
  }
};

} // namespace Kelvo
