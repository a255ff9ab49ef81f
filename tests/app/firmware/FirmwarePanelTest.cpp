// The firmware controls without a processor: browsing, starting without image or link, the
// update type and its password.
#include "app/FirmwarePanel.h"
#include "app/CPwdForm.h"
#include "app/NoticeBox.h"
#include "firmware/ServicePassword.h"
#include "session/ProcessorSession.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The firmware part of the main window, laid out plainly.
struct Window
{
  // The window is the first member, so it exists before the pointers that name it as parent and is
  // destroyed last. It owns the widgets below through the parent chain, which keeps them alive
  // until fw and session are gone.
  QWidget window;
  QWidget *group = new QWidget(&window);
  QPushButton *browse = new QPushButton("Browse for update file", group);
  QPushButton *program = new QPushButton("Start Programming", group);
  QWidget *panel = new QWidget(group);
  QRadioButton *firmware = new QRadioButton("Firmware", panel);
  QRadioButton *service = new QRadioButton("Service only", panel);
  QProgressBar *bar = new QProgressBar(group);
  QStringList info, records;
  ScriptedPrompter prompter;
  ProcessorSession session{LinkSettings{}};
  QTemporaryDir dir;
  // dir has to stand above settings, because this initialiser asks it for the path. The ini file
  // lies in the temporary directory, so each Window starts with settings of its own and removes
  // them with dir.
  DeviceSettings settings{dir.filePath("config.ini")};
  FirmwarePanel fw{{&window, group, browse, program, panel, firmware, service, bar,
                    [this](const QString &l) { info << l; },
                    [this](const QString &l) { records << l; }},
                   session,
                   prompter,
                   settings};

  // The connection has no context object and so lasts as long as session itself. That is sound
  // because info is declared before session and outlives it.
  Window()
  {
    // The window shows the session's lines in the same Info box as the panel's.
    QObject::connect(&session, &ProcessorSession::infoLine,
                     [this](const QString &l) { info << l; });
    firmware->setChecked(true);
    window.show();
  }

  // Writes a file of the given size and returns its path. The size is part of the name, so images
  // of different sizes can lie side by side in one test. QFile closes on leaving the function, so
  // the bytes are on disk before a caller browses to them.
  QString image(int size)
  {
    const QString path = dir.filePath(QStringLiteral("img%1.BIN").arg(size));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(size, 'x'));
    return path;
  }
};

// Answers the next password dialog with keys typed into its field, or cancels it.
void answerPasswordDialog(std::optional<QString> keys)
{
  // The zero timer fires on the next turn of an event loop, so this function must be called before
  // the click that opens the dialog. By then the dialog is the active modal widget and can be
  // found without a pointer from the panel.
  QTimer::singleShot(0, [keys] {
    auto *form = qobject_cast<TPwdForm *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    // No value means the dialog is dismissed. An empty string is a different case: nothing is
    // typed, but Enter is still pressed and the empty password is checked.
    if (!keys) {
      form->reject();
      return;
    }
    QTest::keyClicks(form->password, *keys);
    QTest::keyClick(form->password, Qt::Key_Enter);
  });
}

} // namespace

TEST(FirmwarePanel, BrowseSetsRangeAndCancelKeepsTheImage)
{
  Window w;
  // One scripted file for two browses: the first takes it, the second finds none left and counts
  // as cancelled.
  w.prompter.openFiles = {w.image(1500)};
  w.fw.firmwareOpenBtnClick();
  EXPECT_TRUE(w.session.imageLoaded());
  // Blocks hold 1024 bytes, so 1500 bytes make one full block and one with the remaining 476.
  EXPECT_EQ(w.bar->maximum(), 2);
  // The name, then what was read: size and block count.
  EXPECT_EQ(w.info, QStringList({w.dir.filePath("img1500.BIN"), "1500 bytes, 2 blocks"}));

  // Cancelled: the name of the last choice again; image, count and bar unchanged.
  w.bar->setValue(1);
  w.fw.firmwareOpenBtnClick();
  EXPECT_EQ(w.info.size(), 3);
  EXPECT_EQ(w.info.last(), w.dir.filePath("img1500.BIN"));
  EXPECT_TRUE(w.session.imageLoaded());
  EXPECT_EQ(w.session.blockCount(), 2);
  EXPECT_EQ(w.bar->value(), 1);
  EXPECT_EQ(w.session.image().block(0), QByteArray(1024, 'x'));
}

// A refused image also drops the one loaded before it. 261120 bytes would be exactly 255 blocks of
// 1024; after the refusal the 100-byte image is gone too, although the bar keeps its range.
TEST(FirmwarePanel, OversizedImageIsRefusedWithAnInfoLine)
{
  Window w;
  w.prompter.openFiles = {w.image(100), w.image(261120)};
  w.fw.firmwareOpenBtnClick();
  w.fw.firmwareOpenBtnClick();
  EXPECT_FALSE(w.session.imageLoaded());
  // Two lines for each browse: the file name, then either what was read or why it was refused.
  ASSERT_EQ(w.info.size(), 4);
  EXPECT_EQ(w.info[1], "100 bytes, 1 blocks");
  EXPECT_TRUE(w.info.last().startsWith("Image refused")) << w.info.last().toStdString();
  EXPECT_EQ(w.bar->maximum(), 1); // from the 100-byte image

  // Start now behaves as without an image.
  w.fw.programBTNClick();
  EXPECT_FALSE(w.panel->isEnabled());
}

// Looks through the top-level widgets of the whole application, not of one Window. A notice left
// open by one test would be counted in the next, so the tests close theirs before they end.
QList<NoticeBox *> shownNotices()
{
  QList<NoticeBox *> out;
  for (QWidget *top : QApplication::topLevelWidgets())
    if (auto *box = qobject_cast<NoticeBox *>(top); box && box->isVisible())
      out << box;
  return out;
}

TEST(FirmwarePanel, StartWithoutImageShowsNoticeAndLocksTheTypePanel)
{
  Window w;
  w.fw.programBTNClick();
  const QList<NoticeBox *> notices = shownNotices();
  ASSERT_EQ(notices.size(), 1);
  NoticeBox *notice = notices.first();
  EXPECT_EQ(notice->text(), "First browse for update file.");
  // Because the notice is not modal, programBTNClick returns while it is still up and the test can
  // go on to inspect it.
  EXPECT_FALSE(notice->isModal());
  // One button, OK, pressed by Enter.
  const QList<QAbstractButton *> buttons = notice->findChildren<QAbstractButton *>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.first()->text(), "&OK");
  EXPECT_TRUE(notice->okButton()->isDefault());
  EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(notice->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w.panel->isEnabled());
  EXPECT_TRUE(w.group->isEnabled());
  notice->close();
  EXPECT_TRUE(waitUntil([] { return shownNotices().isEmpty(); }));
}

// The notice goes away the ways a window does: its close box (a close request from the window
// system), Escape, its OK button by Enter or a click; pressing Start again never stacks a
// second one.
TEST(FirmwarePanel, NoImageNoticeClosesAndIsNeverDoubled)
{
  struct Row
  {
    const char *name;
    std::function<void(QWidget *)> close;
  };
  const Row rows[] = {
      {"close box",
       [](QWidget *box) {
         QCloseEvent close;
         // The event goes to the QWindow behind the widget, where a request from the window system
         // arrives. That handle is there because the notice has already been shown.
         QApplication::sendEvent(box->windowHandle(), &close);
       }},
      {"escape", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"enter", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"OK clicked",
       [](QWidget *box) {
         QTest::mouseClick(static_cast<NoticeBox *>(box)->okButton(), Qt::LeftButton);
       }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Window w;
    w.fw.programBTNClick();
    w.fw.programBTNClick();
    w.fw.programBTNClick();
    ASSERT_EQ(shownNotices().size(), 1);
    // QPointer turns null when the notice is destroyed, so the wait below proves deletion, not
    // just hiding.
    QPointer<QWidget> box = shownNotices().first();
    r.close(box);
    EXPECT_TRUE(waitUntil([&] { return box.isNull(); })) << "the notice is still there";
    EXPECT_TRUE(shownNotices().isEmpty());
    // After the old notice is gone, Start must bring up a new one; the check against doubling may
    // not hold on to a closed box.
    w.fw.programBTNClick();
    EXPECT_EQ(shownNotices().size(), 1);
    shownNotices().first()->close();
  }
}

TEST(FirmwarePanel, StartWhileDisconnectedOnlyAddsAnInfoLine)
{
  Window w;
  // Any loaded image will do here: it takes Start past the check for an image, so that the missing
  // link is what stops it.
  w.prompter.openFiles = {w.image(10)};
  w.fw.firmwareOpenBtnClick();
  w.fw.programBTNClick();
  EXPECT_EQ(w.info.last(), "Please connect the device firstly");
  EXPECT_TRUE(w.panel->isEnabled());
  EXPECT_TRUE(w.group->isEnabled());
  EXPECT_EQ(w.session.updateStage(), FirmwareProgrammer::Stage::Idle);
}

// Each row types into a real dialog and compares the session's type, the message and the radio
// buttons. The last row but one types 17 characters, of which the field keeps 16; the remaining
// text is not the password, so it is refused.
TEST(FirmwarePanel, ServiceOnlyNeedsThePassword)
{
  using Type = FirmwareProgrammer::Type;
  const struct
  {
    const char *name;
    std::optional<QString> keys;
    Type type;
    bool message;
  } cases[] = {{"correct, Enter in the field", QString("KVOR6385"), Type::ServiceOnly, false},
               {"blanks around it", QString("  KVOR6385  "), Type::ServiceOnly, false},
               {"other letter case", QString("kvor6385"), Type::Firmware, true},
               {"empty", QString(), Type::Firmware, true},
               {"cut at 16 characters", QString("KVOR6385KVOR6385X"), Type::Firmware, true},
               {"dialog closed", std::nullopt, Type::Firmware, false}};
  for (const auto &c : cases) {
    Window w;
    // A value other than 0, so that the reset expected in every row, the closed dialog included,
    // can be seen.
    w.bar->setValue(3);
    answerPasswordDialog(c.keys);
    w.service->click();
    EXPECT_EQ(w.session.updateType(), c.type) << c.name;
    EXPECT_EQ(w.prompter.asked.contains("Password valid.|Password is incorrect"), c.message)
        << c.name;
    // Without the right password the choice falls back to firmware, so the buttons and the session
    // agree on the type.
    EXPECT_EQ(w.firmware->isChecked(), c.type == Type::Firmware) << c.name;
    EXPECT_EQ(w.bar->value(), 0) << c.name;
  }
}

TEST(FirmwarePanel, PasswordChangedInSettingsIsTheOneAsked)
{
  Window w;
  // Stored after fw was built, so the panel passes only if it looks the password up when asked and
  // does not keep an earlier copy.
  ASSERT_TRUE(ServicePassword(w.settings).set("NewOne"));
  answerPasswordDialog(QString("KVOR6385"));
  w.service->click();
  EXPECT_EQ(w.session.updateType(), FirmwareProgrammer::Type::Firmware);
  answerPasswordDialog(QString("NewOne"));
  w.service->click();
  EXPECT_EQ(w.session.updateType(), FirmwareProgrammer::Type::ServiceOnly);
}
