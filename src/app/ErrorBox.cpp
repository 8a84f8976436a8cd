#include "app/ErrorBox.h"

#include <exception>
#include <new>

#include "platform/AppError.h"

namespace reelstart {

const char* const kOutOfMemoryMessage = "Out of memory";

void reportErrors(Dialogs& dialogs, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::bad_alloc&) {
        // A Configuration.ini or a picture too large for memory. What failed to fit is gone by
        // now, so the box's few bytes can be had again.
        dialogs.showError(errorBoxText(kOutOfMemoryMessage));
    } catch (const std::exception& e) {
        dialogs.showError(errorBoxText(e.what()));
    } catch (...) {
        dialogs.showError(errorBoxText("Unexpected error"));
    }
}

}  // namespace reelstart
