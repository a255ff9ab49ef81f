/*
 * Compares with the ASCII digits, so other Unicode digits are refused.
 */
#include "link/LinkSettings.h"

bool isValidPin(const QString &pin)
{
  if (pin.size() != 4)
    return false;
  for (QChar c : pin)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}
