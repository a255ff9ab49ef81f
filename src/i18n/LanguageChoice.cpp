/*
 * Settles the language code from the option, the stored setting and the system's list, and words
 * the complaint about a code that names no language. choose() fills in a usable code even when it
 * also reports a problem, so a caller can install the language first and then show errorText() in
 * it.
 */
#include "i18n/LanguageChoice.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QLocale>

LanguageChoice LanguageChoice::choose(const QString &option, const DeviceSettings &settings,
                                      const QStringList &uiLanguages)
{
  LanguageChoice choice;
  const QString stored = settings.value(QString::fromLatin1(DeviceSettings::kLanguageKey));
  const QString storedCode = languages::match(stored);
  // One problem is reported at most: with an option given, understood or not, an unknown stored
  // setting goes unmentioned.
  if (!option.isEmpty()) {
    choice.code = languages::match(option);
    if (!choice.code.isEmpty())
      return choice;
    choice.problem = Problem::UnknownOption;
    choice.given = option;
  } else if (!stored.isEmpty() && storedCode.isEmpty()) {
    choice.problem = Problem::UnknownSetting;
    choice.given = stored;
    choice.iniPath = settings.iniPath();
  }
  // Reached without an option or with one that matched nothing. In the second case a stored
  // "de-AT" still gives the code "de", while `problem` stays UnknownOption.
  choice.code = !storedCode.isEmpty() ? storedCode : languages::fromSystem(uiLanguages);
  return choice;
}

LanguageChoice LanguageChoice::choose(const QString &option, const DeviceSettings &settings)
{
  return choose(option, settings, QLocale::system().uiLanguages());
}

namespace {
// The description of --version in version/ProgramVersion.h.in, a file lupdate does not read.
[[maybe_unused]] const char *const kVersionHelp = QT_TRANSLATE_NOOP("kelvo", "Show the version.");
} // namespace

QString LanguageChoice::argument(const QStringList &arguments, const QString &name)
{
  const QString dashed = QStringLiteral("--") + name;
  QString value;
  // Starts after the program name and stops at "--", which ends the options. The last occurrence
  // wins, and a name without a value after it is ignored.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &a = arguments[i];
    if (a == QLatin1String("--"))
      break;
    // Stepping over the value keeps it from being read as an option itself. One dash is accepted
    // here as well as two.
    if ((a == dashed || a == dashed.mid(1)) && i + 1 < arguments.size())
      value = arguments[++i];
    else if (a.startsWith(dashed + u'='))
      value = a.mid(dashed.size() + 1);
  }
  return value;
}

QCommandLineOption LanguageChoice::option()
{
  return QCommandLineOption(
      QStringLiteral("language"),
      QCoreApplication::translate("LanguageChoice",
                                  "The language to speak: %1 (default: the language setting of "
                                  "config.ini, else the system's).")
          .arg(languages::codes().join(QStringLiteral(", "))),
      QCoreApplication::translate("LanguageChoice", "CODE"));
}

QString LanguageChoice::errorText() const
{
  return errorLine().text();
}

InfoLine LanguageChoice::errorLine() const
{
  const QString list = languages::codes().join(QStringLiteral(", "));
  switch (problem) {
  case Problem::None: return {};
  case Problem::UnknownOption:
    // `given` and `list` become verbatim lines, so only the sentence around them changes with the
    // language.
    return InfoLine::translate("LanguageChoice",
                               "There is no language \"%1\"; the languages are %2.")
        .arg(given)
        .arg(list);
  case Problem::UnknownSetting:
    return InfoLine::translate(
               "LanguageChoice",
               "The setting %1/%2 in %3 is \"%4\", which is no language; the languages are %5.")
        .arg(QString::fromLatin1(DeviceSettings::kSection))
        .arg(QString::fromLatin1(DeviceSettings::kLanguageKey))
        .arg(iniPath)
        .arg(given)
        .arg(list);
  }
  // Each enumerator returns above; this covers a value outside the enum.
  return {};
}
