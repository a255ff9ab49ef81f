// kelvo-sim: the processor on a pseudo-terminal, for running and testing without hardware.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "settings/ConfigLocation.h"
#include "sim/ReplaySession.h"
#include "sim/SimOptions.h"
#include "sim/SimSession.h"
#include "sim/TrialImage.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
  const char b = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &b, 1);
}

// A trace that lost lines is a failed run, whatever else happened.
int traceChecked(int status, const QString &traceError)
{
  if (traceError.isEmpty())
    return status;
  std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(traceError));
  return status == 0 ? 1 : status;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  // Its help and its errors for people in the language of the other programs (--language,
  // else the setting of config.ini, else the system's). What programs and tests read stays as
  // it is: the port's path on stdout and the trace.
  const LanguageChoice language =
      LanguageChoice::choose(LanguageChoice::argument(app.arguments()),
                             DeviceSettings(ConfigLocation::standard().iniPath()));
  translators::install(language.code);
  if (!language.ok()) {
    std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(language.errorText()));
    return 2;
  }
  SimOptions options;
  QString error, help;
  if (!parseSimOptions(app.arguments(), &options, &error, &help)) {
    if (error.isEmpty()) {
      std::fputs(qPrintable(help), stdout);
      return 0;
    }
    std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(error));
    return 2;
  }

  if (!options.makeImagePath.isEmpty()) {
    if (const QString refused = trialimage::checkTarget(options.makeImagePath);
        !refused.isEmpty()) {
      std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(refused));
      return 2;
    }
    if (const QString failed = trialimage::write(options.makeImagePath, options.imageBlocks);
        !failed.isEmpty()) {
      std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(failed));
      return 1;
    }
    std::printf(
        "%s\n",
        qPrintable(QCoreApplication::translate(
                       "kelvo-sim", "Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an "
                                    "update with.")
                       .arg(options.makeImagePath)
                       .arg(options.imageBlocks)
                       .arg(trialimage::make(options.imageBlocks).size())));
    return 0;
  }

  // SIGTERM and SIGINT end the event loop, so the link is removed on the way out.
  if (::pipe(g_signalPipe) != 0)
    return 1;
  QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);

  if (!options.replayPath.isEmpty()) {
    ReplaySession replay(options);
    if (!replay.start(&error)) {
      std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(error));
      return 2;
    }
    // A signal ends the replay as the host closing would: what has not come is missing.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &replay, &ReplaySession::stop);
    QObject::connect(&replay, &ReplaySession::finished, &app, &QCoreApplication::exit);
    std::printf("%s\n", qPrintable(replay.portPath()));
    std::fflush(stdout);
    return traceChecked(app.exec(), replay.traceError());
  }

  QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app,
                   [] { QCoreApplication::quit(); });
  SimSession session(options);
  if (!session.start(&error)) {
    std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(error));
    return 1;
  }
  QObject::connect(&session, &SimSession::finished, &app, &QCoreApplication::exit);
  std::printf("%s\n", qPrintable(session.portPath()));
  std::fflush(stdout);
  const int status = traceChecked(app.exec(), session.traceError());
  // A state or firmware file that could not be written fails the run as well.
  return traceChecked(status, session.writeError());
}
