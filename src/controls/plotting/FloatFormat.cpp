/*
 * Formats a double as general, exponent, fixed, number or currency text. floatToStrF() settles NaN
 * and infinity first, then works on the magnitude and puts the sign back at the end, so the
 * helpers deal only with finite values that are not negative. significant() rounds to the wanted
 * digits and the other helpers lay them out. The fixed styles switch to scientific notation when
 * the integer part is too long.
 */
#include "controls/plotting/FloatFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Kelvo {

namespace {

struct Decimal
{
  std::string digits; // significant digits, first one non-zero unless the value is zero
  int exponent = 0;   // value = d.ddd x 10^exponent
};

Decimal significant(double magnitude, int precision)
{
  char buf[64];
  // One leading digit plus precision - 1 decimals makes precision significant digits. The exponent
  // is read from the rounded text because rounding can raise it: 999.6 at precision 3 becomes
  // 1.00e+03.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, magnitude);
  Decimal d;
  const char *e = std::strchr(buf, 'e');
  for (const char *c = buf; c < e; ++c)
    if (*c != '.')
      d.digits.push_back(*c);
  d.exponent = std::atoi(e + 1);
  return d;
}

std::string exponentText(int e, int minDigits, bool plusSign)
{
  std::string s = "E";
  if (e < 0)
    s += '-';
  else if (plusSign)
    s += '+';
  std::string n = std::to_string(std::abs(e));
  // Pads only: exponent 5 with a minimum of 4 gives 0005, and a longer exponent is kept whole.
  if (int(n.size()) < minDigits)
    n.insert(0, std::size_t(minDigits) - n.size(), '0');
  return s + n;
}

std::string scientific(const Decimal &d, bool keepZeros, int minDigits, bool plusSign)
{
  std::string digits = d.digits;
  if (!keepZeros)
    while (digits.size() > 1 && digits.back() == '0')
      digits.pop_back();
  std::string s(1, digits[0]);
  if (digits.size() > 1)
    s += "." + digits.substr(1);
  return s + exponentText(d.exponent, minDigits, plusSign);
}

std::string groupThousands(const std::string &integer)
{
  std::string out;
  const int n = int(integer.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 is split with 6 and with
    // 3 left. The test on i prevents a leading comma in 123456.
    if (i > 0 && (n - i) % 3 == 0)
      out += ',';
    out += integer[std::size_t(i)];
  }
  return out;
}

// Fixed notation with `decimals` decimals; empty when the integer part needs more than
// `precision` digits, which the callers then write in scientific notation.
std::string fixed(double magnitude, int precision, int decimals, bool group)
{
  // At precision 3, 1234 needs 3 + 1 = 4 digits and is refused. Values below 1 skip the test, as
  // their logarithm is negative or undefined.
  if (magnitude >= 1.0 && std::floor(std::log10(magnitude)) + 1 > precision)
    return {};
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
  std::string s = buf;
  if (!group)
    return s;
  const auto dot = s.find('.');
  const std::string integer = s.substr(0, dot);
  return groupThousands(integer) + (dot == std::string::npos ? "" : s.substr(dot));
}

} // namespace

QString floatToStrF(double value, plot::TStringFloatFormat format, int precision, int digits)
{
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Must come before the helpers: it keeps precision - 1 from going negative and the printed text
  // within their buffers.
  precision = std::clamp(precision, 1, 18);
  const bool negative = std::signbit(value) && value != 0.0;
  const double magnitude = std::fabs(value);
  std::string text;

  switch (format) {
  case plot::sffGeneral: {
    // Here and in the exponent format, digits is the minimum exponent width; in the fixed styles
    // it is the number of decimals.
    const Decimal d = significant(magnitude, precision);
    if (magnitude == 0.0 || d.digits.find_first_not_of('0') == std::string::npos) {
      text = "0";
    } else if (d.exponent >= -4 && d.exponent < precision) {
      std::string digits = d.digits;
      while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
      if (d.exponent >= 0) {
        // Digits 12 with exponent 3 are padded to 1200, while 123 with exponent 1 is split into
        // 12.3.
        const std::size_t intLen = std::size_t(d.exponent) + 1;
        if (digits.size() <= intLen)
          text = digits + std::string(intLen - digits.size(), '0');
        else
          text = digits.substr(0, intLen) + "." + digits.substr(intLen);
      } else {
        // Exponent -3 with digit 5 puts two zeros after the point, giving 0.005.
        text = "0." + std::string(std::size_t(-d.exponent - 1), '0') + digits;
      }
    } else {
      text = scientific(d, false, std::clamp(digits, 0, 4), false);
    }
    break;
  }
  case plot::sffExponent:
    text = scientific(significant(magnitude, precision), true, std::clamp(digits, 0, 4), true);
    break;
  case plot::sffFixed:
  case plot::sffNumber:
  case plot::sffCurrency: {
    const int decimals = std::clamp(digits, 0, 18);
    text = fixed(magnitude, precision, decimals, format != plot::sffFixed);
    // The scientific fallback carries no currency sign.
    if (text.empty())
      text = scientific(significant(magnitude, precision), false, 0, true);
    else if (format == plot::sffCurrency)
      text = "$" + text;
    break;
  }
  }
  // A result of plain 0 gets no minus, as for -0.2 with no decimals. Otherwise the minus precedes
  // everything, as in -$5.00.
  if (negative && text != "0")
    text.insert(0, "-");
  return QString::fromStdString(text);
}

} // namespace Kelvo
