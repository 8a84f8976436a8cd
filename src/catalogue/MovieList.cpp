#include "catalogue/MovieList.h"

#include <utility>

#include "platform/AppError.h"

namespace reelstart {

void MovieList::add(std::string title, std::string path) {
    movies_.push_back(Movie{std::move(title), std::move(path)});
}

const std::string& MovieList::pathAt(int index) const {
    if (index < 0 || index >= count()) throw AppError("List index out of bounds (" + std::to_string(index) + ")");
    return movies_[static_cast<std::size_t>(index)].path;
}

}  // namespace reelstart
