#pragma once
// The user controls of a V4L2 camera (brightness, contrast, white balance,
// ...), read and set through the device node. Owned by the caller; one
// instance per opened node; main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mirla::capture {

struct CameraControl {
    enum class Kind { Integer, Boolean, Menu };
    std::uint32_t id = 0;
    std::string name;
    Kind kind = Kind::Integer;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t step = 1;
    std::int32_t defaultValue = 0;
    std::int32_t value = 0;
    std::vector<std::pair<std::int32_t, std::string>> menu;  // value, label
};

class V4l2Controls {
public:
    V4l2Controls() = default;
    ~V4l2Controls();
    V4l2Controls(const V4l2Controls&) = delete;
    V4l2Controls& operator=(const V4l2Controls&) = delete;

    // Opens the node (without taking the stream, so a running capture is
    // not disturbed). False when it cannot be opened.
    bool open(const std::string& devicePath);
    // The controls a user may change (disabled and read-only ones left out).
    std::vector<CameraControl> list() const;
    bool set(std::uint32_t id, std::int32_t value) const;

private:
    int fd_ = -1;
};

}  // namespace mirla::capture
