#pragma once

#include "cli/UdevRule.h"

#include <QStringList>

struct CliContext;

// For each USB serial adapter among `ports`: the udev rule doctor --fix would write, and
// whether it is in place (stderr, and "udevRule" events with --json).
void showUdevRules(CliContext &ctx, const UdevPlaces &places, const QStringList &ports);

// doctor --fix: writes the rule of each adapter named with --port (or present, when none is
// named) and has udev load it; returns the exit status.
int fixUdevRules(CliContext &ctx, const UdevPlaces &places);

// doctor --unfix: removes the rules doctor --fix wrote (for the adapters named with --port, or
// every one in the rules folder) and has udev load the rest; returns the exit status.
int unfixUdevRules(CliContext &ctx, const UdevPlaces &places);
