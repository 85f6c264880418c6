#pragma once

#include "Controls.h"

#include <string>

namespace kestrov {

// frmMain as the game rules see it: the controls they touch, the caption,
// and showing the window and the two windows it owns.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;

    virtual IPictureBox& GameBox() = 0;
    virtual IPictureBox& GameShow() = 0;
    virtual IPictureBox& PicResult() = 0;
    virtual IFrame& GameShow_Frame() = 0;
    virtual IImage& ImgPlane() = 0;
    virtual ITimer& Timer1() = 0;
    virtual ITimer& Timer_Plane() = 0;
    virtual IMenuItem& m_Control_pausecontinue() = 0;
    virtual ILabel& Game_result_Time() = 0;
    virtual ILabel& Game_result_Level() = 0;
    virtual ILabel& Game_result_Title() = 0;
    virtual ILabel& gameresult_guid() = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    // Modeless, without an owner.
    virtual void Show() = 0;
    // frmHelp, modeless, owned by this window.
    virtual void ShowHelp() = 0;
    // frmAbout, modal, owned by this window.
    virtual void ShowAbout() = 0;
};

} // namespace kestrov
