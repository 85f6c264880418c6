#include "XGameFixture.h"
#include "core/GameState.h"
#include "tests/ui/support/UiTestMain.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>

namespace kestrov::testing {
namespace {

// The result panel on a real X server (run-under-xvfb.sh), clicked by
// xdotool through the XTEST extension, as by a mouse. xdotool sends its
// events at once, so the later ones wait in the queue while the first
// click's copy runs.
class CopyClicks : public XGameFixture {
protected:
    std::vector<double> Draws() const override { return {0.0}; }

    void SetUp() override {
        XGameFixture::SetUp();
        PressKey(Qt::Key_Return);
        ASSERT_LT(PlayUntilOver(1000), 1000);
        QWidget& copy = Control("CopyLink");
        const QPoint centre = copy.mapToGlobal(copy.rect().center());
        Xdo({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y())});
    }

    // Until the first message box has come and gone, and a while after.
    void Settle() {
        QDeadlineTimer deadline(10000);
        while (messageBoxes.Boxes().isEmpty() && !deadline.hasExpired()) {
            QTest::qWait(5);
        }
        QTest::qWait(300);
    }
};

// One scenario a process: on X a second copy in the same process waits for
// the clipboard's time-outs.
TEST_F(CopyClicks, TwoClicksAMillisecondApartAndAnF1WaitingMakeOneCopyAndNoGameBehindTheBox) {
    Xdo({"click", "--repeat", "2", "--delay", "1", "1", "key", "F1"});
    Settle();
    expectedMessageBoxes = 1;
    EXPECT_EQ(State(), StateOver);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
