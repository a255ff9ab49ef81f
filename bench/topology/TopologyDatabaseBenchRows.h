// The drawing both store benchmarks write: 2,000 modules and 10,000 lines, plain C++ values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topologybench {

// Generates the rows purely from their index, so each run and each store gets identical data.
// Module ids start at 100, and the lines refer to modules by those ids.
inline constexpr int kModules = 2000;
inline constexpr int kLines = 10000;

struct Module
{
  int32_t ints[9];
  std::string texts[4];
};

struct Line
{
  std::string id;
  int32_t ints[13];
  std::string points;
};

inline std::vector<Module> modules(int count = kModules)
{
  std::vector<Module> out;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // Modules sit in a grid of 40 columns, 130 apart across and 95 down: i = 41 gives id 141 at
    // (130, 95).
    out.push_back(
        {{100 + i, (i % 40) * 130, (i / 40) * 95, 120, 80, i % 17, 3000 + i, i % 4, 1},
         {"MXR-" + n, "Zone " + n, "0:1:" + n + ",1:0:0,2:1:" + n + ",3:0:0", "head " + n}});
  }
  return out;
}

inline std::vector<Line> lines(int count = kLines)
{
  std::vector<Line> out;
  for (int i = 0; i < count; ++i) {
    std::string id = std::to_string(240101000000000LL + i);
    const std::string x = std::to_string(i % 5000), y = std::to_string(i % 3000);
    out.push_back({id,
                   {1, 0x0000FF00, i % 2, 0, i % 4, 80, 100 + i % kModules, i % 8, 5,
                    100 + (i + 1) % kModules, (i + 1) % 8, 11, 1},
                   x + ":" + y + "-" + x + ":" + std::to_string(i % 3000 + 40) + "-" +
                       std::to_string(i % 5000 + 60) + ":" + std::to_string(i % 3000 + 40) + "-" +
                       std::to_string(i % 5000 + 60) + ":" + std::to_string(i % 3000 + 95)});
  }
  return out;
}

} // namespace topologybench
