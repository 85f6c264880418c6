#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/AboutWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kestrov {
namespace {

// While it lives, standard error of this process, and of every process it
// starts, goes to a file.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const QString& path) : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file =
            open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~StandardErrorCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

private:
    int saved_;
};

// The about window with the desktop's own way of opening a link (run on a
// real X server, whose platform hands links to xdg-open or a browser found
// on PATH), on a machine where that way fails.
class LinkWithoutBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run this test through run-under-xvfb.sh";
        ASSERT_TRUE(bin.isValid());
        for (const char* name :
             {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
              "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
            qunsetenv(name);
        }
        qputenv("PATH", QFile::encodeName(bin.path()));
        owner.resize(615, 516);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    void TearDown() override { qputenv("PATH", path); }

    // An xdg-open that complains, notes the address it was given and fails,
    // as xdg-open does when no browser is configured.
    void InstallFailingXdgOpen() {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
                     "printf '%s' \"$1\" > \"$0.asked\"\nexit 3\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    QString Asked() {
        QFile asked(bin.filePath(QStringLiteral("xdg-open.asked")));
        return asked.open(QIODevice::ReadOnly) ? QString::fromUtf8(asked.readAll()) : QString();
    }

    struct Outcome {
        bool stillOpen = false;
        QStringList otherWindows;
        QString saidOnStandardError;
    };

    // Clicks the link inside the modal about window, lets whatever follows
    // happen, then notes the window and every other window on screen.
    Outcome ClickTheLink(const std::function<bool()>& settled) {
        Outcome outcome;
        const QString said = bin.filePath(QStringLiteral("stderr.txt"));
        QTimer::singleShot(0, &owner, [&] {
            const StandardErrorCapture capture(said);
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            if (about == nullptr) {
                ADD_FAILURE() << "no modal about window";
                return;
            }
            QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("SiteLink")),
                              Qt::LeftButton);
            QDeadlineTimer deadline(30000);
            while (!settled() && !deadline.hasExpired()) {
                QTest::qWait(10);
            }
            QTest::qWait(100);
            outcome.stillOpen = about->isVisible();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != about && window != &owner) {
                    outcome.otherWindows << window->metaObject()->className();
                }
            }
            about->done(0);
        });
        AboutWindow::ShowModal(&owner);
        QFile saidFile(said);
        if (saidFile.open(QIODevice::ReadOnly)) {
            outcome.saidOnStandardError = QString::fromUtf8(saidFile.readAll());
        }
        return outcome;
    }

    QByteArray path = qgetenv("PATH");
    QTemporaryDir bin;
    QWidget owner;
};

// Qt remembers the first handler it finds, so the machine without any
// handler comes first.
TEST_F(LinkWithoutBrowser, ALinkThatCannotBeOpenedShowsNothingAndLeavesTheWindowOpen) {
    const Outcome nothingToOpenIt = ClickTheLink([] { return true; });
    EXPECT_TRUE(nothingToOpenIt.stillOpen);
    EXPECT_EQ(nothingToOpenIt.otherWindows, QStringList());
    EXPECT_EQ(nothingToOpenIt.saidOnStandardError, QString());

    InstallFailingXdgOpen();
    const Outcome handlerFails = ClickTheLink([this] { return !Asked().isEmpty(); });
    EXPECT_EQ(Asked(), QString::fromLatin1(AboutWindow::DownloadSite));
    EXPECT_TRUE(handlerFails.stillOpen);
    EXPECT_EQ(handlerFails.otherWindows, QStringList());
    EXPECT_EQ(handlerFails.saidOnStandardError, QString());
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
