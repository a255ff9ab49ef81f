#pragma once

#include <QLoggingCategory>
#include <QString>

// Short trace lines for developers ("kelvo.debug", off unless enabled by logging rules).
Q_DECLARE_LOGGING_CATEGORY(kelvoDebug)

// One debug line.
void debugText(const QString &text);
// The text, two blanks and the number in decimal.
void debugTextNumber(const QString &text, qint64 number);
