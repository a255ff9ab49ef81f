// kelvo-cli doctor --fix: a udev rule for the processor's USB serial adapter, written and loaded;
// doctor --unfix takes it away again.
#include "cli/commands/DoctorFix.h"

#include "cli/CliCommand.h"
#include "link/PortList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// Applies to each wait on its own: once for the start, once for the end, and once more after a
// kill.
constexpr int kUdevadmMs = 30000;
// Upper limit on what is read for the comparison, so a huge file under the rule's name is not
// loaded whole.
constexpr qint64 kLongestRuleFile = 64 * 1024;

// What stands at a rule's path. `Different` also covers a file that cannot be read; `NotAFile`
// covers links, folders and other special entries, which are not replaced even with `--yes`.
enum class OnDisk { Absent, Same, Different, NotAFile };

// One adapter with the file that belongs to it. `onDisk` is the state found when `ruleFor` built
// the rule; it is not updated after writing.
struct Rule
{
  UsbAdapter adapter;
  QString path;
  QString text;
  OnDisk onDisk = OnDisk::Absent;
};

// Compares the file byte for byte with the text that would be written, so a changed comment or
// line ending already makes it `Different`.
OnDisk onDisk(const QString &path, const QString &text)
{
  const QFileInfo info(path);
  // The link test has to come first: `exists()` follows links, so a dangling link would otherwise
  // pass for `Absent`.
  if (info.isSymLink() || (info.exists() && !info.isFile()))
    return OnDisk::NotAFile;
  if (!info.exists())
    return OnDisk::Absent;
  QFile file(path);
  // An unreadable file may hold anything, so it counts as `Different` and is replaced only with
  // `--yes`.
  if (!file.open(QIODevice::ReadOnly))
    return OnDisk::Different;
  return file.read(kLongestRuleFile) == text.toUtf8() ? OnDisk::Same : OnDisk::Different;
}

Rule ruleFor(const UsbAdapter &adapter, const UdevPlaces &places)
{
  Rule rule{adapter, QDir(places.rulesDir).filePath(udevRuleFileName(adapter)),
            udevRuleText(adapter)};
  rule.onDisk = onDisk(rule.path, rule.text);
  return rule;
}

// Makes a word fit to paste into a shell. Plain words stay as they are; others go into single
// quotes, where a quote inside has to close, escape and reopen them: it's becomes 'it'\''s'. An
// empty word does not match the pattern and becomes ''.
QString shellQuoted(const QString &word)
{
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=,-]+$"));
  if (plain.match(word).hasMatch())
    return word;
  QString quoted = word;
  return '\'' + quoted.replace('\'', QStringLiteral("'\\''")) + '\'';
}

// What to run as root to write the same rules: this program by its full path (sudo's own
// search path may find another), each port named.
QString sudoLine(const QStringList &ports, bool yes,
                 const QString &action = QStringLiteral("--fix"))
{
  QString line = QStringLiteral("sudo ") + shellQuoted(QCoreApplication::applicationFilePath()) +
                 QStringLiteral(" doctor ") + action;
  for (const QString &port : ports)
    line += QStringLiteral(" --port ") + shellQuoted(port);
  return yes ? line + QStringLiteral(" --yes") : line;
}

// Names the port of each rule, so the run as root works on the same adapters even if it was
// started without `--port`.
QString sudoLine(const std::vector<Rule> &rules, bool yes)
{
  QStringList ports;
  for (const Rule &r : rules)
    ports << r.adapter.port;
  return sudoLine(ports, yes);
}

// Indents by two spaces and drops empty lines, then cuts the last newline: "a\n\nb\n" becomes "
// a\n  b".
QString indented(const QString &text)
{
  QString out;
  for (const QString &line : text.split('\n', Qt::SkipEmptyParts))
    out += QStringLiteral("  ") + line + '\n';
  return out.chopped(1);
}

QJsonObject ruleJson(const Rule &r)
{
  return {{"port", r.adapter.port},
          {"vendorId", r.adapter.vendorId},
          {"productId", r.adapter.productId},
          {"file", r.path},
          {"rule", r.text},
          {"inPlace", r.onDisk == OnDisk::Same}};
}

// Runs udevadm with `arguments`; false with the reason when it could not be run or failed.
enum class Ran { Ok, Missing, Failed };
// `Missing` means the program did not start, `Failed` that it ran but timed out, crashed or
// returned nonzero. Callers treat the two differently, so they must stay apart. `reason` is left
// untouched on `Ok`.
Ran udevadm(const UdevPlaces &places, const QStringList &arguments, QString *reason)
{
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(places.udevadm, arguments);
  if (!p.waitForStarted(kUdevadmMs)) {
    *reason = p.errorString();
    return Ran::Missing;
  }
  // Closes the child's standard input, so that a read from it meets end of file instead of
  // waiting.
  p.closeWriteChannel();
  const QString command = places.udevadm + ' ' + arguments.join(' ');
  if (!p.waitForFinished(kUdevadmMs)) {
    p.kill();
    // Waits again after the kill so that the process is gone before `p` is destroyed; QProcess
    // warns when it is destroyed while still running.
    p.waitForFinished(kUdevadmMs);
    *reason = QCoreApplication::translate("Cli", "%1 did not finish within %2 s")
                  .arg(command)
                  .arg(kUdevadmMs / 1000);
    return Ran::Failed;
  }
  // Both are needed: after a crash the exit code alone says nothing reliable.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    const QString said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    *reason = QCoreApplication::translate("Cli", "%1 failed (exit status %2)%3")
                  .arg(command)
                  .arg(p.exitCode())
                  .arg(said.isEmpty() ? QString() : QStringLiteral(": ") + said);
    return Ran::Failed;
  }
  return Ran::Ok;
}

// Has udev read its rules again and the tty devices present follow them.
Ran reloadUdev(const UdevPlaces &places, QString *reason)
{
  // The order matters: a trigger before the reload would run the devices through the old rules. If
  // the reload fails, the trigger is skipped and `reason` keeps the reload's message.
  Ran ran = udevadm(places, {QStringLiteral("control"), QStringLiteral("--reload")}, reason);
  if (ran == Ran::Ok)
    ran = udevadm(places,
                  {QStringLiteral("trigger"), QStringLiteral("--action=change"),
                   QStringLiteral("--subsystem-match=tty")},
                  reason);
  return ran;
}

// The first line of every rule file doctor --fix writes says so.
bool writtenByFix(const QString &path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray first = file.readLine(1024);
  // Compares only the fixed start and the fixed end phrase; what stands between them may vary. The
  // wording has to agree with what `udevRuleText` writes, or `--unfix` would ask for `--yes` on
  // its own files.
  return first.startsWith("# The Kelvo processor's USB serial adapter ") &&
         first.contains(", written by kelvo-cli doctor --fix.");
}

// Writes through QSaveFile: the text goes to a temporary file that takes the rule's name only at
// `commit()`. On an early return an existing file stays as it was.
bool writeRule(const Rule &rule, QString *error)
{
  QSaveFile file(rule.path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  // The result needs no check here: QSaveFile remembers a write error and `commit()` then returns
  // false. The mode is set before the commit, so the file never appears under its name with
  // narrower rights.
  file.write(rule.text.toUtf8());
  // udev reads rules as root; everyone may read them, as the system's own.
  if (::fchmod(file.handle(), 0644) != 0 || !file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

} // namespace

// The read-only counterpart of `fixUdevRules`: for each adapter it says that the rule is in place
// or which command would write it. Nothing is changed on disk.
void showUdevRules(CliContext &ctx, const UdevPlaces &places, const QStringList &ports)
{
  QStringList shown;
  for (const QString &port : ports) {
    QString why;
    const std::optional<UsbAdapter> adapter = findUsbAdapter(port, places.sysfs, &why);
    if (!adapter)
      continue; // not a USB adapter: no rule to offer
    const Rule rule = ruleFor(*adapter, places);
    // Adapters that lead to the same file share one rule, so it is shown once, under the first
    // port that needs it.
    if (shown.contains(rule.path))
      continue;
    shown << rule.path;
    // Sent for rules already in place too; the `inPlace` field tells them apart.
    ctx.out.event(QStringLiteral("udevRule"), ruleJson(rule));
    if (rule.onDisk == OnDisk::Same) {
      ctx.out.say(QCoreApplication::translate("Cli", "%1: the udev rule %2 is in place.")
                      .arg(port, rule.path));
      continue;
    }
    // The suggested command carries `--yes` only when a different file is there, because
    // `fixUdevRules` refuses to replace it without that.
    ctx.out.say(
        QCoreApplication::translate("Cli", "Hint: for the adapter of %1, '%2' writes %3%4:\n%5")
            .arg(port, sudoLine({rule}, rule.onDisk == OnDisk::Different), rule.path,
                 rule.onDisk == OnDisk::Different
                     ? QCoreApplication::translate("Cli", " (replacing what it holds now)")
                     : QString(),
                 indented(rule.text)));
  }
}

// Works in stages: collect the rules, check them all, show them, write those that differ, reload
// udev. No file is touched before the last check has passed, so a refusal leaves the folder
// unchanged.
int fixUdevRules(CliContext &ctx, const UdevPlaces &places)
{
  const bool named = !ctx.options.ports.isEmpty();
  const QStringList ports = named ? ctx.options.ports : portlist::availablePaths({});
  std::vector<Rule> rules;
  for (const QString &port : ports) {
    QString why;
    const std::optional<UsbAdapter> adapter = findUsbAdapter(port, places.sysfs, &why);
    if (!adapter) {
      // A port the user named must be a USB adapter, otherwise the command fails with the reason;
      // a port found by listing is simply skipped.
      if (named)
        return ctx.out.fail(cliexit::kUsage, why, {{"port", port}});
      continue; // a present port that is no USB adapter (ttyS0) is not the processor
    }
    Rule rule = ruleFor(*adapter, places);
    // One entry per file: two adapters with the same rule file would otherwise have it shown and
    // written twice.
    if (std::none_of(rules.begin(), rules.end(),
                     [&](const Rule &r) { return r.path == rule.path; }))
      rules.push_back(std::move(rule));
  }
  if (rules.empty())
    return ctx.out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "no USB serial adapter found: plug the processor in or "
                                           "name its port with --port"));

  // Everything is checked before anything is written.
  for (const Rule &r : rules) {
    // `--yes` does not help here; it only allows replacing a regular file, as the next check
    // shows.
    if (r.onDisk == OnDisk::NotAFile)
      return ctx.out.fail(
          cliexit::kUsage,
          QCoreApplication::translate("Cli", "%1 is not a regular file; it is never replaced")
              .arg(r.path));
    if (r.onDisk == OnDisk::Different && !ctx.options.yes)
      return ctx.out.fail(
          cliexit::kUsage,
          QCoreApplication::translate("Cli", "%1 exists and holds another rule; give --yes to "
                                             "replace it")
              .arg(r.path));
  }
  const QFileInfo folder(places.rulesDir);
  // A rule goes into udev's own folder, never through a link into another one.
  if (folder.isSymLink())
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate(
                            "Cli", "the udev rules folder %1 is a symbolic link (to %2); no "
                                   "rule is written through it")
                            .arg(places.rulesDir, folder.symLinkTarget()));
  if (!folder.isDir())
    return ctx.out.fail(
        cliexit::kFailed,
        QCoreApplication::translate("Cli", "the udev rules folder %1 does not exist: is udev "
                                           "installed?")
            .arg(places.rulesDir));
  // Found out before the rules are shown, because it decides the wording: "Writing" only when it
  // will really happen. `access()` answers for the real user, which under sudo is root.
  const bool mayWrite = ::access(QFile::encodeName(places.rulesDir).constData(), W_OK) == 0;
  QJsonArray files;
  for (const Rule &r : rules) {
    ctx.out.event(QStringLiteral("udevRule"), ruleJson(r));
    files.append(r.path);
    if (r.onDisk == OnDisk::Same)
      ctx.out.say(
          QCoreApplication::translate("Cli", "%1 is in place:\n%2").arg(r.path, indented(r.text)));
    else if (mayWrite)
      ctx.out.say(
          QCoreApplication::translate("Cli", "Writing %1:\n%2").arg(r.path, indented(r.text)));
    else
      ctx.out.say(QCoreApplication::translate("Cli", "The rule for %1 goes into %2:\n%3")
                      .arg(r.adapter.port, r.path, indented(r.text)));
  }
  const bool allInPlace = std::all_of(rules.begin(), rules.end(),
                                      [](const Rule &r) { return r.onDisk == OnDisk::Same; });
  // With nothing left to write, a user without write access gets a success. With write access the
  // run goes on and reloads udev even when all rules are in place.
  if (!mayWrite && allInPlace)
    return ctx.out.done({{"files", files}, {"reloaded", false}});
  // Fails, but hands over the full command to run instead, as text and in the JSON field
  // `command`. A `--yes` already given is carried along, so the run as root does not stop at the
  // replacement check.
  if (!mayWrite)
    return ctx.out.fail(
        cliexit::kFailed,
        QCoreApplication::translate("Cli", "%1 can be written by root only; run\n  %2")
            .arg(places.rulesDir, sudoLine(rules, ctx.options.yes)),
        {{"command", sudoLine(rules, ctx.options.yes)}});
  for (const Rule &r : rules) {
    QString error;
    // The state is tested first, so a file already in place is not rewritten. The first failed
    // write ends the command before udev is reloaded.
    if (r.onDisk != OnDisk::Same && !writeRule(r, &error))
      return ctx.out.fail(
          cliexit::kFailed,
          QCoreApplication::translate("Cli", "cannot write %1: %2").arg(r.path, error));
  }

  // The rule applies to devices from their next event on: udev reads the rules again and
  // the adapters present are told to change.
  QString reason;
  const Ran ran = reloadUdev(places, &reason);
  // Still a success, since the rules are on disk; `reloaded` being false tells a script that the
  // adapter has to be plugged in again.
  if (ran == Ran::Missing) {
    ctx.out.say(QCoreApplication::translate(
                    "Cli", "%1 could not be run (%2): udev reads the new rule by itself at "
                           "the next device event; unplug the adapter and plug it in again.")
                    .arg(places.udevadm, reason));
    return ctx.out.done({{"files", files}, {"reloaded", false}});
  }
  // Unlike `Missing`, this ends as a failure, though the files stay written; they are listed in
  // the result for that reason.
  if (ran == Ran::Failed)
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate(
                            "Cli", "%1; the rule is written: unplug the adapter and plug it "
                                   "in again")
                            .arg(reason),
                        {{"files", files}});
  ctx.out.say(QCoreApplication::translate(
      "Cli", "udev reloaded its rules; the adapter's port now follows them."));
  return ctx.out.done({{"files", files}, {"reloaded", true}});
}

// Follows the same stages as `fixUdevRules`: find the files, check them all, remove them, reload
// udev.
int unfixUdevRules(CliContext &ctx, const UdevPlaces &places)
{
  // The files: those of the adapters named, else every file of the name doctor --fix gives.
  QStringList files;
  if (!ctx.options.ports.isEmpty()) {
    for (const QString &port : ctx.options.ports) {
      QString why;
      const std::optional<UsbAdapter> adapter = findUsbAdapter(port, places.sysfs, &why);
      // The file name is derived from the adapter, so a named port has to lead to one that is
      // present. Without `--port` the folder is searched by name instead, which also finds rules
      // of adapters that are unplugged.
      if (!adapter)
        return ctx.out.fail(cliexit::kUsage, why, {{"port", port}});
      const QString path = QDir(places.rulesDir).filePath(udevRuleFileName(*adapter));
      if (!files.contains(path))
        files << path;
    }
  } else {
    // Has to match the names `udevRuleFileName` gives, such as 70-kelvo-processor-0403-6001.rules.
    // It is anchored at both ends, so a backup copy with a further suffix is left alone.
    static const QRegularExpression ours(
        QStringLiteral("^70-kelvo-processor-[0-9a-f]{4}-[0-9a-f]{4}\\.rules$"));
    const QDir dir(places.rulesDir);
    // `QDir::System` makes the listing include dangling links and special files. They then reach
    // the check below and are refused by name instead of being passed over.
    for (const QString &name : dir.entryList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
      if (ours.match(name).hasMatch())
        files << dir.filePath(name);
  }

  // Everything is checked before anything is removed.
  QStringList present;
  for (const QString &path : files) {
    const QFileInfo info(path);
    // A dangling link does not "exist" for QFileInfo, but something is there all the same; only a
    // path with neither is skipped.
    if (!info.exists() && !info.isSymLink())
      continue;
    if (info.isSymLink() || !info.isFile())
      return ctx.out.fail(
          cliexit::kUsage,
          QCoreApplication::translate("Cli", "%1 is not a regular file; it is left as it is")
              .arg(path));
    // Also true for a file that cannot be read, as `writtenByFix` then returns false. `--yes`
    // removes it in either case.
    if (!writtenByFix(path) && !ctx.options.yes)
      return ctx.out.fail(
          cliexit::kUsage,
          QCoreApplication::translate("Cli", "%1 holds a rule that kelvo-cli did not write; give "
                                             "--yes to remove it")
              .arg(path));
    present << path;
  }
  QJsonArray removed;
  // Nothing to remove is a success, so a second `--unfix` does not fail. It comes before the write
  // check, so it needs no root either.
  if (present.isEmpty()) {
    ctx.out.say(
        QCoreApplication::translate("Cli", "No udev rule of kelvo-cli doctor --fix is in %1.")
            .arg(places.rulesDir));
    return ctx.out.done({{"files", removed}, {"reloaded", false}});
  }
  if (::access(QFile::encodeName(places.rulesDir).constData(), W_OK) != 0) {
    // Repeats the ports as the user gave them. With none given the line has no `--port`, and the
    // run as root searches the folder in the same way.
    const QString line = sudoLine(ctx.options.ports, ctx.options.yes, QStringLiteral("--unfix"));
    return ctx.out.fail(
        cliexit::kFailed,
        QCoreApplication::translate("Cli", "%1 can be written by root only; run\n  %2")
            .arg(places.rulesDir, line),
        {{"command", line}});
  }
  // `removed` grows with each deletion, so when one fails the result lists exactly the files that
  // are already gone.
  for (const QString &path : present) {
    if (!QFile::remove(path))
      return ctx.out.fail(cliexit::kFailed,
                          QCoreApplication::translate("Cli", "cannot remove %1").arg(path),
                          {{"files", removed}});
    ctx.out.say(QCoreApplication::translate("Cli", "Removed %1.").arg(path));
    removed.append(path);
  }

  QString reason;
  const Ran ran = reloadUdev(places, &reason);
  // As in `fixUdevRules`, a udevadm that does not start leaves a success with `reloaded` false,
  // while one that fails is an error that still lists the removed files.
  if (ran == Ran::Missing) {
    ctx.out.say(QCoreApplication::translate(
                    "Cli", "%1 could not be run (%2): udev forgets the rule at its next "
                           "start; unplug the adapter and plug it in again.")
                    .arg(places.udevadm, reason));
    return ctx.out.done({{"files", removed}, {"reloaded", false}});
  }
  if (ran == Ran::Failed)
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate(
                            "Cli", "%1; the rule is removed: unplug the adapter and plug it "
                                   "in again")
                            .arg(reason),
                        {{"files", removed}});
  ctx.out.say(QCoreApplication::translate(
      "Cli", "udev reloaded its rules; the adapter's port is back to the "
             "system's own."));
  return ctx.out.done({{"files", removed}, {"reloaded", true}});
}
