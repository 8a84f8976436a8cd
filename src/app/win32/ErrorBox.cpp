/*
 * A std::exception supplies the box's text and anything else gets a fixed one; callers get no sign
 * of the failure.
 */
#include "app/win32/ErrorBox.h"

#include <exception>

#include "platform/AppError.h"

namespace reelstart {

void reportErrors(Dialogs& dialogs, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        dialogs.showError(errorBoxText(e.what()));
    } catch (...) {
        dialogs.showError(errorBoxText("Unexpected error"));
    }
}

}  // namespace reelstart
