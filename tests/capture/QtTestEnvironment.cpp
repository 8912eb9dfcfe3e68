// One Qt application for the whole capture test program (widgets need it;
// posted events need its event loop). Kept apart from the other helpers so
// that test programs with a main() of their own can use those.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace capture_test {

namespace {

// One Qt application for the whole test program (widgets need it; posted
// events need its event loop).
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "capture_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

}  // namespace capture_test
