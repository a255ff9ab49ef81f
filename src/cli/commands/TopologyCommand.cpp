// kelvo-cli topology dump|check|rekey|recover|example: the topology editor's encrypted
// drawing file.
#include "cli/CliCommand.h"
#include "cli/commands/TopologyExample.h"
#include "controls/topology/store/TopologyDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

using namespace Kelvo;

namespace {

// Reads, checks, re-encrypts, recovers and creates topology drawings. runTopology picks one
// handler by verb, and the handlers share helpers for passphrase, table names and opening a file.
// These helpers report their own errors and answer nullopt or false, so a handler then returns
// kUsage without a second message. dump and check work on a read-only database; rekey and recover
// claim the output, then hand both paths to TopologyDatabase; example builds a draft in a
// temporary folder and moves it into place with rekey. Bad input ends in kUsage, damage or a
// failed write in kFailed.
const QString kConfig = QStringLiteral("config");
// This name and the three below serve both to register an option and to look it up, so the two
// cannot drift apart. They have to stand above the registration, which uses them while the file's
// objects are initialised in order.
const QString kPassphraseFile = QStringLiteral("passphrase-file");
const QString kNewPassphraseFile = QStringLiteral("new-passphrase-file");
const QString kLineTable = QStringLiteral("line-table");
const QString kModuleTable = QStringLiteral("module-table");

// The passphrase from the first line of a file (without its line end), else the setting.
// Never from the command line, where other users and the shell history would see it.
std::optional<QByteArray> passphrase(CliContext &ctx, const QString &fileOption)
{
  // Without the option the setting is used, and an empty setting is passed on as a value, not as
  // nullopt. Handlers that write a drawing therefore test for an empty passphrase themselves.
  if (!ctx.isSet(fileOption)) {
    if (!ctx.checkSettings())
      return std::nullopt;
    return TopologyDatabase::passphraseSetting(QSettings(ctx.configPath(), QSettings::IniFormat));
  }
  // Tested before the file is opened, because opening a FIFO could block for ever.
  if (!ctx.checkInputFile(ctx.value(fileOption),
                          QCoreApplication::translate("Cli", "the passphrase file")))
    return std::nullopt;
  QFile file(ctx.value(fileOption));
  if (!file.open(QIODevice::ReadOnly)) {
    ctx.out.fail(cliexit::kUsage,
                 QCoreApplication::translate("Cli", "cannot read the passphrase file %1: %2")
                     .arg(file.fileName(), file.errorString()));
    return std::nullopt;
  }
  QByteArray line = file.readLine();
  // Strips the line end byte by byte: "key\r\n" becomes "key\r", then "key". Blanks at the end
  // stay, as they may belong to the passphrase.
  while (line.endsWith('\n') || line.endsWith('\r'))
    line.chop(1);
  // Only the first line counts, so a file that starts with an empty line is refused even when text
  // follows. Otherwise it would pass for an empty passphrase, which means no encryption.
  if (line.isEmpty()) {
    ctx.out.fail(cliexit::kUsage,
                 QCoreApplication::translate("Cli", "the passphrase file %1 holds no passphrase")
                     .arg(file.fileName()));
    return std::nullopt;
  }
  return line;
}

// Starts from the default names in TopologyTableNames and replaces only those given as options, so
// either table can be renamed alone.
std::optional<TopologyTableNames> tableNames(CliContext &ctx)
{
  TopologyTableNames names;
  if (ctx.isSet(kLineTable))
    names.lineTable = ctx.value(kLineTable);
  if (ctx.isSet(kModuleTable))
    names.moduleTable = ctx.value(kModuleTable);
  // SQLite cannot bind a table name as a parameter, so nothing but a plain name is let through.
  // The defaults take the same test.
  for (const QString &n : {names.lineTable, names.moduleTable})
    if (!TopologyDatabase::isPlainTableName(n)) {
      ctx.usageError(QCoreApplication::translate(
                         "Cli", "\"%1\" is not a plain table name (letters, digits and _)")
                         .arg(n));
      return std::nullopt;
    }
  return names;
}

// A drawing file to read: a regular file (SQLite would wait on a FIFO for ever) that is not
// empty (SQLite takes an empty file as an empty database).
bool checkDrawingFile(CliContext &ctx, const QString &file)
{
  if (!ctx.checkInputFile(file, QCoreApplication::translate("Cli", "the drawing")))
    return false;
  if (QFileInfo(file).size() == 0) {
    ctx.out.fail(cliexit::kUsage,
                 QCoreApplication::translate("Cli", "%1 is empty: not a drawing").arg(file));
    return false;
  }
  return true;
}

// Opens FILE for reading; reports and answers false when it cannot be read as a drawing.
bool openForReading(CliContext &ctx, TopologyDatabase &db, const QString &file)
{
  // The file is tested before the passphrase is fetched, so a missing or empty drawing is named
  // first, whatever state the passphrase is in.
  if (!checkDrawingFile(ctx, file))
    return false;
  const auto pass = passphrase(ctx, kPassphraseFile);
  if (!pass)
    return false;
  // Read-only mode keeps the drawing untouched: one with a journal left to roll back is refused
  // here and needs recover.
  if (db.open(file, *pass, TopologyDatabase::Mode::ReadOnly))
    return true;
  // A wrong passphrase and a file that is no drawing both end here, and both count as bad input.
  ctx.out.fail(cliexit::kUsage, db.errorText());
  return false;
}

// The keys must match moduleOrder in runDump letter for letter, uneven capitals included, because
// textLine looks the values up by them.
QJsonObject moduleJson(const DevsmodInfo &m)
{
  return {{"ModID", m.ModID},         {"modLx", m.modLx},
          {"modLy", m.modLy},         {"modWidth", m.modWidth},
          {"modHeight", m.modHeight}, {"appID", m.appID},
          {"deviceID", m.deviceID},   {"lineNumOfHV7", m.lineNumOfHV7},
          {"txtFlag", m.txtFlag},     {"deviceName", m.deviceName},
          {"labelTxt", m.labelTxt},   {"DeviceInfo", m.DeviceInfo},
          {"headInfo", m.headInfo}};
}

// Flags become booleans, so any value but 0 reads as true. The colour goes through quint32 to
// print as eight hex digits without a sign: 255 gives 0x000000ff, -1 gives 0xffffffff.
QJsonObject lineJson(const TopologyLineRow &l)
{
  QJsonObject o{{"LineID", l.LineID},
                {"Linewidth", l.Linewidth},
                {"LineColor", QStringLiteral("0x%1").arg(quint32(l.LineColor), 8, 16, QChar('0'))},
                {"isDotPre", l.isDotPre != 0},
                {"isDotTail", l.isDotTail != 0},
                {"LineNumOfHV7", l.LineNumOfHV7},
                {"fromAppID", l.fromAppID},
                {"fModID", l.fModID},
                {"fportindex", l.fportindex},
                {"toAppID", l.toAppID},
                {"tModID", l.tModID},
                {"jportindex", l.jportindex},
                {"jportType", l.jportType},
                {"isShow", l.isShow != 0},
                {"linePters", l.linePters}};
  QJsonArray points;
  // The raw linePters text is kept in every case. "points" is added only when that text can be
  // parsed, so a missing key means unreadable points, while an empty array means there are none.
  if (const auto pts = TopologyDatabase::fetchPoints(l.linePters)) {
    for (const QPoint &p : *pts)
      points.append(QJsonArray{p.x(), p.y()});
    o.insert("points", points);
  }
  return o;
}

// One readable line per row: the fields in column order, texts quoted.
QString textLine(const char *kind, const QJsonObject &o, const QStringList &order)
{
  // QJsonObject keeps its keys sorted, so the column order has to come from the list. A row comes
  // out like: line LineID=4 isShow=1 linePters="...".
  QStringList parts{QString::fromLatin1(kind)};
  for (const QString &key : order) {
    // The JSON type picks the form. A key that the object lacks is neither string nor boolean and
    // would print as 0, so a misspelt entry in an order list shows up as a wrong number, not as an
    // error.
    const QJsonValue v = o.value(key);
    if (v.isString())
      parts << key + QStringLiteral("=\"") + v.toString() + u'"';
    else if (v.isBool())
      parts << key + u'=' + (v.toBool() ? u'1' : u'0');
    else
      parts << key + u'=' + QString::number(v.toInteger());
  }
  return parts.join(u' ');
}

int runDump(CliContext &ctx)
{
  if (ctx.words.size() != 2)
    return ctx.usageError(QCoreApplication::translate("Cli", "topology dump needs one FILE"));
  const auto names = tableNames(ctx);
  if (!names)
    return cliexit::kUsage;
  TopologyDatabase db;
  if (!openForReading(ctx, db, ctx.word(1)))
    return cliexit::kUsage;
  // Comes before the rows are read, because it also limits their number; the lists below cannot
  // grow without bound.
  if (!db.checkDrawing(*names))
    return ctx.out.fail(cliexit::kUsage, db.errorText());
  QList<DevsmodInfo> modules;
  QList<TopologyLineRow> lines;
  // Both tables are read in full before the first row is printed, so a read error leaves no half
  // dump on the output. The file has passed as a drawing by now, hence kFailed.
  if (!db.readModules(names->moduleTable, modules) || !db.readLines(names->lineTable, lines))
    return ctx.out.fail(cliexit::kFailed, db.errorText());

  static const QStringList moduleOrder{
      "ModID",        "modLx",   "modLy",      "modWidth", "modHeight",  "appID",   "deviceID",
      "lineNumOfHV7", "txtFlag", "deviceName", "labelTxt", "DeviceInfo", "headInfo"};
  // "points" is left out on purpose of the text form, which shows linePters instead; only the JSON
  // event carries the parsed points.
  static const QStringList lineOrder{"LineID",     "Linewidth",    "LineColor", "isDotPre",
                                     "isDotTail",  "LineNumOfHV7", "fromAppID", "fModID",
                                     "fportindex", "toAppID",      "tModID",    "jportindex",
                                     "jportType",  "isShow",       "linePters"};
  for (const DevsmodInfo &m : std::as_const(modules)) {
    const QJsonObject o = moduleJson(m);
    // Each row goes out twice, as a text line and as an event; the event is the form for --json.
    ctx.out.data(textLine("module", o, moduleOrder));
    ctx.out.event(QStringLiteral("module"), o);
  }
  for (const TopologyLineRow &l : std::as_const(lines)) {
    const QJsonObject o = lineJson(l);
    ctx.out.data(textLine("line", o, lineOrder));
    ctx.out.event(QStringLiteral("line"), o);
  }
  return ctx.out.done({{"modules", int(modules.size())}, {"lines", int(lines.size())}});
}

int runCheck(CliContext &ctx)
{
  if (ctx.words.size() != 2)
    return ctx.usageError(QCoreApplication::translate("Cli", "topology check needs one FILE"));
  const auto names = tableNames(ctx);
  if (!names)
    return cliexit::kUsage;
  TopologyDatabase db;
  if (!openForReading(ctx, db, ctx.word(1)))
    return cliexit::kUsage;
  QStringList problems;
  // Runs before checkDrawing so that a damaged file is reported as damage with status 1. The other
  // way round, damage could pass for a file that is not a drawing, status 2.
  if (!db.integrityCheck(&problems)) {
    for (const QString &p : std::as_const(problems)) {
      ctx.out.data(p);
      ctx.out.event(QStringLiteral("problem"), {{"text", p}});
    }
    // The single problems were listed above; the result carries their count next to the database's
    // own error text.
    return ctx.out.fail(cliexit::kFailed, db.errorText(), {{"problems", int(problems.size())}});
  }
  // Whole pages, but not a drawing (other tables, views, triggers, too many rows).
  if (!db.checkDrawing(*names))
    return ctx.out.fail(cliexit::kUsage, db.errorText());
  // Reached only when the pages are whole and the content is a drawing.
  ctx.out.data(QStringLiteral("ok"));
  return ctx.out.done();
}

int runRekey(CliContext &ctx)
{
  if (ctx.words.size() != 3)
    return ctx.usageError(QCoreApplication::translate("Cli", "topology rekey needs IN and OUT"));
  const auto oldPass = passphrase(ctx, kPassphraseFile);
  if (!oldPass)
    return cliexit::kUsage;
  // Without --new-passphrase-file this falls back to the setting. With neither option given, old
  // and new are the same and OUT becomes a verbatim copy.
  const auto newPass = passphrase(ctx, kNewPassphraseFile);
  if (!newPass)
    return cliexit::kUsage;
  // Only an empty setting can get this far, since passphrase() refuses an empty file. The old
  // passphrase may be empty: that is how an unencrypted drawing gets encrypted.
  if (newPass->isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "the new passphrase is empty; the drawing would be "
                                           "written without encryption"));
  // OUT follows the rule of every output: not IN nor any other file named, not a link, and
  // an existing file replaced only with --yes or after a question.
  if (!ctx.checkInputFile(ctx.word(1), QCoreApplication::translate("Cli", "the drawing")) ||
      !ctx.claimOutput(ctx.word(2), QCoreApplication::translate("Cli", "the output"),
                       QStringLiteral("word 2")))
    return cliexit::kUsage;
  {
    // A wrong passphrase or a file that is no drawing is bad input, found before writing.
    TopologyDatabase in;
    // The block ends the life of this database, so IN is closed again before rekey opens it by its
    // path.
    if (!openForReading(ctx, in, ctx.word(1)))
      return cliexit::kUsage;
  }
  QString error;
  // IN was readable a moment ago, so a failure normally concerns the writing and is kFailed. If IN
  // has vanished since, the input is to blame and the status is kUsage.
  if (!TopologyDatabase::rekey(ctx.word(1), *oldPass, ctx.word(2), *newPass, &error))
    return ctx.out.fail(QFile::exists(ctx.word(1)) ? cliexit::kFailed : cliexit::kUsage, error);
  return ctx.out.done({{"out", ctx.word(2)}});
}

int runRecover(CliContext &ctx)
{
  if (ctx.words.size() != 3)
    return ctx.usageError(
        QCoreApplication::translate("Cli", "topology recover needs FILE and OUT"));
  const auto pass = passphrase(ctx, kPassphraseFile);
  if (!pass)
    return cliexit::kUsage;
  // The drawing is not opened for a trial as in rekey: a read-only open refuses a file with a
  // journal to roll back, which is the very case recover is for. A wrong passphrase is thus found
  // by recover itself.
  if (!checkDrawingFile(ctx, ctx.word(1)) ||
      !ctx.claimOutput(ctx.word(2), QCoreApplication::translate("Cli", "the output"),
                       QStringLiteral("word 2")))
    return cliexit::kUsage;
  // The journal is FILE's too: OUT may not be it.
  const QString journal = ctx.word(1) + QStringLiteral("-journal");
  // canonicalFilePath resolves links and relative parts, so "./a-journal" and "a-journal" are seen
  // as one file. It returns an empty string for a file that does not exist, and two of those would
  // compare equal, so both files must exist before the paths are compared.
  if (QFileInfo::exists(ctx.word(2)) && QFileInfo::exists(journal) &&
      QFileInfo(ctx.word(2)).canonicalFilePath() == QFileInfo(journal).canonicalFilePath())
    return ctx.usageError(QCoreApplication::translate("Cli", "OUT is the journal of FILE"));
  QString error;
  // Starts as true, so a failure counts as bad input unless recover() says otherwise through the
  // pointer.
  bool badInput = true;
  if (!TopologyDatabase::recover(ctx.word(1), *pass, ctx.word(2), &error, &badInput))
    return ctx.out.fail(badInput ? cliexit::kUsage : cliexit::kFailed, error);
  return ctx.out.done({{"out", ctx.word(2)}});
}

// A small drawing under the passphrase in use, for trying dump, check, rekey and the editor.
int runExample(CliContext &ctx)
{
  if (ctx.words.size() != 2)
    return ctx.usageError(QCoreApplication::translate("Cli", "topology example needs one FILE"));
  const QString out = ctx.word(1);
  const auto pass = passphrase(ctx, kPassphraseFile);
  if (!pass)
    return cliexit::kUsage;
  // As in rekey, only an empty setting can arrive here, and an empty passphrase would leave the
  // file unencrypted.
  if (pass->isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "the passphrase is empty; the drawing would be written "
                                           "without encryption"));
  if (!ctx.claimOutput(out, QCoreApplication::translate("Cli", "the drawing"),
                       QStringLiteral("word 1")))
    return cliexit::kUsage;
  // The example's tables take the names from the options too. A file written with --line-table X
  // must be dumped and checked with the same option, or it is not taken for a drawing.
  const auto names = tableNames(ctx);
  if (!names)
    return cliexit::kUsage;
  // Written whole in a folder of its own, then copied into place atomically, so an existing
  // drawing is either replaced entirely or left as it was.
  QTemporaryDir work;
  // The draft lives in a folder that is deleted when work goes out of scope, on failure as well as
  // on success, so work must outlive the rekey call below.
  const QString draft = work.filePath(QStringLiteral("drawing"));
  QString error;
  {
    // Closed at the end of this block, so that the draft is complete and no longer in use when
    // rekey reads it.
    TopologyDatabase db;
    // The folder is tested first: without it the database is never opened, and the message below
    // takes its text from work instead of db.
    if (!work.isValid() || !db.open(draft, *pass) ||
        !db.saveAll(*names, topologyexample::modules(), topologyexample::lines()))
      return ctx.out.fail(cliexit::kFailed,
                          QCoreApplication::translate("Cli", "cannot write the example drawing: %1")
                              .arg(work.isValid() ? db.errorText() : work.errorString()));
  }
  // Using the same passphrase on both sides makes this a plain copy. It goes through rekey for its
  // way of writing: beside the target, then renamed into place.
  if (!TopologyDatabase::rekey(draft, *pass, out, *pass, &error))
    return ctx.out.fail(cliexit::kFailed, error);
  ctx.out.say(
      QCoreApplication::translate("Cli", "Wrote %1: an example drawing of %2 modules and %3 lines.")
          .arg(out)
          .arg(topologyexample::modules().size())
          .arg(topologyexample::lines().size()));
  return ctx.out.done({{"out", out}});
}

int runTopology(CliContext &ctx)
{
  // The verb is word 0, so the FILE of each handler is word 1 and an OUT is word 2.
  const QString verb = ctx.word(0);
  if (verb == QLatin1String("dump"))
    return runDump(ctx);
  if (verb == QLatin1String("check"))
    return runCheck(ctx);
  if (verb == QLatin1String("rekey"))
    return runRekey(ctx);
  if (verb == QLatin1String("recover"))
    return runRecover(ctx);
  if (verb == QLatin1String("example"))
    return runExample(ctx);
  // Tested before the search for a near name, so that a missing verb gets the list of verbs and
  // not a complaint about an unknown "".
  if (verb.isEmpty())
    return ctx.usageError(QCoreApplication::translate(
        "Cli", "topology needs dump, check, rekey, recover or example"));
  // An empty result means that no verb is close enough, and the hint is then left out of the
  // message.
  const QString near = cliNearest(verb, {"dump", "check", "rekey", "recover", "example"});
  return ctx.usageError(
      QCoreApplication::translate("Cli", "unknown topology command \"%1\"%2")
          .arg(verb, near.isEmpty()
                         ? QString()
                         : QCoreApplication::translate("Cli", " (did you mean %1?)").arg(near)));
}

// Creating this object at program start is what makes the command known; runTopology has no other
// caller here. A new verb needs a branch in runTopology, an entry in its cliNearest list and a
// line in these help texts.
CliCommandRegistration topology(
    {QStringLiteral("topology"),
     QStringLiteral("topology dump FILE | topology check FILE | topology rekey IN OUT | "
                    "topology recover FILE OUT | topology example FILE"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Reads, checks, re-keys and recovers a topology drawing file, or writes an "
                       "example."),
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "dump FILE: prints the module rows, then the line rows, one a line (JSON events "
         "module and line with --json).\n"
         "check FILE: deciphers the file and runs SQLite's integrity check; exit status 1 "
         "when the file is damaged, 2 when it is whole but not a drawing.\n"
         "rekey IN OUT: writes IN, read under the passphrase, to OUT under the new "
         "passphrase; with the same passphrase OUT is a verbatim copy. OUT is never IN nor "
         "any other file named (exit status 2); an existing OUT is replaced only with --yes "
         "or after a question on a terminal, written beside it and renamed into place, and "
         "never through a symbolic link.\n"
         "recover FILE OUT: a save that broke off leaves a journal (FILE-journal) beside "
         "FILE, which dump, check, rekey and the editor's Load refuse to roll back because "
         "reading never writes. recover rolls it back into OUT, under the same passphrase, "
         "and leaves FILE and its journal as they are. OUT follows the rules of rekey.\n"
         "A drawing is the two tables of the store as the store makes them, nothing else "
         "(no other table, view, trigger or index), with at most 10000 module rows and 100000 "
         "line rows, in a file of at most 48 MiB; anything else is not a drawing.\n"
         "example FILE: writes a small drawing (three modules, two lines) under the passphrase, "
         "to try the other commands and the editor with; an existing FILE is replaced as OUT "
         "of rekey is.\n"
         "The passphrase is the topology/passphrase setting of the config file (default "
         "built in), or the first line of --passphrase-file; the new one the first line of "
         "--new-passphrase-file, else the setting. Passphrases are never taken from the "
         "command line.\n"
         "A new passphrase that is empty is refused (it would write the drawing unenciphered).\n"
         "Files to read must be regular files; an empty file is not a drawing.\n"
         "Exit status: 0 done (check: no damage), 1 damaged (check) or not written (rekey, "
         "recover), 2 a file that cannot be opened as a drawing (missing, not a regular file, "
         "empty, wrong passphrase, not a drawing, too many rows, a journal to roll back; "
         "recover: no journal to roll back) or another usage error."),
     {QCommandLineOption(kConfig,
                         QT_TRANSLATE_NOOP("CliHelp", "Settings file (default: config.ini)."),
                         QStringLiteral("FILE")),
      QCommandLineOption(kPassphraseFile,
                         QT_TRANSLATE_NOOP("CliHelp",
                                           "Read the passphrase from the first line of FILE."),
                         QStringLiteral("FILE")),
      QCommandLineOption(kNewPassphraseFile,
                         QT_TRANSLATE_NOOP("CliHelp",
                                           "rekey: the new passphrase, first line of FILE."),
                         QStringLiteral("FILE")),
      QCommandLineOption(
          kLineTable, QT_TRANSLATE_NOOP("CliHelp", "dump, check: line table (default LineTable)."),
          QStringLiteral("NAME")),
      QCommandLineOption(kModuleTable,
                         QT_TRANSLATE_NOOP("CliHelp",
                                           "dump, check: module table (default DeviceModTable)."),
                         QStringLiteral("NAME"))},
     runTopology});

} // namespace
