/*
 * Feeds the virtual camera through a fixed raw file that is always replaced whole: the bytes go to
 * "<path>.part" first and are then renamed over the path. WriteRawFrame packs the display bitmap's
 * four-byte pixels into three-byte ones in a member buffer. RestoreStandbyFrame copies the standby
 * file into place the same way. TestRawFrameFile only checks that the path can be created.
 */
#include "app/RawFrameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace mirla {
namespace {

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // A short write moves the pointer past the bytes already written and loops; an interrupted
        // call is retried, and any other error fails.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the bytes to temp and renames it over path.
bool ReplaceFile(const std::string& temp, const std::string& path, const std::uint8_t* data,
                 std::size_t size) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, data, size);
    // The close result is checked as well as the writes; on either failure the temporary file is
    // removed so no ".part" file is left behind.
    if (::close(fd) != 0 || !ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The temporary file sits in the same folder as the target, so rename swaps the whole file in
    // a single step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // For example "/tmp/ProgramData/tempraw" gives "/tmp/ProgramData"; a path without any slash
    // gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

RawFrameFile::RawFrameFile(std::string rawFramePath, std::string standbyPath)
    : path_(std::move(rawFramePath)),
      tempPath_(path_ + ".part"),
      standbyPath_(std::move(standbyPath)) {}

bool RawFrameFile::TestRawFrameFile() const {
    // O_TRUNC empties an existing raw frame file before it is unlinked.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(path_.c_str());
    return true;
}

bool RawFrameFile::WriteRawFrame(const Bitmap32& display, std::uint8_t* frameBuffer) {
    display.getBits(frameBuffer, kFrameBytes);
    const std::uint8_t* in = frameBuffer;
    std::uint8_t* out = raw_.data();
    // For 230400 raw bytes the loop runs 76800 times, reading 4 bytes and writing 3 each time, so
    // it reads 307200 bytes of the frame buffer.
    for (std::size_t i = 0; i < kRawFrameBytes / 3; ++i, in += 4, out += 3) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
    return ReplaceFile(tempPath_, path_, raw_.data(), raw_.size());
}

void RawFrameFile::RestoreStandbyFrame() const {
    ::mkdir(FolderOf(path_).c_str(), 0755);
    std::FILE* in = std::fopen(standbyPath_.c_str(), "rb");
    if (!in) return;  // no standby picture: the last frame stays
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(in);
    // The result is ignored; an empty standby file gives an empty raw frame file.
    ReplaceFile(tempPath_, path_, bytes.data(), bytes.size());
}

}  // namespace mirla
