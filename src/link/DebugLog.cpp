/*
 * Writes developer traces through four Qt logging categories whose default level is info, so debug
 * lines stay off until a logging rule enables them. The text and number helpers all end in one
 * debugText, which checks the category and writes the line. The frame and note helpers check the
 * category themselves first, so no hex is formatted while it is off.
 */
#include "link/DebugLog.h"

#include "link/TraceLine.h"

// Names without a level at the end, so that "kelvo.link.debug=true" means what it says.
Q_LOGGING_CATEGORY(lcLink, "kelvo.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFrames, "kelvo.link.frames", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFirmware, "kelvo.firmware", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPresets, "kelvo.presets", QtInfoMsg)

void debugText(const QLoggingCategory &category, const QString &text)
{
  if (category.isDebugEnabled())
    QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug().noquote() << text;
}

void debugText(const QString &text)
{
  debugText(lcLink(), text);
}

void debugTextNumber(const QLoggingCategory &category, const QString &text, qint64 number)
{
  debugText(category, text + QStringLiteral("  ") + QString::number(number));
}

void debugTextNumber(const QString &text, qint64 number)
{
  debugTextNumber(lcLink(), text, number);
}

// Only the first letter of direction counts: 't' gives Tx, anything else Rx.
void debugFrame(const QString &port, const char *direction, QByteArrayView frame)
{
  if (lcFrames().isDebugEnabled())
    debugText(lcFrames(),
              TraceLine::frameBody(
                  port, direction[0] == 't' ? TraceLine::Kind::Tx : TraceLine::Kind::Rx, frame));
}

void debugPortNote(const QString &port, const QString &text)
{
  if (lcFrames().isDebugEnabled())
    debugText(lcFrames(), TraceLine::noteBody(port, text));
}
