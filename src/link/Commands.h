#pragma once

#include <QtGlobal>

// Command codes of the frames exchanged with the processor (the high byte is always 0).
enum Command : quint16 {
  PINRESET = 8,
  ADDRANSWER = 12,
  PRESETGET = 14,
  USBTEST = 16,
  PRESETPUT = 17,
  PRESETRESET = 18,
  MEMEXPORT = 19,
  MEMIMPORT = 20,
  NAMELIST = 21,
  PRESETRENAME = 22,
  GETADDR = 33,
  SIGNOFF = 224,
  UPDSTART = 238,
  UPDREADY = 239,
  UPDBLOCK = 240,
  UPDDONE = 241,
};

// The processor sends this code unasked; it is recognised and needs no answer.
constexpr quint16 kQuietCode = 170;
