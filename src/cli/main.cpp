// kelvo-cli: servicing the processor from a terminal; see `kelvo-cli --help`.
#include "cli/CliRunner.h"
#include "cli/CliSignals.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kelvo-cli"));
  clisignals::install();
  return runCli(app.arguments());
}
