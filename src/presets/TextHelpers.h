#pragma once

#include <QString>

// Small text helpers for preset labels and fixed-width names (single-byte characters).

// "00n." for 0-9, "0nn." for 10-99, "n." for every other value.
QString presetNumberText(int n);
// Zeroes width bytes of destination, then writes the text's characters, padded with blanks
// to width and cut at width.
void copyPaddedText(char *destination, const QString &text, int width);
// A text of exactly count characters, one per byte, zero bytes included.
QString bytesToText(const char *bytes, int count);
