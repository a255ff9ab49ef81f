#pragma once

#include <QString>

// Settings the link needs from the application; injected so tests and tools can vary them.
struct LinkSettings
{
  // The PIN the processor is reset to: four decimal digits.
  QString defaultPin = QStringLiteral("6874");
  // Why the stored PIN setting cannot be used; empty when it can. A PIN reset with an unusable
  // setting sends nothing rather than some other PIN.
  QString pinError;
};

// True for exactly four decimal digits.
bool isValidPin(const QString &pin);
