#pragma once
// Shared fixtures of the capture tests: a Qt application for posted events
// and widgets, clip files to serve as cameras, and polling helpers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <functional>
#include <string>

namespace capture_test {

// Waits (processing Qt events) until `done` holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// Writes an MJPEG AVI clip of `frames` frames, width x height, whose upper
// half is `top` and lower half `bottom` (RGB), at 30 frames a second.
bool WriteClip(const std::string& path, int width, int height, int frames, std::uint32_t top,
               std::uint32_t bottom);

// Counts the 0x8001 events posted to it.
class EventCounter : public QObject {
public:
    int count = 0;
    bool event(QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(0x8001)) {
            ++count;
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace capture_test
