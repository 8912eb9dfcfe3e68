// The device rules decide which camera a device number opens; a slip here
// opens the wrong camera (or a virtual one) for the user.
#include <gtest/gtest.h>

#include "capture/DeviceRules.h"

using mirla::capture::AudioListNames;
using mirla::capture::DeviceRecord;
using mirla::capture::FindByFriendlyName;
using mirla::capture::FindVideoPosition;
using mirla::capture::ParseExtraDevices;
using mirla::capture::VideoListNames;

namespace {

// Four readable devices; the second and third have names that the video rules filter out.
const std::vector<DeviceRecord> kTypical = {{"USB Camera", true},
                                            {"Desk Virtual Camera", true},
                                            {"Video Filter X", true},
                                            {"HD Webcam", true}};

// Numbers count from 1 over the unfiltered devices, and the result is a position in the full list:
// number 2 skips the two filtered entries and lands on position 3.
TEST(DeviceRules, VirtualCamerasAndFiltersAreNeitherListedNorCounted) {
    EXPECT_EQ(VideoListNames(kTypical), (std::vector<std::string>{"USB Camera", "HD Webcam"}));
    std::string name;
    EXPECT_EQ(FindVideoPosition(kTypical, 2, &name), 3);
    EXPECT_EQ(name, "HD Webcam");
    EXPECT_EQ(FindVideoPosition(kTypical, 1, &name), 0);
    EXPECT_EQ(name, "USB Camera");
}

TEST(DeviceRules, NameFilterIgnoresLetterCase) {
    struct Case {
        const char* name;
        bool filtered;
    };
    // Matching is by substring and ignores case, so "Filterless" still contains "filter", while
    // "Virtua" lacks the word's last letter.
    for (const Case& c : {Case{"VIRTUAL cam", true}, Case{"My ViRtUaL", true}, Case{"FILTER", true},
                          Case{"Logitech Filterless", true}, Case{"Virtua Camera", false},
                          Case{"Integrated Webcam", false}}) {
        EXPECT_EQ(mirla::capture::IsFilteredVideoName(c.name), c.filtered) << c.name;
    }
}

// Unreadable records are counted when a number is resolved, which puts Cam B at number 3 and
// position 2, yet they never appear in the list.
TEST(DeviceRules, UnreadableDeviceCountsForTheSearchButIsNotListed) {
    const std::vector<DeviceRecord> records = {{"Cam A", true}, {"", false}, {"Cam B", true}};
    EXPECT_EQ(VideoListNames(records), (std::vector<std::string>{"Cam A", "Cam B"}));
    std::string name = "stale";
    // Number 2 binds the unreadable device; its (unknown) name must not be
    // reported as the previous camera's.
    EXPECT_EQ(FindVideoPosition(records, 2, &name), 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(FindVideoPosition(records, 3, &name), 2);
    EXPECT_EQ(name, "Cam B");
}

TEST(DeviceRules, NumbersOutsideTheRealDevicesFailAndClearTheName) {
    // kTypical has only two real cameras, so 3 and above fail, as do zero and negatives; the out
    // name is cleared each time.
    for (int number : {3, 4, 100, 0, -1}) {
        std::string name = "HD Webcam";
        EXPECT_EQ(FindVideoPosition(kTypical, number, &name), -1) << number;
        EXPECT_EQ(name, "") << number;
    }
    // An empty record list with a null name pointer just fails.
    EXPECT_EQ(FindVideoPosition({}, 1, nullptr), -1);
}

// Unlike the video list, audio names are not filtered for virtual or filter words; only unreadable
// records are left out.
TEST(DeviceRules, AudioListKeepsVirtualDevicesAndSkipsUnreadableOnes) {
    const std::vector<DeviceRecord> records = {
        {"Virtual Mic", true}, {"", false}, {"Filter Mic", true}, {"USB Mic", true}};
    EXPECT_EQ(AudioListNames(records),
              (std::vector<std::string>{"Virtual Mic", "Filter Mic", "USB Mic"}));
}

// Only readable records count, matching is case-sensitive with no trimming, and the last exact
// match wins. The trailing unreadable "PCM" is passed over, leaving position 3.
TEST(DeviceRules, FriendlyNameSearchIsExactAndTakesTheLastMatch) {
    const std::vector<DeviceRecord> records = {
        {"PCM", true}, {"pcm", true}, {"PCM ", true}, {"PCM", true}, {"PCM", false}};
    EXPECT_EQ(FindByFriendlyName(records, "PCM"), 3);
    EXPECT_EQ(FindByFriendlyName(records, "pcm"), 1);
    EXPECT_EQ(FindByFriendlyName(records, "PC"), -1);
}

TEST(DeviceRules, ExtraDeviceListParsing) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* text;
        Pairs expected;
    };
    // Entries are comma-separated name=path pairs trimmed of surrounding spaces. An entry lacking
    // a name, a path or an '=' is dropped.
    const Case cases[] = {
        {"USB Camera=/tmp/a.avi,HD Webcam=/tmp/b.avi",
         {{"USB Camera", "/tmp/a.avi"}, {"HD Webcam", "/tmp/b.avi"}}},
        {" Spaced Name = /tmp/c.avi ", {{"Spaced Name", "/tmp/c.avi"}}},
        // Only the first '=' separates; the rest belongs to the path.
        {"Odd=/tmp/x=y.avi", {{"Odd", "/tmp/x=y.avi"}}},
        // Malformed entries are dropped, the good ones kept.
        {"NoPath=,=/tmp/noname.avi,plain,,Good=/tmp/g.avi", {{"Good", "/tmp/g.avi"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseExtraDevices(c.text), c.expected) << c.text;
}

}  // namespace
