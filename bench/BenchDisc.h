#pragma once

#include <string>

#include "platform/standin/StandInServices.h"

// A disc for the benchmarks: a configuration of many movies, files answered by a rule instead of
// a table (so a look-up costs the same whatever the number of movies), and a cover picture.
namespace reelstart::bench {

// "[Movies]" with `movies` lines written for drive D:, then a picture and the list shown.
std::string configurationWithMovies(int movies);

// Everything on the program's drive E: exists, and so does the cover; nothing else.
class DriveFiles : public standin::StandInFiles {
public:
    bool fileExists(const std::string& name) override;
};

// The stand-ins of every system service, with DriveFiles for the files.
struct BenchDisc {
    DriveFiles files;
    standin::StandInPictures pictures;
    standin::StandInMeasure measure;
    standin::StandInSystem sys{files, pictures, measure};
    Services& services = sys.services;

    explicit BenchDisc(int movies);
};

}  // namespace reelstart::bench
