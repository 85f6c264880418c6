#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Pixmaps and icons need a GUI application. It is made when the tests run,
// not in main, so listing the tests needs no display; CTest picks the
// offscreen platform. Its screen gets a pixel ratio of 2, where the @2x
// pictures matter.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_SCALE_FACTOR", "2");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    char name_[24] = "kestrov_resources_tests";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
    return RUN_ALL_TESTS();
}
