/*
 * Keeps the registered commands in one list and finds one by exact name.
 */
#include "cli/CliCommand.h"

std::vector<CliCommandSpec> &CliRegistry::commands()
{
  // Built on first use, so registrations during static initialization find it constructed.
  static std::vector<CliCommandSpec> entries;
  return entries;
}

const CliCommandSpec *CliRegistry::find(const QString &name)
{
  for (const CliCommandSpec &c : commands())
    if (c.name == name)
      return &c;
  return nullptr;
}
