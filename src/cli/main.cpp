// kelvo-cli: servicing the processor from a terminal; see `kelvo-cli --help`.
#include "cli/CliRunner.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kelvo-cli"));
  return runCli(app.arguments());
}
