#pragma once

#include "tests/ui/support/GameFixture.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <functional>

namespace kestrov::testing {

// The whole game on a real X server (run-under-xvfb.sh), with xdotool to
// press keys and click as a keyboard and a mouse do, through the XTEST
// extension.
class XGameFixture : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run this test through run-under-xvfb.sh";
        GameFixture::SetUp();
    }

    static void Xdo(const QStringList& arguments) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool";
    }

    // Whether it happened while events were handled; the deadline only keeps
    // a broken run from hanging.
    static bool WaitFor(const std::function<bool()>& done) {
        QDeadlineTimer deadline(30000);
        while (!done() && !deadline.hasExpired()) {
            QTest::qWait(5);
        }
        return done();
    }
};

} // namespace kestrov::testing
