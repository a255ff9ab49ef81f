/*
 * Holds a line of text as untranslated parts and turns it into a string on demand. The building
 * calls return changed copies, so the line they are called on stays as it was. text() and
 * english() both go through render(), which finds the pattern, renders the arguments in the same
 * mode, has fill() insert them and then appends the chained line.
 */
#include "i18n/InfoLine.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

namespace {

// The English forms of the texts that count: "1 block", "2 blocks" (the source texts say
// "%n block(s)"), whatever language is installed.
const QTranslator &englishForms()
{
  static const QTranslator *forms = [] {
    auto *t = new QTranslator;
    // A failed load is not retried: the translator stays empty, its lookups give an empty string,
    // and render() falls back to the source text.
    if (!t->load(QStringLiteral(":/i18n/kelvo_en.qm")))
      qDebug("InfoLine: no English plural forms");
    return t;
  }();
  return *forms;
}

// Lines read back where a QVariant is shown as text (signal spies, logs) read as they show.
[[maybe_unused]] const bool registered =
    QMetaType::registerConverter<InfoLine, QString>(&InfoLine::text);

// The markers %1..%9 of `pattern` replaced in one pass, the first argument for the lowest
// number present, and so on, as QString::arg() does; an argument holding "%2" stays as it is.
QString fill(const QString &pattern, const QStringList &arguments)
{
  if (arguments.isEmpty())
    return pattern;
  const auto markerAt = [&](qsizetype i) {
    return pattern.at(i) == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit() &&
                   pattern.at(i + 1) != u'0'
               ? pattern.at(i + 1).digitValue()
               : 0;
  };
  QList<int> present;
  for (qsizetype i = 0; i < pattern.size(); ++i)
    if (const int number = markerAt(i); number && !present.contains(number))
      present.append(number);
  std::sort(present.begin(), present.end());
  QString out;
  out.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // With the pattern "%3 of %1" and the arguments a, b, `present` is {1, 3}, so %1 takes a and
    // %3 takes b: "b of a". A marker beyond the last argument stays in the text.
    const qsizetype index = present.indexOf(markerAt(i));
    if (markerAt(i) && index < arguments.size()) {
      out += arguments.at(index);
      ++i;
      continue;
    }
    out += pattern.at(i);
  }
  return out;
}

} // namespace

InfoLine::InfoLine(const QString &verbatim) : m_verbatim(verbatim) {}

InfoLine InfoLine::translate(const char *context, const char *source, const char *disambiguation,
                             int n)
{
  InfoLine line;
  // Only the pointers are kept, so the three strings must outlive the line and its copies; string
  // literals do.
  line.m_context = context;
  line.m_source = source;
  line.m_disambiguation = disambiguation;
  line.m_n = n;
  return line;
}

InfoLine InfoLine::arg(const InfoLine &argument) const
{
  InfoLine line = *this;
  line.m_arguments.append(argument);
  return line;
}

InfoLine InfoLine::arg(qint64 number) const
{
  return arg(InfoLine(QString::number(number)));
}

InfoLine InfoLine::followedBy(const InfoLine &next, const QString &separator) const
{
  InfoLine line = *this;
  if (line.m_next) {
    // The tail is const and may be shared with copies of this line, so it is rebuilt rather than
    // changed. The separator goes to the line that was last until now.
    line.m_next = std::make_shared<const InfoLine>(m_next->followedBy(next, separator));
  } else {
    line.m_next = std::make_shared<const InfoLine>(next);
    line.m_separator = separator;
  }
  return line;
}

QString InfoLine::render(Render how) const
{
  QString pattern = m_verbatim;
  if (m_source) {
    if (how == Render::Installed) {
      pattern = QCoreApplication::translate(m_context, m_source, m_disambiguation, m_n);
    } else {
      pattern = englishForms().translate(m_context, m_source, m_disambiguation, m_n);
      if (pattern.isEmpty())
        pattern = QString::fromUtf8(m_source);
      // QTranslator leaves %n alone, unlike QCoreApplication::translate(). Replacing it before
      // fill() keeps an argument that holds "%n" untouched.
      if (m_n >= 0)
        pattern.replace(QLatin1String("%n"), QString::number(m_n));
    }
  }
  QStringList arguments;
  for (const InfoLine &a : m_arguments)
    arguments << a.render(how);
  QString out = fill(pattern, arguments);
  if (m_next) {
    const QString next = m_next->render(how);
    if (!out.isEmpty() && !next.isEmpty())
      out += m_separator;
    out += next;
  }
  return out;
}

QString InfoLine::text() const
{
  return render(Render::Installed);
}

QString InfoLine::english() const
{
  return render(Render::English);
}

bool InfoLine::isEmpty() const
{
  // A line with a source text counts as not empty without being rendered.
  return !m_source && m_verbatim.isEmpty() && (!m_next || m_next->isEmpty());
}
