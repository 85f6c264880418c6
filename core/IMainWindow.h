#pragma once

#include "Controls.h"

#include <string>

namespace kestrov {

// MainWindow as the game rules see it: the controls they touch, the caption,
// and showing the window and the two windows it owns.
class IMainWindow {
public:
    // Where a face (Field or TitleFace) stands when shown and when hidden,
    // in twips: a hidden face is moved off the window.
    static constexpr float FaceShownLeft = 120.0f;
    static constexpr float FaceHiddenLeft = -12000.0f;

    virtual ~IMainWindow() = default;

    virtual IPictureBox& Field() = 0;
    virtual IPictureBox& TitleFace() = 0;
    virtual IPictureBox& ResultPicture() = 0;
    virtual IFrame& ResultPanel() = 0;
    virtual IImage& ShipSprite() = 0;
    virtual ITimer& FrameTimer() = 0;
    virtual ITimer& SteeringTimer() = 0;
    virtual IMenuItem& PauseItem() = 0;
    virtual ILabel& TimeLabel() = 0;
    virtual ILabel& StarsLabel() = 0;
    virtual ILabel& RankLabel() = 0;
    virtual ILabel& ResultIdLabel() = 0;

    virtual void SetTitle(const std::string& title) = 0;
    // Modeless, without an owner.
    virtual void Show() = 0;
    // HelpWindow, modeless, owned by this window.
    virtual void ShowHelp() = 0;
    // AboutWindow, modal, owned by this window.
    virtual void ShowAbout() = 0;
};

} // namespace kestrov
