#pragma once

#include "CheckedInt.h"

namespace kestrov {

class PUblicModule1;
class IKeyboard;

// The handlers of frmMain that belong to the game rules. The window forwards
// its key presses, menu commands and timer events here.
class MainWindowEvents {
public:
    MainWindowEvents(PUblicModule1& module, IKeyboard& keyboard);

    // Character code of a key press; Enter is 13.
    void Form_KeyPress(Int16 keyAscii);
    void m_Control_startgame_Click();
    void m_Control_pausecontinue_Click();
    void m_help_Game_Click();
    void m_help_about_Click();
    // The steering tick, every 15 ms while playing.
    void Timer_Plane_Timer();
    // The frame tick, every 100 ms while playing.
    void Timer1_Timer();

private:
    PUblicModule1& module_;
    IKeyboard& keyboard_;
};

} // namespace kestrov
