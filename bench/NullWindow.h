/*
 * Stands in for the main window with one object that plays every control role: each accessor
 * returns the object itself, and each setter, drawing call and window action does nothing. Width
 * and Height always report 9000 and 7500, whatever size was set, so anything that copies this
 * control's size onto another gets those fixed values. The control overrides are private, so
 * callers reach them only through the interface references the accessors return.
 */
#pragma once

#include "IMainWindow.h"

namespace kestrov::bench {

// A window whose controls take every step and do nothing, so a benchmark
// measures the rules alone.
class NullWindow : public IMainWindow, IPictureBox, IImage, IFrame, ILabel, ITimer, IMenuItem {
public:
    IPictureBox& GameBox() override { return *this; }
    IPictureBox& GameShow() override { return *this; }
    IPictureBox& PicResult() override { return *this; }
    IFrame& GameShow_Frame() override { return *this; }
    IImage& ImgPlane() override { return *this; }
    ITimer& Timer1() override { return *this; }
    ITimer& Timer_Plane() override { return *this; }
    IMenuItem& m_Control_pausecontinue() override { return *this; }
    ILabel& Game_result_Time() override { return *this; }
    ILabel& Game_result_Level() override { return *this; }
    ILabel& Game_result_Title() override { return *this; }
    ILabel& gameresult_guid() override { return *this; }
    void SetCaption(const std::string&) override {}
    void Show() override {}
    void ShowHelp() override {}
    void ShowAbout() override {}

private:
    void SetLeft(float) override {}
    // Fixed sizes, since SetWidth and SetHeight store nothing.
    float Width() const override { return 9000; }
    float Height() const override { return 7500; }
    void SetWidth(float) override {}
    void SetHeight(float) override {}
    void SetBackColor(Int32) override {}
    void Scale(float, float, float, float) override {}
    void SetDrawWidth(Int16) override {}
    void Cls() override {}
    void PSet(float, float, Int32) override {}
    void LoadResPicture(std::string_view) override {}
    void ClearPicture() override {}
    void SetTop(float) override {}
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
};

} // namespace kestrov::bench
