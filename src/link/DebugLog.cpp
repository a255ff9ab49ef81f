#include "link/DebugLog.h"

// Debug lines are for developers: hidden unless QT_LOGGING_RULES or --log-file enable them.
Q_LOGGING_CATEGORY(kelvoDebug, "kelvo.debug", QtInfoMsg)

void debugText(const QString &text)
{
  qCDebug(kelvoDebug).noquote() << text;
}

void debugTextNumber(const QString &text, qint64 number)
{
  debugText(text + QStringLiteral("  ") + QString::number(number));
}
