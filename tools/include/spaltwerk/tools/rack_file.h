#pragma once

#include <stdexcept>
#include <string>

namespace spaltwerk::tools {

// A rack file that cannot be opened, locked, read or written; the message names the file and
// what failed.
class RackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A rack of offcuts held for one run, under a lock that lasts as long as the object: runs on one
// rack at the same time take turns, and each reads what the one before it wrote.
class RackFile {
  public:
    // Opens and locks the rack: to change it, with an exclusive lock, a missing file created
    // empty; else with a shared lock, a missing file read as an empty rack. Throws RackError.
    RackFile(std::string path, bool toChange);
    ~RackFile();
    RackFile(const RackFile&) = delete;
    RackFile& operator=(const RackFile&) = delete;

    const std::string& path() const { return path_; }
    const std::string& content() const { return content_; }

    // Replaces the rack's content, whole or not at all: written to a new file in the rack's
    // folder, flushed to the disk and renamed over the rack, so that a crash or a full disk
    // leaves the old rack as it was. Only for a rack opened to change it. Throws RackError.
    void replace(const std::string& content);

  private:
    std::string path_;
    std::string content_;
    int descriptor_ = -1;
};

}  // namespace spaltwerk::tools
