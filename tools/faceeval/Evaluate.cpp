/*
 * Runs the detectors over a picture set and scores their boxes against the ground truth. RunFinder
 * and RunFaceStep drive the face library in-process and time only the detection call with thread
 * CPU time; RunOpenCv writes the green planes as PGM files, runs an external Python script and
 * parses its output. Each run fills a Detections with one entry per picture in set order, which
 * Score relies on when it pairs d.boxes[k] with set.pictures[k]. A hit always means IoU above
 * kHitOverlap.
 */
#include "Evaluate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "face/CImage.h"
#include "face/CMFaceFinder.h"
#include "face/FaceStep.h"

namespace faceeval {
namespace {

// CPU time of this thread: the machine may be busy with other work, and
// wall-clock time would charge that to the detector.
struct Clock {
    using time_point = double;
    // Microseconds from the seconds and nanoseconds of the calling thread's CPU clock.
    static double now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
    }
};

double Micros(double from, double to) { return to - from; }

Box FromRegion(const CFRegion& r) {
    return {static_cast<double>(r.position.x), static_cast<double>(r.position.y),
            static_cast<double>(r.size), static_cast<double>(r.size)};
}

// True when the box overlaps some truth box by more than kHitOverlap; false when there is no
// truth.
bool Overlaps(const Box& box, const std::vector<Box>& truth) {
    for (const Box& t : truth)
        if (IoU(box, t) > kHitOverlap) return true;
    return false;
}

}  // namespace

Figures Score(const PictureSet& set, const Detections& d, bool faceStep) {
    Figures f;
    f.pictures = static_cast<int>(set.pictures.size());
    double hits = 0, reported = 0, falses = 0, micros = 0, recordHits = 0, centre = 0;
    int centreCount = 0;
    for (std::size_t k = 0; k < set.pictures.size(); ++k) {
        const auto& truth = set.pictures[k].truth;
        const auto& boxes = d.boxes[k];
        micros += d.micros[k];
        f.faces += static_cast<int>(truth.size());
        // Face step: only the first box counts. A flagged frame is a hit or a false by its
        // overlap, and its centre error is measured against the first truth box; recordHits counts
        // overlapping records whether flagged or not.
        if (faceStep) {
            const bool flag = d.flag[k];
            const bool over = !boxes.empty() && Overlaps(boxes[0], truth);
            recordHits += over ? 1 : 0;
            if (flag) {
                reported += 1;
                if (over) hits += 1; else falses += 1;
                if (!truth.empty()) {
                    const Box& b = boxes[0];
                    const Box& t = truth[0];
                    centre += std::hypot(b.x + b.w / 2 - t.x - t.w / 2, b.y + b.h / 2 - t.y - t.h / 2);
                    ++centreCount;
                }
            }
            continue;
        }
        // Finder and OpenCV: a picture is reported when it has any box, and every box that
        // overlaps no truth box counts as one false.
        reported += boxes.empty() ? 0 : 1;
        for (const Box& b : boxes) falses += Overlaps(b, truth) ? 0 : 1;
        // Sequences count a frame once if any box hits; stills count each truth face found by some
        // box, so two boxes on one face give one hit.
        if (set.sequence) {
            bool any = false;
            for (const Box& b : boxes) any = any || Overlaps(b, truth);
            hits += any ? 1 : 0;
        } else {
            for (const Box& t : truth) {
                bool found = false;
                for (const Box& b : boxes) found = found || IoU(b, t) > kHitOverlap;
                hits += found ? 1 : 0;
            }
        }
    }
    const double n = f.pictures > 0 ? f.pictures : 1;
    // Empty sets divide by 1; stills with no faces at all give hit 0 while falses still count per
    // picture.
    const double denominator = set.sequence || faceStep ? n : (f.faces > 0 ? f.faces : 1);
    f.hit = hits / denominator;
    f.reported = reported / n;
    f.falsePerPicture = falses / n;
    f.microsPerPicture = micros / n;
    // Only the face step sets recordHit and centreError; centreError stays -1 when no flagged
    // frame had truth.
    if (faceStep) {
        f.recordHit = recordHits / n;
        f.centreError = centreCount > 0 ? centre / centreCount : -1;
    }
    return f;
}

Detections RunFinder(const PictureSet& set, const std::string& dataFolder,
                     const FinderSettings& settings) {
    auto finder = std::make_unique<CMFaceFinder>(std::string());
    finder->LoadModel(dataFolder);
    finder->SetSizeRange(settings.smallest, settings.largest);
    finder->SetSensitivity(settings.sensitivity);
    finder->SetMerge(settings.merge);
    finder->SetFixedStep(settings.fixedStep);
    finder->SetStoreCapacity(settings.storeCapacity);
    Detections d;
    // Result buffer for GetFaces, sized by the same capacity handed to the finder.
    std::vector<CFRegion> faces(static_cast<std::size_t>(settings.storeCapacity));
    for (const Picture& p : set.pictures) {
        CImage grey(p.width, p.height);
        // The green plane serves as the grey picture; it is filled before the clock starts, so
        // only Detect is timed.
        grey.FillFromPlane(p.width, p.height, p.green());
        const auto start = Clock::now();
        const int n = finder->Detect(grey);
        const auto end = Clock::now();
        std::vector<Box> boxes;
        // Merged results come through GetFaces, at most the buffer size; raw results are the n
        // windows Detect returned.
        if (settings.merge) {
            const int got = finder->GetFaces(faces.data(), static_cast<int>(faces.size()));
            for (int k = 0; k < got; ++k) boxes.push_back(FromRegion(faces[static_cast<std::size_t>(k)]));
        } else {
            // Raw windows: their own top-left corner and size.
            for (int k = 0; k < n; ++k) {
                const CMCRegion& r = finder->detection(k);
                boxes.push_back({static_cast<double>(r.topLeft.x), static_cast<double>(r.topLeft.y),
                                 static_cast<double>(r.size), static_cast<double>(r.size)});
            }
        }
        d.boxes.push_back(std::move(boxes));
        d.micros.push_back(Micros(start, end));
    }
    return d;
}

Detections RunFaceStep(const PictureSet& set, const std::string& dataFolder) {
    // One step object sized 320 x 240 takes every frame in order, matching sequences loaded at 320
    // x 240; each frame yields exactly one box, the step's region, plus its face-found flag.
    auto step = std::make_unique<FaceStep>(320, 240);
    step->LoadModel(dataFolder);
    Detections d;
    for (const Picture& p : set.pictures) {
        const auto start = Clock::now();
        step->TrackFace(p.planar.data(), p.width, p.height);
        const auto end = Clock::now();
        d.boxes.push_back({FromRegion(step->region())});
        d.flag.push_back(step->faceFound());
        d.micros.push_back(Micros(start, end));
    }
    return d;
}

bool RunOpenCv(const PictureSet& set, const OpenCvSettings& s, Detections& out,
               std::string& error) {
    QTemporaryDir dir;
    // The temporary folder and the PGM files in it are removed when dir leaves scope, after the
    // script has finished.
    if (!dir.isValid()) return error = "no temporary folder", false;
    const QString listPath = dir.filePath("list.txt");
    std::ofstream list(listPath.toStdString());
    for (std::size_t k = 0; k < set.pictures.size(); ++k) {
        const Picture& p = set.pictures[k];
        const std::string path = dir.filePath(QString("%1.pgm").arg(k)).toStdString();
        std::ofstream pgm(path, std::ios::binary);
        // Binary PGM: a header with width, height and maximum 255, then the green plane's bytes
        // row by row.
        pgm << "P5\n" << p.width << ' ' << p.height << "\n255\n";
        pgm.write(reinterpret_cast<const char*>(p.green()),
                  static_cast<std::streamsize>(p.width) * p.height);
        if (!pgm) return error = "cannot write " + path, false;
        list << path << '\n';
    }
    // Closed so the list is fully written before the script reads it.
    list.close();
    QProcess proc;
    proc.start(QString::fromStdString(s.python),
               {QString::fromStdString(s.script), "--cascade", QString::fromStdString(s.cascade),
                "--list", listPath, "--min-size", QString::number(s.minSize), "--max-size",
                QString::number(s.maxSize), "--neighbors", QString::number(s.neighbors)});
    // Waits with no time limit; a crash or a non-zero exit code fails the run with the script's
    // stderr as the reason.
    if (!proc.waitForFinished(-1) || proc.exitStatus() != QProcess::NormalExit ||
        proc.exitCode() != 0)
        return error = "OpenCV side failed: " + proc.readAllStandardError().toStdString(), false;
    out = Detections{};
    std::istringstream lines(proc.readAllStandardOutput().toStdString());
    std::string line;
    // Each output line holds an index, the microseconds, a box count n and then n boxes as x y w
    // h; lines are taken in order, one per picture.
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        int index = 0, n = 0;
        double micros = 0;
        in >> index >> micros >> n;
        std::vector<Box> boxes;
        for (int k = 0; k < n; ++k) {
            Box b;
            in >> b.x >> b.y >> b.w >> b.h;
            boxes.push_back(b);
        }
        out.boxes.push_back(std::move(boxes));
        out.micros.push_back(micros);
    }
    // Any count of lines other than one per picture fails the run.
    if (out.boxes.size() != set.pictures.size()) return error = "OpenCV side gave too few lines", false;
    return true;
}

}  // namespace faceeval
