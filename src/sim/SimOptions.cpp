/*
 * Turns the simulator's command line into a SimOptions, or into one message saying why it cannot.
 * The checks run in a fixed order: syntax, help and version, stray arguments, the image-making
 * mode, which options go together, and last the values of the delays and counts. Making an image
 * returns early, so the later checks concern only simulating and replaying. Fields are filled
 * along the way, so after a false result the struct may be half filled and must not be used.
 */
#include "sim/SimOptions.h"

#include "files/FileCheck.h"
#include "i18n/LanguageChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <version/ProgramVersion.h>

#include "firmware/FirmwareImage.h"
#include "sim/TrialImage.h"

namespace {

// Only marked for translation here, because this constant is set up before main installs a
// translator. The lookup happens in translate() when the parser is built.
const char *const kDescription = QT_TRANSLATE_NOOP(
    "kelvo-sim",
    "Simulates the processor on a pseudo-terminal. The first line on stdout is the path of\n"
    "the port to open (57600 8N1). Every frame received and sent is traced as hex.\n"
    "Frames sent are counted from 1, unasked ones included; frames received likewise.");

// Leaves *out alone when the option is absent, so the caller's default stands. toInt also fails on
// overflow, so 3000000000 is refused just as "x" and "-1" are, while 0 passes.
bool toCount(const QCommandLineParser &p, const char *name, int *out, QString *error)
{
  if (!p.isSet(name))
    return true;
  bool ok = false;
  const int v = p.value(name).toInt(&ok);
  if (!ok || v < 0) {
    *error = QCoreApplication::translate("kelvo-sim", "--%1 needs a whole number of 0 or more")
                 .arg(name);
    return false;
  }
  *out = v;
  return true;
}

// Works like toCount but takes fractions, so "1.5" is one and a half seconds. Negative values must
// be refused because the delays default to -1, which SimSession::start reads as "do not send"; 0
// is a real delay and sends as soon as the event loop runs.
bool toSeconds(const QCommandLineParser &p, const char *name, double *out, QString *error)
{
  if (!p.isSet(name))
    return true;
  bool ok = false;
  const double v = p.value(name).toDouble(&ok);
  if (!ok || v < 0) {
    *error = QCoreApplication::translate("kelvo-sim", "--%1 needs seconds (0 or more)").arg(name);
    return false;
  }
  *out = v;
  return true;
}

// No two of the files named are one file (device and inode, so a hard link or a symbolic link
// is caught): the trace never overwrites the recording it plays or the state it loads.
bool checkDistinct(const SimOptions &o, QString *error)
{
  const std::pair<const char *, QString> named[] = {{"replay", o.replayPath},
                                                    {"state", o.statePath},
                                                    {"firmware-out", o.firmwareOut},
                                                    {"trace", o.tracePath},
                                                    {"link", o.linkPath}};
  // The inner loop starts after i, so each pair is compared once (ten pairs for the five names)
  // and no entry is compared with itself.
  for (size_t i = 0; i < std::size(named); ++i)
    for (size_t j = i + 1; j < std::size(named); ++j)
      if (filecheck::sameFile(named[i].second, named[j].second)) {
        *error = QCoreApplication::translate("kelvo-sim", "--%1 %2 is the same file as --%3 %4")
                     .arg(QLatin1String(named[j].first), named[j].second,
                          QLatin1String(named[i].first), named[i].second);
        return false;
      }
  return true;
}

} // namespace

bool parseSimOptions(const QStringList &arguments, SimOptions *o, QString *error, QString *helpText)
{
  QCommandLineParser p;
  p.setApplicationDescription(QCoreApplication::translate("kelvo-sim", kDescription));
  p.addOption(LanguageChoice::option());
  // Help and version are declared as ordinary options because their text goes back to the caller
  // through helpText instead of being printed by the parser.
  const QCommandLineOption help({"h", "help"},
                                QCoreApplication::translate("kelvo-sim", "Show this help."));
  p.addOption(help);
  const QCommandLineOption version("version",
                                   QCoreApplication::translate("kelvo", "Show the version."));
  p.addOption(version);
  // Descriptions in the language installed; the names and value names stay as typed.
  p.addOptions({
      {"link",
       QCoreApplication::translate("kelvo-sim", "Also make a symbolic link PATH to the port."),
       "PATH"},
      {"state",
       QCoreApplication::translate(
           "kelvo-sim", "Load the 16 presets and the PIN from FILE and save every change there."),
       "FILE"},
      {"firmware-out",
       QCoreApplication::translate("kelvo-sim", "Write the firmware image received to FILE."),
       "FILE"},
      {"trace", QCoreApplication::translate("kelvo-sim", "Trace to FILE instead of stderr."),
       "FILE"},
      {"send-getaddr-after",
       QCoreApplication::translate("kelvo-sim",
                                   "Send GETADDR after S seconds; check the ADDRANSWER."),
       "S"},
      {"send-signoff-after",
       QCoreApplication::translate("kelvo-sim",
                                   "Send SIGNOFF after S seconds; check the host's SIGNOFF."),
       "S"},
      {"send-170-after",
       QCoreApplication::translate("kelvo-sim", "Send code 170 after S seconds (needs no answer)."),
       "S"},
      {"corrupt-reply",
       QCoreApplication::translate("kelvo-sim",
                                   "Flip one byte of the Nth frame sent (its checksum fails)."),
       "N"},
      {"drop-reply", QCoreApplication::translate("kelvo-sim", "Do not send the Nth frame."), "N"},
      {"garbage-every",
       QCoreApplication::translate("kelvo-sim", "Send garbage bytes before every Nth frame."), "N"},
      {"garbage",
       QCoreApplication::translate("kelvo-sim", "The garbage bytes, as hex (default 55AA)."),
       "HEX"},
      {"silent-after",
       QCoreApplication::translate("kelvo-sim", "Answer no frame received after the Nth."), "N"},
      {"vanish-after",
       QCoreApplication::translate(
           "kelvo-sim", "After answering the Nth frame received, close the port and exit."),
       "N"},
      {"silent-after-reply",
       QCoreApplication::translate("kelvo-sim", "Send no frame after the Nth frame sent."), "N"},
      {"vanish-after-reply",
       QCoreApplication::translate("kelvo-sim",
                                   "After sending the Nth frame, close the port and exit."),
       "N"},
      {"wire-baud",
       QCoreApplication::translate(
           "kelvo-sim", "Send and take in at most N/10 bytes a second, as a real line at N baud."),
       "N"},
      {"replay",
       QCoreApplication::translate(
           "kelvo-sim",
           "Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a "
           "support log): check each request of the host against the recorded one and send the "
           "frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at "
           "the first mismatch (told on stderr and in the trace)."),
       "TRACE"},
      {"replay-loose",
       QCoreApplication::translate(
           "kelvo-sim", "A request matches by its command alone (block contents may differ).")},
      {"replay-timing",
       QCoreApplication::translate(
           "kelvo-sim", "Send the recorded frames with their recorded delays (else at once).")},
      {"replay-port",
       QCoreApplication::translate("kelvo-sim",
                                   "Play the frames of port NAME of a trace of several ports."),
       "NAME"},
      {"make-image",
       QCoreApplication::translate(
           "kelvo-sim",
           "Write a firmware image to try an update with to FILE (a new file) and exit; no "
           "processor is simulated."),
       "FILE"},
      {"blocks",
       QCoreApplication::translate(
           "kelvo-sim",
           "The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60)."),
       "N"},
  });
  // parse() only reports a problem, where process() would print it and end the program. That
  // leaves the output stream and the exit code to main.
  if (!p.parse(arguments)) {
    *error = p.errorText();
    return false;
  }
  // Tested before the remaining checks, so --help still works beside arguments that would be
  // refused. With both options given, help wins. The error must be left empty, since main tells
  // this false from a failure by that alone.
  if (p.isSet(help) || p.isSet(version)) {
    *helpText =
        p.isSet(help) ? p.helpText() : programVersionText(QStringLiteral("kelvo-sim")) + u'\n';
    error->clear();
    return false;
  }
  if (!p.positionalArguments().isEmpty()) {
    *error = QCoreApplication::translate("kelvo-sim", "unexpected argument %1")
                 .arg(p.positionalArguments().first());
    return false;
  }
  // value() gives an empty string for an option that was not given, and an empty path is what the
  // session takes as "not wanted", so absence needs no test here.
  o->linkPath = p.value("link");
  o->statePath = p.value("state");
  o->firmwareOut = p.value("firmware-out");
  o->tracePath = p.value("trace");
  o->replayPath = p.value("replay");
  o->replayPort = p.value("replay-port");
  o->replayLoose = p.isSet("replay-loose");
  o->replayTiming = p.isSet("replay-timing");
  if (p.isSet("make-image")) {
    o->makeImagePath = p.value("make-image");
    // main chooses the image mode by a non-empty makeImagePath. An empty name let through here
    // would start the simulator instead.
    if (o->makeImagePath.isEmpty()) {
      *error = QCoreApplication::translate("kelvo-sim", "--make-image needs a file name");
      return false;
    }
    // Only the image is made: any option of the simulator says something else was meant.
    for (const QString &name : p.optionNames())
      if (name != QLatin1String("make-image") && name != QLatin1String("blocks")) {
        *error = QCoreApplication::translate(
                     "kelvo-sim", "--%1 cannot be used with --make-image, which simulates no "
                                  "processor")
                     .arg(name);
        return false;
      }
    // The default goes in first and --blocks replaces it, so --make-image alone gives 60 blocks
    // and --blocks 3 gives 3.
    o->imageBlocks = trialimage::kDefaultBlocks;
    if (p.isSet("blocks")) {
      bool ok = false;
      o->imageBlocks = p.value("blocks").toInt(&ok);
      // Text that is no number clears ok, and 0 fails the lower bound. The upper bound and the
      // message share one constant, so they cannot drift apart.
      if (!ok || o->imageBlocks < 1 || o->imageBlocks > FirmwareImage::kMaxBlocks) {
        *error = QCoreApplication::translate("kelvo-sim", "--blocks needs a number from 1 to %1")
                     .arg(FirmwareImage::kMaxBlocks);
        return false;
      }
    }
    // Leaves before checkDistinct, as none of the paths it compares can be set in this mode. The
    // target itself is checked by trialimage::checkTarget, called from main.
    return true;
  }
  // Reached only without --make-image, where a block count would have no effect; refusing it tells
  // the user so.
  if (p.isSet("blocks")) {
    *error = QCoreApplication::translate("kelvo-sim", "--blocks goes with --make-image FILE");
    return false;
  }
  // Catches an empty value as in --replay "". From here on an empty replayPath means "no replay",
  // so without this test the simulated processor would run although a replay was asked for.
  if (p.isSet("replay") && o->replayPath.isEmpty()) {
    *error = QCoreApplication::translate("kelvo-sim", "--replay needs a trace file");
    return false;
  }
  // Replay and simulation shut each other out, and replayPath decides between them. The options in
  // neither list, such as --link, --trace and --wire-baud, go with both.
  if (o->replayPath.isEmpty()) {
    for (const char *name : {"replay-loose", "replay-timing", "replay-port"})
      if (p.isSet(name)) {
        *error =
            QCoreApplication::translate("kelvo-sim", "--%1 goes with --replay TRACE").arg(name);
        return false;
      }
  } else {
    // The recorded processor answers; nothing of the simulated one is played with it.
    for (const char *name :
         {"state", "firmware-out", "send-getaddr-after", "send-signoff-after", "send-170-after",
          "corrupt-reply", "drop-reply", "garbage-every", "garbage", "silent-after", "vanish-after",
          "silent-after-reply", "vanish-after-reply"})
      if (p.isSet(name)) {
        *error = QCoreApplication::translate(
                     "kelvo-sim", "--%1 cannot be used with --replay: the trace says what the "
                                  "processor does")
                     .arg(name);
        return false;
      }
  }
  if (p.isSet("garbage")) {
    // fromHex skips characters that are not hex digits, so "55AA" and "55 AA" both give two bytes,
    // and only text without a single hex digit, such as "zz", ends up empty and is refused.
    // Without the option the default of FaultOptions stays.
    o->faults.garbage = QByteArray::fromHex(p.value("garbage").toLatin1());
    if (o->faults.garbage.isEmpty()) {
      *error = QCoreApplication::translate("kelvo-sim", "--garbage needs hex bytes");
      return false;
    }
  }
  // The chain stops at the first false, so error keeps the message of the first check that failed
  // and no later one can replace it. An option added here needs its default in the struct, since
  // the helpers write nothing when it is absent.
  return checkDistinct(*o, error) && toSeconds(p, "send-getaddr-after", &o->getAddrAfter, error) &&
         toSeconds(p, "send-signoff-after", &o->signOffAfter, error) &&
         toSeconds(p, "send-170-after", &o->quietAfter, error) &&
         toCount(p, "corrupt-reply", &o->faults.corruptFrame, error) &&
         toCount(p, "drop-reply", &o->faults.dropFrame, error) &&
         toCount(p, "garbage-every", &o->faults.garbageEvery, error) &&
         toCount(p, "silent-after", &o->faults.silentAfter, error) &&
         toCount(p, "vanish-after", &o->faults.vanishAfter, error) &&
         toCount(p, "silent-after-reply", &o->faults.silentAfterSent, error) &&
         toCount(p, "vanish-after-reply", &o->faults.vanishAfterSent, error) &&
         toCount(p, "wire-baud", &o->wireBaud, error);
}
