// The window and the CLI in the pseudo-language en_XA: every text a person reads went through
// translation, so it shows accented and bracketed. What may stay as it is:
//   - product and program names: "Kelvo updater", "kelvo-cli" and the command names
//   - port names, baud rates and other numbers, file names
//   - the preset list's slot lines before the processor's names arrive ("000." ...)
//   - the main window's title: the caption config.ini holds
//   - Qt's own standard buttons ("Close"), which Qt's translations carry
// A text outside that list that shows plain English did not go through tr().
#include "app/CPwdForm.h"
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "app/XMainForm.h"
#include "i18n/Translators.h"
#include "support/CliRun.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The reviewed exceptions: texts that are no words of ours.
bool excepted(const QString &text)
{
  static const QRegularExpression allowed(QStringLiteral(
      "^(Kelvo updater.*|[0-9 .,:/%-]*|/dev/\\S+|\\S+\\.(BIN|ept|preset|log)|\\d{3}\\..*)$"));
  return text.trimmed().isEmpty() || allowed.match(text.trimmed()).hasMatch();
}

// A pseudo text: made by the pseudo-language (bracketed, letters accented).
bool pseudo(const QString &text)
{
  static const QRegularExpression marked(
      QStringLiteral("[ÅḂḈḊÉĜĤÎĴĶĹÑÖŔŠŢÛŴÝŽåḃçḋéĝĥîĵķļñöŕšţûŵýž]"));
  return text.contains(u'[') && marked.match(text).hasMatch();
}

QStringList untranslated(QWidget *window)
{
  QStringList found;
  const auto check = [&](const QString &what, const QString &text) {
    if (!excepted(text) && !pseudo(text))
      found << what + ": \"" + text + "\"";
  };
  if (!qobject_cast<TMainForm *>(window))
    check(QStringLiteral("title"), window->windowTitle());
  QList<QWidget *> widgets = window->findChildren<QWidget *>();
  widgets.prepend(window);
  for (QWidget *w : widgets) {
    if (!w->isVisibleTo(window) && w != window)
      continue;
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    if (auto *b = qobject_cast<QAbstractButton *>(w);
        b && !qobject_cast<QDialogButtonBox *>(b->parentWidget()))
      check(name, b->text());
    if (auto *l = qobject_cast<QLabel *>(w))
      check(name, l->text());
    if (auto *g = qobject_cast<QGroupBox *>(w))
      check(name, g->title());
    if (auto *e = qobject_cast<QLineEdit *>(w); e && e->isReadOnly())
      check(name, e->text());
    if (auto *t = qobject_cast<QTabWidget *>(w))
      for (int i = 0; i < t->count(); ++i)
        check(name + " tab", t->tabText(i));
    check(name + " accessible name", w->accessibleName());
    check(name + " accessible description", w->accessibleDescription());
    check(name + " tool tip", w->toolTip());
    for (QAction *a : w->actions())
      check(name + " action", a->text());
  }
  return found;
}

TEST(PseudoLanguage, TheWindowShowsNoTextThatMissedTranslation)
{
  ASSERT_TRUE(translators::install(QStringLiteral("en_XA")));
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  TMainForm form(prompter, setup);
  form.show();
  PresetManager presets(form.session(), prompter);
  presets.window().show();
  form.logWindow()->show();
  TPwdForm password;
  password.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  for (QWidget *w :
       std::initializer_list<QWidget *>{&form, &presets.window(), form.logWindow(), &password})
    EXPECT_EQ(untranslated(w), QStringList()) << w->metaObject()->className();
  translators::install(QStringLiteral("en"));
}

// Lines the CLI prints that are made of names only (commands, options, values).
bool cliExcepted(const QString &line)
{
  static const QRegularExpression names(QStringLiteral(
      "^\\s*(kelvo-cli|`kelvo-cli.*|[-a-z]+|(-\\S+,? ?)+( [A-Z]+)?|[\"A-Za-z._=*]+,?)\\s*$"));
  return line.trimmed().isEmpty() || names.match(line).hasMatch();
}

TEST(PseudoLanguage, TheCliHelpAndMessagesShowNoTextThatMissedTranslation)
{
  for (const QStringList &args :
       {QStringList{"--language", "en_XA", "--help"},
        QStringList{"--language", "en_XA", "flash", "--help"},
        QStringList{"--language", "en_XA", "presets", "--help"},
        QStringList{"--language", "en_XA", "test"},
        QStringList{"--language", "en_XA", "--port", "/nonexistent/port", "test"},
        QStringList{"--language", "en_XA", "flash"}}) {
    const CliResult r = cli(args);
    const QString text = QString::fromUtf8(r.out + r.err);
    // A translated text of several lines brackets them all: a line of it shows accented
    // letters, or only the brackets and the padding.
    static const QRegularExpression accented(
        QStringLiteral("[ÅḂḈḊÉĜĤÎĴĶĹÑÖŔŠŢÛŴÝŽåḃçḋéĝĥîĵķļñöŕšţûŵýž]"));
    static const QRegularExpression frame(QStringLiteral("^[\\[\\]·\\s]*$"));
    QStringList plainLines;
    for (const QString &line : text.split(u'\n'))
      if (!accented.match(line).hasMatch() && !frame.match(line).hasMatch() && !cliExcepted(line))
        plainLines << line;
    EXPECT_EQ(plainLines, QStringList()) << args.join(' ').toStdString() << "\n"
                                         << text.toStdString();
  }
}

} // namespace
