#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The languages the programs speak: English (the source texts) and the shipped translations,
// plus en_XA, the pseudo-language developers run to find texts that miss translation.
namespace languages {

struct Language
{
  QString code;       // "de", "zh_CN": the suffix of translations/kelvo_<code>.ts
  QString nativeName; // as its speakers write it, for the Language menu
};

inline constexpr const char *kEnglish = "en";
inline constexpr const char *kPseudo = "en_XA";

// English first, then the translations, in the order the Language menu shows them. The
// pseudo-language is not among them.
const QList<Language> &shipped();
// Every code --language and the language setting accept, the pseudo-language last.
QStringList codes();

// The language a code names: a shipped code or the pseudo-language, also written with a
// hyphen, another case or a country ("de-AT", "DE", "zh-Hans-CN", "ja_JP.UTF-8"); empty when
// no language of ours is meant.
QString match(const QString &code);
// The first of the user's UI languages (most wanted first, as QLocale::uiLanguages() gives
// them) that is shipped; English when none is.
QString fromSystem(const QStringList &uiLanguages);

} // namespace languages
