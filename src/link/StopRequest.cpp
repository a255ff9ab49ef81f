/*
 * Holds one shared atomic function pointer; while it is null, requested() answers false.
 */
#include "link/StopRequest.h"

#include <atomic>

namespace stoprequest {
namespace {
std::atomic<Checker> g_checker{nullptr};
}

void install(Checker checker)
{
  g_checker = checker;
}

bool requested()
{
  const Checker c = g_checker.load();
  return c && c();
}

} // namespace stoprequest
