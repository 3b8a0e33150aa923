// The servers and jobs the test programs start (they inherit the variable) fail a print whose
// layout had to draw a text outside its box or band, so every print test also checks that its
// report neither overprints nor cuts a text. A test program started with the variable set
// keeps what it says.
#include <cstdlib>

namespace report_overflow_fails {

const bool kSet = [] { return ::setenv("TORVANE_REPORT_OVERFLOW", "fail", 0) == 0; }();

}  // namespace report_overflow_fails
