#pragma once
// The single-instance guard: a per-user lock "Tarn_Mirla-{GUID}" in the
// runtime folder, held for the whole life of the process (the kernel drops it
// when the process ends, so a crashed instance never blocks the next start).
// The control socket lives beside it under the same name.
#include <QString>

namespace mirla {

inline constexpr const char* kInstanceName = "Tarn_Mirla-{6F1C2A4E-93B7-4D2E-8A61-5C0E7B9D3F21}";

// $XDG_RUNTIME_DIR, else a private folder /tmp/mirla-<uid> (mode 0700).
QString RuntimeFolder();
QString ControlSocketPath();

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock; false when another
    // instance holds it (or the lock file cannot be opened at all).
    bool Acquire();

private:
    int fd_ = -1;
};

}  // namespace mirla
