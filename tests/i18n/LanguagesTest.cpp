// Which language a program speaks, from --language, the setting and the system, and the
// translators that are installed for it.
#include "i18n/Languages.h"
#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "i18n/pseudo/PseudoText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the steps from a language code to displayed text. Codes are first matched to a shipped
// language, then the option, the setting and the system's list are weighed against each other, and
// last the chosen translators are installed and looked up by context and source text. The tests of
// choosing work on values and temporary ini files and install nothing. Only the tests on this
// fixture change the process-wide translators, and it puts English back after each of them.
struct InstalledTranslators : ::testing::Test
{
  void TearDown() override { translators::install(QStringLiteral("en")); }
};

TEST(Languages, CodesAreMatchedAsPeopleAndSystemsWriteThem)
{
  // An empty code means no match. Case, region and encoding are ignored, so "de_DE.UTF-8" gives
  // "de", while the result has the shipped spelling, as "en_xa" gives "en_XA". Chinese depends on
  // region or script: "zh_SG" and "zh-Hans-CN" give "zh_CN", but "zh_TW" and "zh-Hant" match
  // nothing instead of falling back to Simplified.
  const struct
  {
    const char *given, *code;
  } rows[] = {
      {"de", "de"},
      {"DE", "de"},
      {"de_DE", "de"},
      {"de-AT", "de"},
      {"de_DE.UTF-8", "de"},
      {"fr_CA", "fr"},
      {"es-419", "es"},
      {"it_CH", "it"},
      {"zh_CN", "zh_CN"},
      {"zh-Hans-CN", "zh_CN"},
      {"zh-CN", "zh_CN"},
      {"zh_SG", "zh_CN"},
      {"zh_TW", ""},
      {"zh-Hant", ""},
      {"ja_JP", "ja"},
      {"en_GB", "en"},
      {"en-XA", "en_XA"},
      {"en_xa", "en_XA"},
      {"xx", ""},
      {"klingon", ""},
      {"", ""},
      {"C", ""},
      {"pt_BR", ""},
  };
  for (const auto &row : rows)
    EXPECT_EQ(languages::match(QString::fromLatin1(row.given)), QString::fromLatin1(row.code))
        << row.given;
}

TEST(Languages, TheSystemsFirstShippedLanguageWinsElseEnglish)
{
  using L = QStringList;
  EXPECT_EQ(languages::fromSystem(L{"de-DE"}), "de");
  // The list is in order of preference: "pt-BR" matches nothing and is passed over, then "fr-FR"
  // wins before "de" is reached.
  EXPECT_EQ(languages::fromSystem(L{"pt-BR", "fr-FR", "de"}), "fr");
  // English is a match like the others and ends the search, so the German after it is not taken.
  EXPECT_EQ(languages::fromSystem(L{"en-US", "de-DE"}), "en");
  EXPECT_EQ(languages::fromSystem(L{"zh-Hant-TW", "ja-JP"}), "ja");
  EXPECT_EQ(languages::fromSystem(L{"pt-BR"}), "en");
  EXPECT_EQ(languages::fromSystem(L{}), "en");
  // The pseudo-language is for developers who ask for it by name.
  EXPECT_EQ(languages::fromSystem(L{"en-XA", "de"}), "de");
}

TEST(LanguageChoice, OptionThenSettingThenSystem)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("config.ini"));
  const DeviceSettings none(ini);
  const QStringList german{QStringLiteral("de-DE")};

  EXPECT_EQ(LanguageChoice::choose({}, none, german).code, "de");
  EXPECT_EQ(LanguageChoice::choose(QStringLiteral("ja"), none, german).code, "ja");
  {
    // The inner scope matters: QSettings writes its file at the latest when it is destroyed, so
    // the value is there before the next settings object reads it.
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(QStringLiteral("settings/language"), QStringLiteral("it"));
  }
  const DeviceSettings italian(ini);
  EXPECT_EQ(LanguageChoice::choose({}, italian, german).code, "it");
  // All three sources disagree here, French, Italian and German, so the result shows which one
  // decides.
  EXPECT_EQ(LanguageChoice::choose(QStringLiteral("fr"), italian, german).code, "fr");
  EXPECT_TRUE(LanguageChoice::choose({}, italian, german).ok());
}

TEST(LanguageChoice, AnUnknownCodeIsAnErrorThatListsTheLanguages)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("config.ini"));
  const LanguageChoice option =
      LanguageChoice::choose(QStringLiteral("xx"), DeviceSettings(ini), {QStringLiteral("fr")});
  EXPECT_EQ(option.problem, LanguageChoice::Problem::UnknownOption);
  // A bad option does not leave the code empty: the ini holds no language yet, so the choice
  // passes on to the system's list.
  EXPECT_EQ(option.code, "fr") << "the language the program falls back to";
  // The pseudo-language is listed too, although the system's list cannot select it.
  EXPECT_EQ(option.errorText().toStdString(),
            "There is no language \"xx\"; the languages are en, de, fr, es, it, zh_CN, ja, en_XA.");

  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(QStringLiteral("settings/language"), QStringLiteral("elvish"));
  }
  const LanguageChoice setting =
      LanguageChoice::choose({}, DeviceSettings(ini), {QStringLiteral("es")});
  EXPECT_EQ(setting.problem, LanguageChoice::Problem::UnknownSetting);
  EXPECT_EQ(setting.code, "es");
  // The message names the key, the file and the bad value, which together tell the user what to
  // edit.
  EXPECT_TRUE(setting.errorText().contains(QStringLiteral("settings/language")));
  EXPECT_TRUE(setting.errorText().contains(ini));
  EXPECT_TRUE(setting.errorText().contains(QStringLiteral("\"elvish\"")));
}

TEST(LanguageChoice, TheOptionIsReadInEveryFormBeforeTheParser)
{
  using L = QStringList;
  // The first element is the program's name, and the words after the value are left alone.
  EXPECT_EQ(LanguageChoice::argument(L{"p", "--language", "de", "test"}), "de");
  EXPECT_EQ(LanguageChoice::argument(L{"p", "--language=ja"}), "ja");
  EXPECT_EQ(LanguageChoice::argument(L{"p", "-language", "fr"}), "fr");
  // A bare "--" ends the options, so what follows is not read as one.
  EXPECT_EQ(LanguageChoice::argument(L{"p", "--", "--language", "de"}), "");
  // An option without a value reads as empty, the same as an option not given.
  EXPECT_EQ(LanguageChoice::argument(L{"p", "--language"}), "");
  // The second argument names another option to look for; without it, the language is read.
  EXPECT_EQ(LanguageChoice::argument(L{"p", "--config", "/tmp/c.ini"}, QStringLiteral("config")),
            "/tmp/c.ini");
}

TEST_F(InstalledTranslators, EveryShippedLanguageAndQtsOwnTexts)
{
  const struct
  {
    const char *code, *connect, *cancel;
  } rows[] = {
      {"de", "&Verbinden", "Abbrechen"}, {"fr", "&Connecter", "Annuler"},
      {"es", "&Conectar", "Cancelar"},   {"it", "&Connetti", "Annulla"},
      {"zh_CN", "连接(&C)", "取消"},     {"ja", "接続(&C)", "キャンセル"},
  };
  // The languages are installed one after another with no return to English, so a translator left
  // over from the previous row would show up as a wrong text.
  for (const auto &row : rows) {
    ASSERT_TRUE(translators::install(QString::fromLatin1(row.code))) << row.code;
    EXPECT_EQ(translators::current(), row.code);
    EXPECT_EQ(QCoreApplication::translate("TMainForm", "&Connect").toStdString(), row.connect);
    // Qt's own standard buttons come from qtbase_<code>.qm.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), row.cancel)
        << row.code;
  }
  ASSERT_TRUE(translators::install(QStringLiteral("en")));
  EXPECT_EQ(QCoreApplication::translate("TMainForm", "&Connect"), "&Connect");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  // English has the singular the source text lacks.
  EXPECT_EQ(QCoreApplication::translate("FirmwarePanel", "%1 bytes, %n blocks", nullptr, 1),
            "%1 bytes, 1 block");
  EXPECT_EQ(QCoreApplication::translate("FirmwarePanel", "%1 bytes, %n blocks", nullptr, 3),
            "%1 bytes, 3 blocks");
  // A language that is not shipped is refused through the return value.
  EXPECT_FALSE(translators::install(QStringLiteral("pt_BR")));
}

TEST(PseudoText, AccentsLengthensAndKeepsWhatTheCodeNeeds)
{
  const QString p = pseudoText(QStringLiteral("Connected to %1, &Retry %n <b>now</b> %L2"));
  EXPECT_TRUE(p.startsWith(u'[') && p.endsWith(u']')) << p.toStdString();
  // Placeholders and tags must survive unchanged or arg() and rich text would break, and the
  // letter after the ampersand stays plain so that the shortcut is still Alt+R.
  for (const char *kept : {"%1", "&R", "%n", "<b>", "</b>", "%L2"})
    EXPECT_TRUE(p.contains(QString::fromLatin1(kept))) << kept << " in " << p.toStdString();
  EXPECT_FALSE(p.contains(QStringLiteral("Connected"))) << p.toStdString();
  const QString plain = QStringLiteral("Manage Global Presets");
  // The sample has 21 characters, and 21 × 1.4 is 29.4, cut to 29, so the result must have at
  // least 29.
  EXPECT_GE(pseudoText(plain).size(), int(plain.size() * 1.4));
  // Blank text comes back as it is, without brackets or padding.
  EXPECT_EQ(pseudoText(QStringLiteral("  ")), "  ");
}

} // namespace
