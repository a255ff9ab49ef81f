#pragma once

#include <QStringList>

#include "sim/FaultPlan.h"

// Command line of kelvo-sim.
struct SimOptions
{
  QString linkPath;
  QString statePath;
  QString firmwareOut;
  QString tracePath;
  double getAddrAfter = -1;
  double signOffAfter = -1;
  double quietAfter = -1;
  int wireBaud = 0;
  FaultOptions faults;
  // --replay TRACE: plays the processor recorded there instead of the simulated one.
  QString replayPath;
  QString replayPort;
  bool replayLoose = false;
  bool replayTiming = false;
  // --make-image FILE [--blocks N]: writes a firmware image to try an update with, and ends.
  QString makeImagePath;
  int imageBlocks = 0;
};

// Parses the arguments (argv[0] first); on failure returns false with the message in error.
// --help (and --version) sets helpText and returns false with an empty error.
bool parseSimOptions(const QStringList &arguments, SimOptions *options, QString *error,
                     QString *helpText);
