// The C++ runtime's default terminate handler prints the demangled type of an uncaught exception
// to the console. That pulls the whole demangler and a floating-point printf into the program,
// about a third of its size, for a GUI program that has no console and lets no exception escape
// (every handler's errors go to the error box). Replacing it keeps the program small.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
