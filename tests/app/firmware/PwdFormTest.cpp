// The password dialog: masking, length limit, Enter, focus, cancel.
#include "app/CPwdForm.h"
#include "support/SimProcess.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Opens the dialog, runs the action once it is up, and waits (bounded) for its answer.
std::optional<QString> askWith(const std::function<void(TPwdForm *)> &action)
{
  // Queued before ask is called: the timer can fire only once an event loop runs, and the dialog
  // is up by then.
  QTimer::singleShot(0, [action] {
    auto *form = qobject_cast<TPwdForm *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    action(form);
  });
  // A flag of its own is needed because an answer without a value is a valid one: it means
  // cancelled.
  bool answered = false;
  std::optional<QString> answer;
  TPwdForm::ask(nullptr, [&](const std::optional<QString> &a) {
    answered = true;
    answer = a;
  });
  EXPECT_TRUE(waitUntil([&] { return answered; }));
  return answer;
}
} // namespace

TEST(PwdForm, ShowsTitleLabelButtonAndHiddenField)
{
  TPwdForm form;
  EXPECT_EQ(form.windowTitle(), "Please enter Password");
  EXPECT_EQ(form.size(), QSize(259, 63));
  EXPECT_EQ(form.lbl1->text(), "PassWord");
  EXPECT_TRUE(form.lbl1->font().bold());
  EXPECT_EQ(form.btn1->text(), "&OK");
  EXPECT_TRUE(form.btn1->isDefault());
  EXPECT_EQ(form.password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(form.font().family(), "Tahoma");
}

TEST(PwdForm, EnterAcceptsAndFieldHoldsAtMost16Characters)
{
  bool focused = false;
  const auto answer = askWith([&focused](TPwdForm *form) {
    // Read before any key is sent, so it tells where the form itself put the focus.
    focused = form->focusWidget() == form->password;
    // 22 letters are typed, A to V; the field stops at the sixteenth, which is P.
    QTest::keyClicks(form->password, "ABCDEFGHIJKLMNOPQRSTUV");
    QTest::keyClick(form->password, Qt::Key_Return);
  });
  EXPECT_TRUE(focused);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "ABCDEFGHIJKLMNOP");
}

TEST(PwdForm, OkButtonAcceptsAndCloseBoxCancels)
{
  const auto ok = askWith([](TPwdForm *form) {
    // The form hands back the blanks as typed. Ignoring them is left to whoever checks the
    // password.
    QTest::keyClicks(form->password, " KVOR6385 ");
    QTest::mouseClick(form->btn1, Qt::LeftButton);
  });
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(*ok, " KVOR6385 ");

  const auto cancelled = askWith([](TPwdForm *form) {
    QTest::keyClicks(form->password, "KVOR6385");
    // What was typed must not leak out of a cancelled dialog, so the answer has no value at all.
    form->reject();
  });
  EXPECT_FALSE(cancelled.has_value());
}

TEST(PwdForm, InputIsShownAsAsterisks)
{
  TPwdForm form;
  form.password->setText("AAAA");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // QLineEdit takes its masking character from the style, so echoMode alone does not settle that
  // it is an asterisk.
  EXPECT_EQ(form.password->displayText(), QString(4, u'*'));
}
