// The window's messages never hold the caller: the box opens window-modal over the window and
// the call returns; a caller that must go on only after it is read is told when it closes.
#include "app/DialogPrompter.h"
#include "support/SimProcess.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Polls until a message box is the active modal widget and visible. The result is null when none
// turned up in time, so each caller asserts it before use.
QMessageBox *shownMessage()
{
  QMessageBox *box = nullptr;
  waitUntil([&] {
    box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible();
  });
  return box;
}

} // namespace

TEST(DialogPrompter, MessageOpensOverTheWindowAndReturnsAtOnce)
{
  struct Row
  {
    Prompter::Icon icon;
    QMessageBox::Icon shown;
  };
  const Row rows[] = {{Prompter::Icon::Information, QMessageBox::Information},
                      {Prompter::Icon::Warning, QMessageBox::Warning},
                      {Prompter::Icon::Error, QMessageBox::Critical}};
  for (const Row &r : rows) {
    SCOPED_TRACE(int(r.icon));
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DialogPrompter prompter(&window);
    prompter.showMessage(QStringLiteral("Title"), QStringLiteral("Text"), r.icon);
    // A QPointer turns null when its object is deleted; a plain pointer would dangle once the box
    // goes after the click on OK.
    QPointer<QMessageBox> box = shownMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->windowTitle(), "Title");
    EXPECT_EQ(box->text(), "Text");
    EXPECT_EQ(box->icon(), r.shown);
    EXPECT_EQ(box->buttons().size(), 1);
    ASSERT_TRUE(box->button(QMessageBox::Ok));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // Null here means deleted, not just hidden, so a box kept alive after closing fails the test.
    EXPECT_TRUE(waitUntil([&] { return !box; }));
  }
}

TEST(DialogPrompter, MessageThenGoesOnOnceTheBoxIsClosedOrGone)
{
  for (const bool byOk : {true, false}) {
    SCOPED_TRACE(byOk ? "OK" : "window deleted");
    // Held by pointer so that the second pass can destroy the window, and with it its child box,
    // while the prompter lives on.
    auto window = std::make_unique<QWidget>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    DialogPrompter prompter(window.get());
    int closed = 0;
    prompter.showMessageThen(QStringLiteral("Title"), QStringLiteral("Text"), Prompter::Icon::Error,
                             [&] { ++closed; });
    QPointer<QMessageBox> box = shownMessage();
    ASSERT_TRUE(box);
    // The callback must wait for the box to close, not run when the call returns.
    EXPECT_EQ(closed, 0);
    if (byOk)
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    else
      window.reset();
    EXPECT_TRUE(waitUntil([&] { return !box; }));
    // One call on either path: a click on OK both closes and deletes the box, and must not count
    // twice.
    EXPECT_EQ(closed, 1);
  }
}
