#include "i18n/Languages.h"

#include <QLocale>

namespace languages {

const QList<Language> &shipped()
{
  static const QList<Language> list = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
      {QStringLiteral("ja"), QStringLiteral("日本語")},
  };
  return list;
}

QStringList codes()
{
  QStringList list;
  for (const Language &l : shipped())
    list << l.code;
  return list << QString::fromLatin1(kPseudo);
}

namespace {
// Chinese is shipped in simplified script only: a locale in traditional script (zh_TW, zh_HK,
// zh-Hant) is not ours.
bool sameLanguage(const QLocale &wanted, const QLocale &ours)
{
  if (wanted.language() != ours.language())
    return false;
  if (ours.language() != QLocale::Chinese)
    return true;
  return wanted.script() == QLocale::SimplifiedHanScript;
}
} // namespace

QString match(const QString &code)
{
  QString name = code.trimmed();
  name = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.')); // ja_JP.UTF-8
  name.replace(u'-', u'_');
  if (name.isEmpty())
    return {};
  if (name.compare(QLatin1String(kPseudo), Qt::CaseInsensitive) == 0)
    return QString::fromLatin1(kPseudo);
  for (const Language &l : shipped())
    if (name.compare(l.code, Qt::CaseInsensitive) == 0)
      return l.code;
  // QLocale takes any name and falls back to "C" for one it does not know: only a name that
  // names a real language counts.
  const QLocale wanted(name);
  if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
    return {};
  for (const Language &l : shipped())
    if (sameLanguage(wanted, QLocale(l.code)))
      return l.code;
  return {};
}

QString fromSystem(const QStringList &uiLanguages)
{
  for (const QString &ui : uiLanguages) {
    const QString code = match(ui);
    // The pseudo-language is chosen by name only, never taken from the system.
    if (!code.isEmpty() && code != QLatin1String(kPseudo))
      return code;
  }
  return QString::fromLatin1(kEnglish);
}

} // namespace languages
