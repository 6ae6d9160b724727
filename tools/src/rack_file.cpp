#include <spaltwerk/tools/rack_file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spaltwerk::tools {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw RackError(what + " " + path + ": " + std::strerror(errno));
}

// Whether the descriptor is still the file at path: a run before it may have renamed a new rack
// over the one it locked.
bool stillAt(int descriptor, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void writeAll(int descriptor, const std::string& content, const std::string& path) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(descriptor, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail("cannot write", path);
        }
        written += static_cast<std::size_t>(n);
    }
}

std::string readAll(int descriptor, const std::string& path) {
    std::string content;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail("cannot read", path);
        }
        if (n == 0) {
            return content;
        }
        content.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace

RackFile::RackFile(std::string path, bool toChange) : path_(std::move(path)) {
    for (;;) {
        descriptor_ = toChange ? ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)
                               : ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0 && !toChange && errno == ENOENT) {
            return;  // no rack yet: an empty one
        }
        if (descriptor_ < 0) {
            fail("cannot open", path_);
        }
        while (flock(descriptor_, toChange ? LOCK_EX : LOCK_SH) != 0) {
            if (errno != EINTR) {
                fail("cannot lock", path_);
            }
        }
        if (stillAt(descriptor_, path_)) {
            break;
        }
        ::close(descriptor_);
    }
    content_ = readAll(descriptor_, path_);
}

RackFile::~RackFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);  // and with it the lock
    }
}

void RackFile::replace(const std::string& content) {
    const std::filesystem::path rack(path_);
    const std::filesystem::path folder = rack.has_parent_path() ? rack.parent_path() : ".";
    // Built piece by piece: a literal joined to a temporary string trips GCC 12's false
    // -Wrestrict (GCC bug 105329).
    std::string name(1, '.');
    name.append(rack.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / name).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        fail("cannot write a new rack beside", path_);
    }
    bool open = true;
    try {
        struct stat held {};
        if (fstat(descriptor_, &held) == 0) {
            fchmod(descriptor, held.st_mode & 07777);  // the rack keeps who may read it
        }
        writeAll(descriptor, content, temporary);
        const bool flushed = fsync(descriptor) == 0;
        const bool closed = ::close(descriptor) == 0;
        open = false;
        if (!flushed || !closed) {
            fail("cannot write", temporary);
        }
        if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
            fail("cannot replace", path_);
        }
    } catch (...) {
        if (open) {
            ::close(descriptor);
        }
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself on the disk, so that a crash after the run keeps the new rack.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
}

}  // namespace spaltwerk::tools
