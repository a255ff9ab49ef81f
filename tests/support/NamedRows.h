#pragma once

#include <ostream>
#include <string>

// Rows of a parameter table print as their name in failure messages ("where GetParam() =
// RowName") instead of as raw bytes. A test file brings it in beside its row type:
//   namespace { using namedrows::PrintTo; struct Case { const char *name; ... }; }
namespace namedrows {

template <typename Row>
requires requires(const Row &row)
{
  std::string(row.name);
}
void PrintTo(const Row &row, std::ostream *os)
{
  *os << row.name;
}

} // namespace namedrows
