// The window, the preset manager and the password form in every language: their texts and
// accessible names are that language's, and every caption fits its control. Run at scale 1
// and, as LanguageFit.AtScale2, at scale 2.
#include "app/CPwdForm.h"
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "i18n/Translators.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Puts the main window, the preset manager and the password form under each row of a table: the
// row's language is installed, the windows are built and shown, and their texts are compared with
// the row. The shown windows are then walked widget by widget, with one helper giving the reason a
// caption does not fit and another reporting it. A second test switches language through the menu
// while the windows are open, so it covers retranslation rather than construction. The installed
// translators are shared by the whole process, so a language has to be installed before its
// windows are built, and both tests end in English.
struct Expected
{
  const char *code;
  const char *connect, *browse, *notConnected, *manageTitle, *renameCaption, *passwordLabel;
};

// Each row is one test run, and its code also becomes part of the test's name. GoogleTest accepts
// only letters, digits and underscores there, so "zh_CN" works where "zh-CN" would not.
const Expected kLanguages[] = {
    {"en", "&Connect", "&Browse for update file", "Not connected", "Manage Global Presets",
     "Re&name", "PassWord"},
    {"de", "&Verbinden", "Update-Datei &wählen", "Nicht verbunden", "Globale Presets verwalten",
     "Umbe&nennen", "Passwort"},
    {"fr", "&Connecter", "&Fichier de mise à jour…", "Non connecté", "Gérer les presets globaux",
     "Re&nommer", "Mot de passe"},
    {"es", "&Conectar", "Arc&hivo de actualización…", "No conectado", "Gestionar presets globales",
     "Re&nombrar", "Contraseña"},
    {"it", "&Connetti", "Fil&e di aggiornamento…", "Non connesso", "Gestisci preset globali",
     "Ri&nomina", "Password"},
    {"zh_CN", "连接(&C)", "浏览更新文件(&B)", "未连接", "管理全局预设", "重命名(&N)", "密码"},
    {"ja", "接続(&C)", "アップデートファイルを参照(&B)", "未接続", "グローバルプリセットの管理",
     "名前の変更(&N)", "パスワード"},
};

// The parenthesised mnemonic goes first, as a whole: "连接(&C)" becomes "连接" and "Re&name" becomes
// "Rename". Removing the ampersands first would leave "(C)" behind, because the pattern needs the
// ampersand to match.
QString plain(QString text)
{
  return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
}

// Why a caption does not fit its control, or empty. Buttons and labels keep the size the
// window gives them; a caption must fit it (a wrapping one on its lines).
QString clipped(QWidget *w)
{
  const QFontMetrics fm(w->font());
  const QString where = w->objectName().isEmpty()
                            ? QString::fromLatin1(w->metaObject()->className())
                            : w->objectName();
  if (auto *b = qobject_cast<QPushButton *>(w)) {
    if (b->text().isEmpty())
      return {};
    // The class is tested by its name, so this button's type need not be known here.
    if (b->inherits("WrapButton")) {
      const QRect room = b->rect().adjusted(6, 4, -6, -4);
      // The rectangle Qt returns may be larger than the one passed in: text is wrapped to the
      // width of the room, but a long word or one line too many extends past it. The containment
      // test below relies on that.
      const QRect need = fm.boundingRect(
          room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b->text());
      return room.contains(need) ? QString() : where + ": \"" + b->text() + "\" wraps beyond it";
    }
    // Eight pixels are kept for the button's edges: a caption 90 px wide needs 98, so a button of
    // 98 passes and one of 97 is reported.
    const int need = fm.horizontalAdvance(plain(b->text())) + 8;
    return need <= b->width() ? QString()
                              : QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                    .arg(where, b->text())
                                    .arg(need)
                                    .arg(b->width());
  }
  // The size hint takes in the round indicator and its gap, which the width of the text alone
  // would miss.
  if (auto *r = qobject_cast<QRadioButton *>(w))
    return r->sizeHint().width() <= r->width() ? QString()
                                               : QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                                     .arg(where, r->text())
                                                     .arg(r->sizeHint().width())
                                                     .arg(r->width());
  if (auto *l = qobject_cast<QLabel *>(w)) {
    if (l->text().isEmpty())
      return {};
    // A wrapping label always fits its width by adding lines, so its height is what can run out.
    if (l->wordWrap())
      return l->heightForWidth(l->width()) <= l->height()
                 ? QString()
                 : where + ": \"" + l->text() + "\" wraps below its height";
    return l->sizeHint().width() <= l->width() ? QString()
                                               : QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                                     .arg(where, l->text())
                                                     .arg(l->sizeHint().width())
                                                     .arg(l->width());
  }
  // Other kinds of widget are not measured and count as fitting.
  return {};
}

void expectAllFit(QWidget *window, const char *code)
{
  // Visibility is asked relative to the window, so children hidden inside it, such as those on a
  // tab page not selected, are skipped. A misfit does not stop the loop, so one run lists them
  // all.
  for (QWidget *w : window->findChildren<QWidget *>())
    if (w->isVisibleTo(window)) {
      const QString why = clipped(w);
      EXPECT_TRUE(why.isEmpty()) << code << ": " << why.toStdString();
    }
}

// Alt plus a letter reaches one control only: two captions of one window sharing a mnemonic make
// Alt cycle between them instead of pressing either.
void expectMnemonicsApart(QWidget *window, const char *code)
{
  QHash<int, QString> owner;
  const auto take = [&](const QString &text) {
    // Qt turns "&Connect" and "连接(&C)" alike into Alt+C, and gives an empty sequence for a text
    // without a mnemonic.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
      return;
    const int k = key[0].toCombined();
    EXPECT_FALSE(owner.contains(k)) << code << ": \"" << text.toStdString() << "\" and \""
                                    << owner.value(k).toStdString() << "\"";
    // A clash replaces the earlier owner, so a third caption on the same key is reported against
    // the second.
    owner.insert(k, text);
  };
  for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
    if (b->isVisibleTo(window))
      take(b->text());
  // A label's mnemonic moves the focus to its buddy; without a buddy it claims no key.
  for (QLabel *l : window->findChildren<QLabel *>())
    if (l->isVisibleTo(window) && l->buddy())
      take(l->text());
}

struct LanguageWindow : ::testing::TestWithParam<Expected>
{
  // Runs even when an ASSERT leaves the test early, and after the test's local windows are
  // destroyed.
  void TearDown() override { translators::install(QStringLiteral("en")); }
};

TEST_P(LanguageWindow, TheWindowsSpeakTheLanguageAndEveryCaptionFits)
{
  const Expected &e = GetParam();
  ASSERT_TRUE(translators::install(QString::fromLatin1(e.code)));
  // Declared before the form, the folder and the prompter outlive it, since locals are destroyed
  // in reverse order.
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  TMainForm form(prompter, setup);
  form.show();
  PresetManager presets(form.session(), prompter);
  presets.window().show();
  TPwdForm password;
  password.show();
  // The sizes are read only once the main window is on screen, when its layout has been applied.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_EQ(form.btnConnect()->text().toStdString(), e.connect);
  EXPECT_EQ(form.firmwareOpenBtn()->text().toStdString(), e.browse);
  // The connection state is read from the LED's accessible name.
  EXPECT_EQ(form.xled()->accessibleName().toStdString(), e.notConnected);
  EXPECT_EQ(presets.window().windowTitle().toStdString(), e.manageTitle);
  EXPECT_EQ(presets.window().renameBtn->text().toStdString(), e.renameCaption);
  EXPECT_EQ(password.lbl1->text().toStdString(), e.passwordLabel);
  // The PIN button keeps the default PIN and its P mnemonic in every language.
  EXPECT_TRUE(form.pwdBtn()->text().contains(QStringLiteral("&PIN")) &&
              form.pwdBtn()->text().contains(QStringLiteral("[6874]")))
      << form.pwdBtn()->text().toStdString();
  // English is left out because its accessible texts are the very source strings compared with
  // here.
  if (QLatin1String(e.code) != QLatin1String("en")) {
    // The accessible texts are translated too, not only the captions.
    EXPECT_NE(presets.window().lst1->accessibleName(), "List of Global Presets");
    EXPECT_NE(form.xled()->accessibleDescription(), "Not connected");
  }

  expectAllFit(&form, e.code);
  expectMnemonicsApart(&form, e.code);
  expectAllFit(&presets.window(), e.code);
  expectAllFit(&password, e.code);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageWindow, ::testing::ValuesIn(kLanguages),
                         [](const auto &info) { return std::string(info.param.code); });

TEST(LanguageMenu, AChoiceRetranslatesTheOpenWindowsAtOnceAndIsStored)
{
  // This test has no fixture, so it sets its own starting language.
  translators::install(QStringLiteral("en"));
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  TMainForm form(prompter, setup);
  form.show();
  PresetManager presets(form.session(), prompter);
  presets.window().show();
  form.logWindow()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EQ(form.btnConnect()->text(), "&Connect");

  // The context menu's Language entry, as the right click shows it.
  QAction *language = nullptr;
  for (QAction *a : form.actions())
    if (a->menu() && a->objectName() == QLatin1String("languageAction"))
      language = a;
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->text(), "Language");
  // Each entry is found by object name, "language_" plus the code, which stays the same whatever
  // language the menu shows.
  QAction *german = language->menu()->findChild<QAction *>(QStringLiteral("language_de"));
  ASSERT_NE(german, nullptr);
  // A language is listed under its own name, even while the window is in English.
  EXPECT_EQ(german->text(), "Deutsch");
  german->trigger();

  // Qt posts the change to every window; nothing else needs to happen for them to follow.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.btnConnect()->text() == "&Verbinden"; }, 5000));
  // The wait above ends when the main window has changed; these checks follow without a further
  // wait.
  EXPECT_EQ(form.programBTN()->text(), "Programmierung &starten");
  EXPECT_EQ(form.xled()->accessibleDescription(), "Nicht verbunden");
  EXPECT_EQ(presets.window().windowTitle(), "Globale Presets verwalten");
  EXPECT_EQ(presets.window().renameBtn->text(), "Umbe&nennen");
  EXPECT_EQ(form.logWindow()->windowTitle(), "Protokolle");
  // Outside English the caption keeps the English word beside the translated one.
  EXPECT_EQ(language->text(), "Sprache (Language)");
  EXPECT_TRUE(german->isChecked());
  // Opens the ini file through a separate QSettings, so the stored value is checked and not the
  // form's own idea of it.
  EXPECT_EQ(QSettings(form.settings().iniPath(), QSettings::IniFormat)
                .value(QStringLiteral("settings/language"))
                .toString(),
            "de");

  // And back.
  language->menu()->findChild<QAction *>(QStringLiteral("language_en"))->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.btnConnect()->text() == "&Connect"; }, 5000));
  EXPECT_EQ(presets.window().renameBtn->text(), "Re&name");
  translators::install(QStringLiteral("en"));
}

} // namespace
