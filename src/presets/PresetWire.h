#pragma once

#include <QByteArray>
#include <QString>

// Stand-ins for the link layer's frame and text helpers, used until that layer is in place.
namespace presetwire {

QByteArray buildFrame(quint16 code, const QByteArray &payload);
quint8 frameChecksum(const QByteArray &frame);
QString hexText(const QByteArray &bytes, const QString &sep, bool separatorFirst);
QString presetNumberText(int n);
void copyPaddedText(char *dest, const QString &text, int width);
QString bytesToText(const char *bytes, int count);

} // namespace presetwire
