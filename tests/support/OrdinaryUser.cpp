/*
 * Runs the current case a second time in a child process as another user when this process is
 * root, and turns the child's outcome into failures of the parent's test. In the child geteuid()
 * is no longer 0, so proceed() returns true there and the case body runs. In the root parent it
 * returns false on every path, so the body is skipped.
 */
#include "support/OrdinaryUser.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace ordinaryuser {

bool proceed()
{
  if (geteuid() != 0)
    return true;
  const passwd *nobody = getpwnam("nobody");
  if (!nobody) {
    ADD_FAILURE() << "running as root and there is no user \"nobody\" to run the case as";
    return false;
  }
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The exact suite and case name, such as --gtest_filter=Port.RefusedWithoutPermission, so the
  // child runs one case; the "1 test." looked for in its output relies on that.
  const QString filter =
      QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());

  QProcess child;
  childprocess::endWithTest(child);
  child.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child may not write into root's home or runtime folder.
  env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  child.setProcessEnvironment(env);
  child.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
               QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
               QStringLiteral("--"), QCoreApplication::applicationFilePath(), filter});
  if (!child.waitForStarted()) {
    ADD_FAILURE() << "setpriv did not start: " << child.errorString().toStdString();
    return false;
  }
  const bool ended = child.waitForFinished(300000);
  if (!ended)
    child.kill();
  // After a kill this collects the ended child, so that the output and exit status read below are
  // final.
  child.waitForFinished();
  const std::string output = child.readAll().toStdString();
  EXPECT_TRUE(ended) << "the case run as nobody did not end:\n" << output;
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << "the case failed when run as nobody:\n" << output;
  // A case that skipped or was not found there has not shown anything.
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos)
      << "the case did not run and pass as nobody:\n"
      << output;
  return false;
}

} // namespace ordinaryuser
