#pragma once
// Finds faces in a grey picture with a boosted cascade of rectangle features:
// square windows of a few fixed sizes slide over the picture, each window is
// normalised by its contrast and run through 25 stages with five classifier
// channels, and the windows that pass are merged into clusters.
//
// Ownership: the main window (through FaceStep) owns one finder for its whole
// life. The finder owns its model, its integral pictures and its detection
// store; all of them are allocated when it is built (the integral pictures
// grow only for a picture larger than any before), so a search allocates
// nothing. Only the thread that owns it calls it.
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "face/CFRegion.h"
#include "face/CImage.h"
#include "face/CMBH.h"
#include "face/CMCRegion.h"
#include "face/FD.h"

class CMFaceFinder {
public:
    static constexpr int kFeatures = 2967;
    static constexpr int kStages = 25;
    static constexpr int kChannels = 5;
    static constexpr int kStoreCapacity = 10;

    // Loads the model from the data/ folder beside the running executable.
    CMFaceFinder();
    // Loads the model from <programFolder>data/; an empty folder leaves the
    // finder without a model until LoadModel succeeds.
    explicit CMFaceFinder(std::string programFolder);

    // The folder of the running executable, ending in '/'; empty if unknown.
    static std::string ExecutableFolder();
    const std::string& programFolder() const { return programFolder_; }

    // Reads fea_M, num_M and thr_M from dataFolder. A missing, short or
    // malformed model, a cut outside the base window or stage counts beyond
    // the feature table leave the finder without a model (false): it then
    // finds no faces. Nothing is reported to the user.
    bool LoadModel(const std::string& dataFolder);
    bool LoadModel(std::istream& features, std::istream& counts, std::istream& thresholds);
    bool modelReady() const { return modelReady_; }

    void SetSizeRange(int smallest, int largest);
    void SetSensitivity(float sensitivity);
    void ApplySensitivity();

    // Searches the picture; returns the number of faces (clusters) found and
    // keeps them for GetFaces.
    int Detect(const CImage& image);
    // Writes faces 0, 1, ... of the last search into at most `room` records;
    // returns how many it wrote.
    int GetFaces(CFRegion* faces, int room) const;

    // Merges the first `count` detections of `store` in place into clusters
    // at its front; returns the number of clusters.
    static int MergeRegions(CMCRegion* store, int count);

    struct WindowStats {
        float mean = 0.0f;
        float deviation = 0.0f;
    };
    // Mean and standard deviation of the n x n block at columns x..x+n-1 and
    // rows y..y+n-1 of the last picture (x, y >= 1).
    WindowStats WindowMeanStd(int n, int x, int y) const;
    bool EvaluateWindow(int scale, int n, int x, int y);

    // Settings for evaluation runs; the program keeps the defaults.
    void SetMerge(bool on) { merge_ = on; }
    // A step of 1 or more replaces the stride that grows with the scale.
    void SetFixedStep(int step) { fixedStep_ = step; }
    // Room for more (or fewer, at least 1) detections per search. Windows
    // that pass once the store is full are dropped.
    void SetStoreCapacity(int capacity);

    int smallestScale() const { return smallestScale_; }
    int largestScale() const { return largestScale_; }
    int detectionCount() const { return detectionCount_; }
    const CMCRegion& detection(int k) const { return store_[k]; }
    int stageStart(int k) const { return stageStart_[k]; }
    float rawThreshold(int channel, int stage) const { return raw_[channel][stage]; }
    float workingThreshold(int channel, int stage) const { return working_[channel][stage]; }
    const CMBH& feature(int f) const { return features_[f]; }
    FD::CSize pictureSize() const { return pictureSize_; }
    bool channelAlive(int c) const { return alive_[c]; }

private:
    bool ReadFeatures(std::istream& in);
    bool ReadCounts(std::istream& in);
    bool ReadThresholds(std::istream& in);
    void BuildIntegralImages(const CImage& image);
    void ScanScale(int scale);
    bool EvaluateStage(int stage, int scale, int n, int x, int y, float norm,
                       std::array<float, kChannels>& scores);

    std::string programFolder_;
    std::vector<CMBH> features_;
    std::array<int, kStages + 1> stageStart_{};
    std::array<std::array<float, kStages>, kChannels> raw_{};
    std::array<std::array<float, kStages>, kChannels> working_{};
    std::array<int, kChannels> lastStage_{};
    std::array<double, kChannels> sensitivity_{};
    bool modelReady_ = false;

    int smallestScale_ = 2;
    int largestScale_ = 12;
    float strideFactor_ = 1.6f;
    bool merge_ = true;
    int fixedStep_ = 0;

    // Integral pictures, stored by columns: ii(x, y) is at x * capacityRows_ + y.
    int capacityColumns_ = 320;
    int capacityRows_ = 240;
    FD::CSize pictureSize_;
    std::vector<std::uint32_t> integral_;
    std::vector<std::uint64_t> squared_;

    int storeCapacity_ = kStoreCapacity;
    int detectionCount_ = 0;
    std::vector<CMCRegion> store_;
    std::array<bool, kChannels> alive_{};
};
