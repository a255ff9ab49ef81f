/*
 * Checks the rename form on its own: its fixed layout and how it ends for good, blank and
 * non-ASCII names. Input goes in through real key and mouse events, and the messages are read back
 * from a ScriptedPrompter as "title|text". The form must be exposed before keys are sent, since
 * the tests rely on its focus.
 */
#include "app/Rename_From.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(RenameForm, NameFieldAndOkSitAtTheirPlaces)
{
  TFRenameForm f;
  EXPECT_EQ(f.windowTitle(), "Rename");
  EXPECT_EQ(f.size(), QSize(298, 110));
  EXPECT_EQ(f.edt1->geometry(), QRect(24, 40, 153, 21));
  EXPECT_EQ(f.edt1->maxLength(), 9);
  EXPECT_EQ(f.btn1->geometry(), QRect(192, 38, 75, 25));
  EXPECT_EQ(f.btn1->text(), "OK");
  // Without a close box, the form's own controls and the keyboard are left to end it.
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(RenameForm, OkAlwaysEndsEnterKeepsABlankNameOpen)
{
  struct Row
  {
    const char *name;
    QString text;
    bool pressEnter;
    bool open;  // still open afterwards
    int result; // when closed
    bool refused;
  };
  const Row rows[] = {
      {"OK with a name", "mix", false, false, QDialog::Accepted, false},
      {"OK with blanks", "   ", false, false, QDialog::Rejected, true},
      {"Enter with a name", "mix", true, false, QDialog::Accepted, false},
      {"Enter with blanks", "  ", true, true, 0, true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ScriptedPrompter prompter;
    TFRenameForm f(nullptr, &prompter);
    // QDialog's result starts at 0, the same as Rejected. With -1, a form that closes without
    // setting a result is told apart from one that was rejected.
    f.setResult(-1);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.edt1->hasFocus());
    f.edt1->setText(r.text);
    if (r.pressEnter)
      QTest::keyClick(f.edt1, Qt::Key_Return);
    else
      QTest::mouseClick(f.btn1, Qt::LeftButton);
    EXPECT_EQ(f.isVisible(), r.open);
    if (!r.open) {
      EXPECT_EQ(f.result(), r.result);
    }
    EXPECT_EQ(prompter.asked.contains("Rename|Refuse empty input!"), r.refused);
  }
}

// The form holds the preset run's name rule: a name the processor could not keep is told, and
// Enter leaves the form open to mend it.
TEST(RenameForm, NameThatIsNotPlainAsciiIsToldAndKeptOpen)
{
  ScriptedPrompter prompter;
  TFRenameForm f(nullptr, &prompter);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QTest::keyClicks(f.edt1, QStringLiteral("MIX\u00C4"));
  // Shows that the field lets the letter in, so the refusal comes from the check on Enter.
  ASSERT_EQ(f.edt1->text(), QStringLiteral("MIX\u00C4"));
  QTest::keyClick(f.edt1, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(prompter.asked, QStringList{"Rename|a preset name holds only plain ASCII characters"});
  // Removes the one offending letter and leaves MIX, which the same form then accepts.
  QTest::keyClick(f.edt1, Qt::Key_Backspace);
  QTest::keyClick(f.edt1, Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
}
