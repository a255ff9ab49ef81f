// The Info box in the language of the moment: lines already shown follow the Language menu,
// while the support log keeps them in English for whoever reads it for support.
#include "app/DialogPrompter.h"
#include "app/FirmwarePanel.h"
#include "app/XMainForm.h"
#include "i18n/InfoLine.h"
#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Right-clicks the window's background and, in the menu that opens, walks by keyboard to
// Language and then to `code`, as a user does. False when a menu did not show up in time.
bool chooseLanguageByRightClick(TMainForm &form, const QString &code)
{
  bool chosen = false;
  QTimer driver;
  driver.setInterval(10);
  int ticks = 0;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (++ticks > 500) { // 5 s: give up, close whatever is open
      if (QWidget *p = QApplication::activePopupWidget())
        p->close();
      driver.stop();
      return;
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
      return;
    QAction *language = nullptr;
    for (QAction *a : menu->actions())
      if (a->objectName() == QLatin1String("languageAction"))
        language = a;
    if (language) { // the context menu: open its Language entry
      menu->setActiveAction(language);
      QTest::keyClick(menu, Qt::Key_Right);
      return;
    }
    QAction *target = menu->findChild<QAction *>(QStringLiteral("language_") + code);
    if (!target)
      return;
    menu->setActiveAction(target);
    QTest::keyClick(menu, Qt::Key_Return);
    chosen = true;
    driver.stop();
  });
  driver.start();
  // The Info label is part of the window's background: its right click opens the window's menu.
  auto *label = form.findChild<QLabel *>(QStringLiteral("Label2"));
  if (!label)
    return false;
  const QPoint at = label->mapTo(&form, label->rect().center());
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
  return QTest::qWaitFor([&] { return !driver.isActive(); }, 6000) && chosen;
}

QString savedSupportLog(TMainForm &form, const QString &path)
{
  EXPECT_EQ(form.logWindow()->saveSupportLog(path), QString());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

struct InfoBoxLanguage : ::testing::Test
{
  void TearDown() override { translators::install(QStringLiteral("en")); }
};

TEST_F(InfoBoxLanguage, ShownLinesFollowTheMenuAndTheSupportLogStaysEnglish)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("config.ini"));
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(QStringLiteral("settings/language"), QStringLiteral("xx"));
  }
  // A German system with a language setting that names no language: German, and a line that
  // says what is wrong with the setting, as the program starts.
  const LanguageChoice choice =
      LanguageChoice::choose(QString(), DeviceSettings(ini), {QStringLiteral("de-DE")});
  ASSERT_EQ(choice.code, "de");
  ASSERT_FALSE(choice.ok());
  ASSERT_TRUE(translators::install(choice.code));

  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  setup.settings = DeviceSettings(ini);
  TMainForm form(prompter, setup);
  form.addInfo(choice.errorLine());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Not connected: the PIN button is refused with a line of the session.
  QTest::mouseClick(form.pwdBtn(), Qt::LeftButton);
  // An update file chosen: its name, then its size and blocks (a count, in plural forms).
  const QString image = dir.filePath(QStringLiteral("update.bin"));
  {
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
  }
  prompter.openFiles.push_back(image);
  QTest::mouseClick(form.firmwareOpenBtn(), Qt::LeftButton);

  const QString german = form.fileMemo()->toPlainText();
  EXPECT_TRUE(german.contains(QStringLiteral("Die Einstellung settings/language in ")))
      << german.toStdString();
  EXPECT_TRUE(german.contains(QStringLiteral("Bitte zuerst das Gerät verbinden")))
      << german.toStdString();
  EXPECT_TRUE(german.contains(QStringLiteral("1000 Bytes, 1 Block"))) << german.toStdString();
  EXPECT_FALSE(german.contains(QStringLiteral("which is no language"))) << german.toStdString();

  ASSERT_TRUE(chooseLanguageByRightClick(form, QStringLiteral("en")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.btnConnect()->text() == "&Connect"; }, 5000));
  const QString english = form.fileMemo()->toPlainText();
  EXPECT_TRUE(english.contains(QStringLiteral("The setting settings/language in ")))
      << english.toStdString();
  EXPECT_TRUE(english.contains(QStringLiteral("is \"xx\", which is no language; the languages "
                                              "are en, de, fr, es, it, zh_CN, ja, en_XA.")))
      << english.toStdString();
  EXPECT_TRUE(english.contains(QStringLiteral("Please connect the device firstly")))
      << english.toStdString();
  EXPECT_TRUE(english.endsWith(QStringLiteral("\n1000 bytes, 1 block"))) << english.toStdString();
  EXPECT_TRUE(english.contains(image)) << english.toStdString();
  EXPECT_FALSE(english.contains(QStringLiteral("Bitte"))) << english.toStdString();
  EXPECT_FALSE(english.contains(QStringLiteral("Block"))) << english.toStdString();
  // The same lines, in the same order, nothing added or lost.
  EXPECT_EQ(english.count(u'\n'), german.count(u'\n'));

  ASSERT_TRUE(chooseLanguageByRightClick(form, QStringLiteral("ja")));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return form.fileMemo()->toPlainText().contains(QStringLiteral("デバイス")); }, 5000))
      << form.fileMemo()->toPlainText().toStdString();
  // A line added now comes in Japanese too, after the others.
  QTest::mouseClick(form.pwdBtn(), Qt::LeftButton);
  const QStringList japanese = form.fileMemo()->toPlainText().split(u'\n');
  ASSERT_EQ(japanese.size(), 5);
  EXPECT_EQ(japanese.at(1), japanese.at(4));
  EXPECT_FALSE(japanese.at(4).contains(QStringLiteral("Please"))) << japanese.at(4).toStdString();

  // The support log recorded every line once, in English, whatever the window showed.
  const QString log = savedSupportLog(form, dir.filePath(QStringLiteral("support.log")));
  EXPECT_EQ(log.count(QStringLiteral("note info: Please connect the device firstly")), 2)
      << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("which is no language")), 1) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("Bitte"))) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("デバイス"))) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("note info: 1000 bytes, 1 block\n")), 1) << log.toStdString();
}

// A message box the window opens speaks German, while the support log records it in English.
TEST_F(InfoBoxLanguage, AMessageBoxShowsTheLanguageAndTheSupportLogRecordsEnglish)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("config.ini"));
  ASSERT_TRUE(translators::install(QStringLiteral("de")));

  DialogPrompter prompter;
  TMainForm::Setup setup;
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  setup.settings = DeviceSettings(ini);
  TMainForm form(prompter, setup);
  prompter.setParent(&form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A wrong service password: the window tells so in a box of its own.
  form.firmwarePanel().askPassword = [](auto answer) { answer(QStringLiteral("no-such-pass-42")); };
  QTest::mouseClick(form.radioPGType2(), Qt::LeftButton);
  QMessageBox *box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        box = form.findChild<QMessageBox *>();
        return box && box->isVisible();
      },
      5000));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Passwort gültig."));
  EXPECT_EQ(box->text(), QStringLiteral("Passwort ist falsch"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.findChild<QMessageBox *>(); }, 5000));

  const QString log = savedSupportLog(form, dir.filePath(QStringLiteral("support.log")));
  EXPECT_EQ(log.count(QStringLiteral("message: Password valid.: Password is incorrect\n")), 1)
      << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("Passwort"))) << log.toStdString();
}

// The English text of a line is the source with its arguments and English plural forms; an
// argument that holds a marker of its own stays as it is.
TEST_F(InfoBoxLanguage, ALineRendersInTheInstalledLanguageOrInEnglish)
{
  ASSERT_TRUE(translators::install(QStringLiteral("de")));
  const InfoLine line =
      InfoLine::translate("FirmwarePanel", "%1 bytes, %n blocks", nullptr, 1).arg(qint64(4096));
  EXPECT_EQ(line.english(), "4096 bytes, 1 block");
  EXPECT_NE(line.text(), line.english());
  EXPECT_TRUE(line.text().startsWith(QStringLiteral("4096"))) << line.text().toStdString();

  const InfoLine nested =
      InfoLine::translate("TMainForm", "Cannot open %1: %2.")
          .arg(QStringLiteral("/dev/ttyUSB%2"))
          .arg(InfoLine::translate("FirmwareProgrammer", "Please connect the device firstly"));
  EXPECT_EQ(nested.english(), "Cannot open /dev/ttyUSB%2: Please connect the device firstly.");
  EXPECT_TRUE(nested.text().contains(QStringLiteral("/dev/ttyUSB%2")));
  EXPECT_TRUE(nested.text().contains(QStringLiteral("Bitte zuerst das Gerät verbinden")));

  const InfoLine two =
      InfoLine(QStringLiteral("a.bin"))
          .followedBy(InfoLine::translate("ProcessorSession", " Nothing was sent."), QString());
  EXPECT_EQ(two.english(), "a.bin Nothing was sent.");
  // As QString::arg(): the first argument fills the lowest marker there is.
  EXPECT_EQ(InfoLine(QStringLiteral("%2 then %3")).arg(1).arg(2).english(), "1 then 2");
  EXPECT_EQ(InfoLine(QStringLiteral("%1 and %1, %2")).arg(7).english(), "7 and 7, %2");
  EXPECT_TRUE(InfoLine().isEmpty());
  EXPECT_FALSE(two.isEmpty());
}

} // namespace
