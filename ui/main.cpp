#include "AppInfo.h"
#include "GameSession.h"
#include "Random.h"
#include "SteadyTickCounter.h"
#include "SystemGuidSource.h"
#include "Typography.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kestrov::AppInfo::Apply();
    kestrov::Typography::Install(app);

    kestrov::SteadyTickCounter ticks;
    kestrov::ClockSeededRandom random;
    kestrov::SystemGuidSource guids;
    kestrov::GameSession session(ticks, random, guids);
    if (!session.Start()) {
        return 1;
    }
    return app.exec();
}
