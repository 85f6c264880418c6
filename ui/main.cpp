/*
 * Creates the Qt application and the tick, random and GUID sources, and returns GameProgram::Run's
 * result as the exit code.
 */
#include "GameProgram.h"
#include "Random.h"
#include "SteadyTickCounter.h"
#include "SystemGuidSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kestrov::SteadyTickCounter ticks;
    kestrov::ClockSeededRandom random;
    kestrov::SystemGuidSource guids;
    return kestrov::GameProgram::Run(app, ticks, random, guids);
}
