#pragma once

// Cases about permissions need an ordinary user: root opens and writes every file whatever
// its mode. Run as root, the current test is run again as the user "nobody" (setpriv) in a
// child process whose result counts as this test's.
//
//   TEST(Port, RefusedWithoutPermission)
//   {
//     if (!ordinaryuser::proceed())
//       return; // ran as nobody in a child, its result already reported
//     ...
//   }
namespace ordinaryuser {

// True when this process is not root and the case should go on here.
bool proceed();

} // namespace ordinaryuser
