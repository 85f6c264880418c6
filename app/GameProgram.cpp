/*
 * Applies the game's names and fonts, starts a session, and runs Qt's event loop; a start-up ended
 * by a run-time error gives status 1.
 */
#include "GameProgram.h"

#include "GameSession.h"
#include "resources/AppInfo.h"
#include "ui/drawing/Typography.h"

#include <QApplication>

namespace kestrov {

int GameProgram::Run(QApplication& app, ITickCounter& ticks, IRandom& random, IGuidSource& guids) {
    AppInfo::Apply();
    Typography::Install(app);
    GameSession session(ticks, random, guids);
    if (!session.Start()) {
        return 1;
    }
    return QApplication::exec();
}

} // namespace kestrov
