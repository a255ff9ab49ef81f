#pragma once

class QProcess;

// A process a test starts ends when the test's own process ends, however that ends: a failed
// assertion unwinding, a crash, or ctest killing it at its time-out. Call before start().
namespace childprocess {

void endWithTest(QProcess &process);

} // namespace childprocess
