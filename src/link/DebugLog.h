#pragma once

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>

// Developer traces, off unless enabled: QT_LOGGING_RULES="kelvo.link.debug=true" (received
// codes, checksum errors), "kelvo.link.frames.debug=true" (every frame in hex and the checks
// made on it), "kelvo.firmware.debug=true" (stages, blocks), "kelvo.presets.debug=true"
// (preset traffic), or "kelvo.*.debug=true" for all of them. kelvo-cli --trace FILE and -v
// switch them on and write them with milliseconds.
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcFrames)
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
Q_DECLARE_LOGGING_CATEGORY(lcPresets)

// One debug line in the link's category.
void debugText(const QString &text);
void debugText(const QLoggingCategory &category, const QString &text);
// The text, two blanks and the number in decimal.
void debugTextNumber(const QString &text, qint64 number);
void debugTextNumber(const QLoggingCategory &category, const QString &text, qint64 number);
// "PORT tx 01 20 ..." or "PORT rx 01 20 ...": a whole frame as it crossed the wire, in the
// shape of a trace line after its milliseconds (hexed only when the frames category is on).
void debugFrame(const QString &port, const char *direction, QByteArrayView frame);
// "PORT note TEXT" in the frames category: an event of one port that a trace reader needs
// (the port was lost).
void debugPortNote(const QString &port, const QString &text);
