#pragma once

#include <string>
#include <vector>

namespace reelstart {

// A movie of the disc: its title as the list shows it and the path of its file (already repaired
// for the machine it runs on).
struct Movie {
    std::string title;
    std::string path;
    bool operator==(const Movie& o) const { return title == o.title && path == o.path; }
};

// The disc's movies in the order the configuration lists them; a movie's index is its row in the
// title list.
class MovieList {
public:
    void add(std::string title, std::string path);
    void clear() { movies_.clear(); }
    int count() const { return static_cast<int>(movies_.size()); }
    bool empty() const { return movies_.empty(); }

    // The path of the movie at index, or the list-index error a list of text gives for an index it
    // does not have.
    const std::string& pathAt(int index) const;

    std::vector<Movie>::const_iterator begin() const { return movies_.begin(); }
    std::vector<Movie>::const_iterator end() const { return movies_.end(); }

private:
    std::vector<Movie> movies_;
};

}  // namespace reelstart
