// Quorvel: makes the virtual camera's frame folder usable again.
//
// Mirla starts it through pkexec when it cannot create its raw frame file.
// Running as root on behalf of the user named by PKEXEC_UID (or as the user
// himself), it creates <runtime folder of that user>/ProgramData, owned by
// that user, and puts the standby picture from its own folder into it, so
// that the virtual camera has a picture and Mirla can write its frames.
// It takes no arguments and trusts no path from the environment: pkexec
// clears the environment, and the folder is derived from the user id alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool ParseUid(const char* text, uid_t* uid) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (errno != 0 || *end != '\0' || v > 0xFFFFFFFEul) return false;
    *uid = static_cast<uid_t>(v);
    return true;
}

std::string OwnFolder() {
    std::vector<char> buf(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), PATH_MAX);
    if (n <= 0) return {};
    std::string path(buf.data(), static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

std::vector<char> ReadFile(const std::string& path) {
    std::vector<char> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::fprintf(stderr, "Quorvel takes no arguments\n");
        return 2;
    }
    uid_t user = ::getuid();
    if (user == 0 && !ParseUid(std::getenv("PKEXEC_UID"), &user)) user = 0;
    gid_t group = ::getgid();
    const std::string runtime = "/run/user/" + std::to_string(user);
    struct stat st {};
    // The runtime folder must exist and belong to that user; never follow a link.
    if (::lstat(runtime.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != user) {
        std::fprintf(stderr, "Quorvel: no runtime folder %s for user %u\n", runtime.c_str(),
                     static_cast<unsigned>(user));
        return 1;
    }
    group = st.st_gid;
    const std::string folder = runtime + "/ProgramData";
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        std::perror("Quorvel: mkdir");
        return 1;
    }
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 1;
    if (::getuid() == 0 && (::chown(folder.c_str(), user, group) != 0)) {
        std::perror("Quorvel: chown");
        return 1;
    }
    ::chmod(folder.c_str(), 0755);
    const std::vector<char> standby = ReadFile(OwnFolder() + "tempraw");
    if (standby.empty()) return 0;
    const std::string raw = folder + "/tempraw";
    const int fd = ::open(raw.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return 1;
    const bool ok = ::write(fd, standby.data(), standby.size()) == static_cast<ssize_t>(standby.size());
    if (::getuid() == 0 && ::fchown(fd, user, group) != 0) std::perror("Quorvel: fchown");
    ::close(fd);
    return ok ? 0 : 1;
}
