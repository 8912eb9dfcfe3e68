/*
 * Wraps the control ioctls of one V4L2 node. open keeps a single descriptor, closing any earlier
 * one; list enumerates the driver's controls and turns the writable integer, boolean and menu ones
 * into CameraControl records with their current values; set writes one value. Without an open node
 * list is empty and set returns false.
 */
#include "capture/V4l2Controls.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirla::capture {

namespace {

// Retries while a signal interrupts the call, so -1 means a real failure with errno set.
int Ioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

// Driver names are fixed arrays that need not end in a zero byte; strnlen stops at the array size
// so the copy never reads past it.
std::string Text(const __u8* bytes, std::size_t size) {
    const char* s = reinterpret_cast<const char*>(bytes);
    return std::string(s, strnlen(s, size));
}

}  // namespace

V4l2Controls::~V4l2Controls() {
    if (fd_ >= 0) close(fd_);
}

bool V4l2Controls::open(const std::string& devicePath) {
    if (fd_ >= 0) close(fd_);
    fd_ = ::open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    return fd_ >= 0;
}

std::vector<CameraControl> V4l2Controls::list() const {
    std::vector<CameraControl> out;
    if (fd_ < 0) return out;
    v4l2_queryctrl query{};
    // With the next-control flag, id 0 asks for the first control, and each returned id ORed with
    // the flag again asks for the one after it; the loop ends when the ioctl fails past the last
    // control.
    query.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    while (Ioctl(fd_, VIDIOC_QUERYCTRL, &query) == 0) {
        const std::uint32_t id = query.id;
        query.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
        if (query.flags &
            (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE)) {
            continue;
        }
        CameraControl c;
        c.id = id;
        c.name = Text(query.name, sizeof query.name);
        c.minimum = query.minimum;
        c.maximum = query.maximum;
        c.step = query.step > 0 ? query.step : 1;
        c.defaultValue = query.default_value;
        if (query.type == V4L2_CTRL_TYPE_INTEGER) {
            c.kind = CameraControl::Kind::Integer;
        } else if (query.type == V4L2_CTRL_TYPE_BOOLEAN) {
            c.kind = CameraControl::Kind::Boolean;
        } else if (query.type == V4L2_CTRL_TYPE_MENU) {
            c.kind = CameraControl::Kind::Menu;
            for (std::int32_t i = query.minimum; i <= query.maximum; ++i) {
                v4l2_querymenu item{};
                item.id = id;
                item.index = static_cast<__u32>(i);
                // Indices the driver rejects are skipped, so the menu can have gaps and fewer
                // entries than maximum - minimum + 1.
                if (Ioctl(fd_, VIDIOC_QUERYMENU, &item) == 0) {
                    c.menu.emplace_back(i, Text(item.name, sizeof item.name));
                }
            }
        } else {
            continue;  // buttons, strings and compound controls are not offered
        }
        v4l2_control current{};
        current.id = id;
        // A control whose current value cannot be read reports its default instead.
        c.value = Ioctl(fd_, VIDIOC_G_CTRL, &current) == 0 ? current.value : c.defaultValue;
        out.push_back(std::move(c));
    }
    return out;
}

bool V4l2Controls::set(std::uint32_t id, std::int32_t value) const {
    if (fd_ < 0) return false;
    v4l2_control control{};
    control.id = id;
    control.value = value;
    return Ioctl(fd_, VIDIOC_S_CTRL, &control) == 0;
}

}  // namespace mirla::capture
