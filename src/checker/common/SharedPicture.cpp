#include "checker/common/SharedPicture.h"

namespace reelstart::checker {

const Picture& unshared(const Picture& picture) {
    const auto* shared = dynamic_cast<const SharedPicture*>(&picture);
    return shared ? shared->inner() : picture;
}

}  // namespace reelstart::checker
