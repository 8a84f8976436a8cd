#include "checker/common/PictureLog.h"

#include <exception>

#include "platform/AppError.h"

namespace reelstart::checker {

std::unique_ptr<Picture> PictureLog::load(const std::string& fileName) {
    auto found = outcomes_.find(fileName);
    if (found == outcomes_.end()) {
        Outcome outcome;
        try {
            outcome.picture = inner_.load(fileName);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        found = outcomes_.emplace(fileName, std::move(outcome)).first;
    }
    if (!found->second.picture) throw AppError(found->second.error);
    return share_(found->second.picture);
}

std::shared_ptr<const Picture> PictureLog::picture(const std::string& fileName) const {
    const auto found = outcomes_.find(fileName);
    return found == outcomes_.end() ? nullptr : found->second.picture;
}

}  // namespace reelstart::checker
