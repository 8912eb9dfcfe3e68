// Model files are outside input: whatever they hold, loading them and
// searching with the result must stay inside every table. The input either
// replaces all three files or patches one of the shipped files at a chosen
// place, so that nearly-valid models (which reach the search) are explored.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "face/CMFaceFinder.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Shipped {
    std::string files[3];
    Shipped() {
        const std::string folder = std::string(MIRLA_SOURCE_DIR) + "/data/";
        files[0] = ReadFile(folder + "fea_M");
        files[1] = ReadFile(folder + "num_M");
        files[2] = ReadFile(folder + "thr_M");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Shipped shipped;
    static auto finder = std::make_unique<CMFaceFinder>(std::string());
    static CImage picture = [] {
        CImage p(96, 80);
        for (int x = 0; x < p.width(); ++x)
            for (int y = 0; y < p.height(); ++y) p.set(x, y, (x * 7 + y * 13) % 256);
        return p;
    }();
    if (size < 4) return 0;
    std::string files[3] = {shipped.files[0], shipped.files[1], shipped.files[2]};
    const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    const int mode = data[0] % 4;
    if (mode == 3) {
        // The input itself, cut into three files at two bytes it names.
        const std::size_t a = rest.empty() ? 0 : data[1] % (rest.size() + 1);
        const std::size_t b = rest.empty() ? 0 : a + data[2] % (rest.size() - a + 1);
        files[0] = rest.substr(0, a);
        files[1] = rest.substr(a, b - a);
        files[2] = rest.substr(b);
    } else {
        std::string& target = files[mode];
        const std::size_t at =
            target.empty() ? 0 : ((std::size_t{data[1]} << 16 | std::size_t{data[2]} << 8 | data[3]) % target.size());
        target.replace(at, std::min(rest.size(), target.size() - at), rest);
    }
    std::istringstream f(files[0]), n(files[1]), t(files[2]);
    finder->LoadModel(f, n, t);
    finder->SetSizeRange(24, 80);
    const int faces = finder->Detect(picture);
    CFRegion out[2];
    if (finder->GetFaces(out, 2) > 2 || faces < 0) __builtin_trap();
    if (!finder->modelReady() && faces != 0) __builtin_trap();
    return 0;
}
