/*
 * Turns an application code into a module type from 0 to 5 and answers for each type from fixed
 * tables: port count, port type code, colour group, label text and LED placement. The functions
 * keep no state and are tied together only by the type number and the port index. The tags given
 * out by ledLayout() are those indexes: for type 0, tag 2 carries port type 21, and portType(0, 2)
 * gives 21 as well. A change to one switch therefore needs its match in the others.
 */
#include "controls/topology/ModuleLayout.h"

namespace Kelvo {

namespace modulelayout {

int moduleType(int appID)
{
  switch (appID) {
  case 16: return 1;
  case 8:
  case 9:
  case 10:
  case 11:
  case 12:
  case 13:
  case 14:
  case 15: return 2;
  case 4: return 3;
  case 20: return 4;
  case 19: return 5;
  default: return 0; // 5, 6, 7, the head module and every unknown code
  }
}

// A type outside 0 to 5 gets the count of type 0, so portCount(9) is 20; the range test has to
// come before the array is read.
int portCount(int type)
{
  static constexpr int counts[] = {20, 6, 1, 2, 2, 1};
  return type >= 0 && type <= 5 ? counts[type] : counts[0];
}

int portType(int type, int index)
{
  switch (type) {
  case 0:
    if (index == 0)
      return 10;
    if (index == 1)
      return 11;
    return index == 2 || index == 3 ? 21 : 0;
  case 1:
    if (index == 0)
      return 10;
    if (index == 1)
      return 11;
    return index >= 2 && index <= 5 ? 21 : 0;
  case 2: return 20;
  case 3:
  case 4: return 11;
  default: return 0;
  }
}

// For type 1 the indexes pair up: 0 and 1 give group 1, 2 and 3 give 2, 4 and 5 give 3. An index
// outside the listed ones gives 0, except for type 5, which ignores the index.
int portColorGroup(int type, int index)
{
  switch (type) {
  case 0:
    if (index == 0 || index == 1)
      return 1;
    return index == 2 || index == 3 ? 2 : 0;
  case 1:
    if (index == 0 || index == 1)
      return 1;
    if (index == 2 || index == 3)
      return 2;
    return index == 4 || index == 5 ? 3 : 0;
  case 2:
  case 3:
  case 4: return index == 0 || index == 1 ? 2 : 0;
  case 5: return 1;
  default: return 0;
  }
}

QString typeName(int type)
{
  switch (type) {
  case 0: return QStringLiteral("Tolvex Series");
  case 1: return QStringLiteral("QZR Series");
  case 2: return QStringLiteral("ZEK480");
  case 3: return QStringLiteral("HV-7");
  case 4: return QStringLiteral("Router");
  default: return {};
  }
}

std::vector<LedSpec> ledLayout(int type, const QSize &module)
{
  using namespace tcolor;
  std::vector<LedSpec> out;
  switch (type) {
  case 0:
    out.push_back({0, {2, 35, 10, 12}, clLime, 10, "In(VX-Link/LAN)", 2 + 13, LabelKind::Port});
    out.push_back({1, {2, 204, 12, 10}, clLime, 11, "Out(VX-Link)", 2 + 15, LabelKind::Port});
    out.push_back({2, {103, 180, 12, 10}, clYellow, 21, "Tw9", 103 - 27, LabelKind::Port});
    out.push_back({3, {103, 191, 12, 10}, clYellow, 21, "Tw10", 103 - 27, LabelKind::Port});
    // Tags run from 4 to 11 and the tops from 69 to 160; a step of 13 leaves 3 pixels between LEDs
    // 10 high.
    for (int n = 0; n < 8; ++n)
      out.push_back({4 + n,
                     {2, 69 + 13 * n, 12, 10},
                     clBlue,
                     -1,
                     QString::number(n + 1),
                     2 + 12 + 2,
                     LabelKind::Numbered});
    // The right-hand column takes tags 12 to 19, which completes the 20 ports that portCount()
    // reports for type 0. Its numbers stand to the left of the LEDs, at 95.
    for (int n = 0; n < 8; ++n)
      out.push_back({12 + n,
                     {103, 69 + 13 * n, 12, 10},
                     clBlue,
                     -1,
                     QString::number(n + 1),
                     103 - 8,
                     LabelKind::Numbered});
    break;
  case 1:
    out.push_back({0, {2, 35, 10, 12}, clLime, 10, {}, 0, LabelKind::None});
    out.push_back({1, {2, 202, 10, 12}, clLime, 11, {}, 0, LabelKind::None});
    out.push_back({2, {2, 73, 12, 10}, clYellow, 21, {}, 0, LabelKind::None});
    out.push_back({3, {106, 191, 12, 10}, clYellow, 21, {}, 0, LabelKind::None});
    out.push_back({4, {106, 143, 12, 10}, clPurple, 21, {}, 0, LabelKind::None});
    out.push_back({5, {106, 159, 12, 10}, clPurple, 21, {}, 0, LabelKind::None});
    break;
  case 2:
    out.push_back({0, {3, 35, 12, 10}, clYellow, 20, "In(Tw)", 3 + 15, LabelKind::Port});
    break;
  case 3:
  case 4:
    // The place follows the module's size: 13 from the right edge less a width of 12 leaves one
    // pixel, and a height of 40 puts the top at 15. The tag is 1, an index for which
    // portColorGroup() gives 2.
    out.push_back({1,
                   {module.width() - 13, (module.height() - 10) / 2, 12, 10},
                   clLime,
                   11,
                   {},
                   0,
                   LabelKind::None});
    break;
  default: break;
  }
  return out;
}

} // namespace modulelayout

} // namespace Kelvo
