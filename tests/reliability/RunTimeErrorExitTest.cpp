#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The failing game program under test, from the command line.
QString program;

TEST(RunTimeErrorExit, AnErrorInTheFrameTickShowsOneBoxThenTheProgramEndsWithStatusOne) {
    ASSERT_FALSE(program.isEmpty()) << "usage: RunTimeErrorExitTest path/to/failing_game";
    QProcess game;
    game.start(program, {});
    ASSERT_TRUE(game.waitForFinished(120000)) << game.errorString().toStdString();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(game.exitCode(), 1);
    // Eight ticks carry the meteorites out of the field; the ninth replaces
    // the first of them and overflows.
    EXPECT_EQ(QString::fromUtf8(game.readAllStandardOutput()),
              QStringLiteral("Kestrov|运行时错误 '6':  Overflow\nframe ticks: 9\n"));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        program = QString::fromLocal8Bit(argv[1]);
    }
    return RUN_ALL_TESTS();
}
