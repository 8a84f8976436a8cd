// The C++ library reports its own errors (a string or vector grown past its maximum size, a
// position out of range, an empty std::function called) through the std::__throw_* functions.
// The library's versions throw std::logic_error and its kin, which keep their message in a
// reference-counted string: linking them brings a second string implementation, number
// formatting and the random-device support with it, a third of the 32-bit program's size. Here
// they throw what the program throws anyway: an AppError with the library's message, shown in
// the error box like any other error; memory exhaustion stays std::bad_alloc.
//
// Only the functions the program's code refers to are defined; should the library need one more,
// linking fails with a duplicate definition rather than changing behaviour silently.
#include <cstring>
#include <new>
#include <string>

#include "platform/AppError.h"

namespace std {

void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_array_new_length(); }
void __throw_bad_function_call() { throw reelstart::AppError("bad function call"); }
void __throw_length_error(const char* what) { throw reelstart::AppError(what); }
void __throw_logic_error(const char* what) { throw reelstart::AppError(what); }
// The format names the function, then the position and the size as printf arguments: the
// message keeps the name.
void __throw_out_of_range_fmt(const char* format, ...) {
    const char* colon = std::strchr(format, ':');
    const std::string function = colon ? std::string(format, colon) : std::string(format);
    throw reelstart::AppError(function + ": position out of range");
}

}  // namespace std
