#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// A line for a person that can be shown again in another language: it keeps its untranslated
// text (translation context, source, disambiguation, and the count for %n) and its %1..%9
// arguments, each itself such a line or a verbatim text. text() renders it in the language
// installed at the time of the call, english() in the source texts, for whoever reads it for
// support.
class InfoLine
{
public:
  InfoLine() = default;
  // A text that reads the same in every language (a file name, a processor's answer), or one
  // made elsewhere that cannot be rendered again.
  InfoLine(const QString &verbatim); // NOLINT: implicit, a text is a line that stays as it is

  // As QCoreApplication::translate(), kept untranslated. lupdate reads these calls.
  static InfoLine translate(const char *context, const char *source,
                            const char *disambiguation = nullptr, int n = -1);

  // The next %N (the lowest number not yet given), as QString::arg().
  InfoLine arg(const InfoLine &argument) const;
  InfoLine arg(qint64 number) const;
  InfoLine arg(int number) const { return arg(qint64(number)); }
  // Two lines one after the other, with `separator` between them when both hold text.
  InfoLine followedBy(const InfoLine &next, const QString &separator = QStringLiteral(" ")) const;

  QString text() const;
  QString english() const;
  bool isEmpty() const;

  friend bool operator==(const InfoLine &a, const InfoLine &b)
  {
    return a.english() == b.english();
  }

private:
  enum class Render { Installed, English };
  QString render(Render how) const;

  QString m_verbatim;
  const char *m_context = nullptr;
  const char *m_source = nullptr;
  const char *m_disambiguation = nullptr;
  int m_n = -1;
  QList<InfoLine> m_arguments;
  // A line of two: this one, then m_next after m_separator.
  std::shared_ptr<const InfoLine> m_next;
  QString m_separator;
};

Q_DECLARE_METATYPE(InfoLine)
