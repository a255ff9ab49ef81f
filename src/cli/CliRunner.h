#pragma once

#include <QStringList>

#include <cstdio>

// Parses kelvo-cli's arguments, finds the command and runs it; returns the exit status.
// Needs a QCoreApplication (the commands run its event loop while they wait).
int runCli(const QStringList &arguments, FILE *out = stdout, FILE *err = stderr);
