#pragma once

#include "i18n/InfoLine.h"
#include "settings/DeviceSettings.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

// Which language a program speaks: --language CODE when given, else the language setting of
// config.ini, else the first of the system's UI languages that is shipped (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG on Linux), else English. A code that names no language of ours is an
// error; the language then comes from what follows it.
struct LanguageChoice
{
  enum class Problem { None, UnknownOption, UnknownSetting };

  QString code = QStringLiteral("en");
  Problem problem = Problem::None;
  QString given;   // the code that was not understood
  QString iniPath; // for UnknownSetting

  static LanguageChoice choose(const QString &option, const DeviceSettings &settings,
                               const QStringList &uiLanguages);
  // The same with the system's UI languages.
  static LanguageChoice choose(const QString &option, const DeviceSettings &settings);

  // The value of --language CODE (or --language=CODE) among a program's arguments, read before
  // the parser runs so that its help and errors are in that language already.
  static QString argument(const QStringList &arguments,
                          const QString &name = QStringLiteral("language"));
  // --language CODE, described in the language installed at the time of the call.
  static QCommandLineOption option();

  bool ok() const { return problem == Problem::None; }
  // The problem in the language installed at the time of the call; empty when none.
  QString errorText() const;
  // The same, kept to be shown again in another language.
  InfoLine errorLine() const;
};
