#include "CommandLine.h"
#include "DisplayCheck.h"
#include "GameProgram.h"
#include "PlatformGuard.h"
#include "core/runtime/Random.h"
#include "results/SteadyTickCounter.h"
#include "results/SystemGuidSource.h"

#include <QApplication>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    // --help and --version answer without a display.
    if (const auto status = kestrov::CommandLine::Handle(argc, argv)) {
        return *status;
    }
    // Before the application object, which would abort without a display.
    const std::string displayProblem = kestrov::DisplayCheck::Problem(argc, argv);
    if (!displayProblem.empty()) {
        std::fprintf(stderr, "%s\n", displayProblem.c_str());
        return 1;
    }
    // A display that answers may still refuse us: Qt's abort becomes the same line.
    kestrov::PlatformGuard guard(
        kestrov::DisplayCheck::Unreachable(kestrov::DisplayCheck::Named(argc, argv)));
    QApplication app(argc, argv);
    guard.Opened();
    kestrov::SteadyTickCounter ticks;
    kestrov::ClockSeededRandom random;
    kestrov::SystemGuidSource guids;
    return kestrov::GameProgram::Run(app, ticks, random, guids);
}
