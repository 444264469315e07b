#pragma once

#include <thread>

namespace shell {

// Reading the desktop's font configuration (a few dozen XML files) is the longest single step
// before the first window can be laid out, and it needs no display. Made before the application,
// this reads it on a thread of its own while the display connection opens; wait() before the
// first window is built, so that the fonts are not read twice.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

private:
    std::thread reader_;
};

}  // namespace shell
