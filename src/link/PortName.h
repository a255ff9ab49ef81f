#pragma once

#include <QString>

// A port as a person names it on the command line or in a list: a device path (/dev/ttyUSB0,
// /dev/serial/by-id/NAME, COM3) or a serial server's URL (rfc2217://HOST:PORT,
// socket://HOST:PORT). Empty when `name` can be used as one, else why not. A NUL or another
// control character is refused: a path cut at it would open another device.
QString portNameProblem(const QString &name);
