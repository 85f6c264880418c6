/*
 * NullWindow is every control at once: each accessor returns the window itself. All rules thus
 * drive one object whose steps are empty and whose queries give fixed answers.
 */
#pragma once

#include "core/IMainWindow.h"

namespace kestrov::testing {

// A window whose controls take every step and do nothing, so a benchmark
// measures the rules alone.
class NullWindow : public IMainWindow, IPictureBox, IImage, IFrame, ILabel, ITimer, IMenuItem {
public:
    IPictureBox& Field() override { return *this; }
    IPictureBox& TitleFace() override { return *this; }
    IPictureBox& ResultPicture() override { return *this; }
    IFrame& ResultPanel() override { return *this; }
    IImage& ShipSprite() override { return *this; }
    ITimer& FrameTimer() override { return *this; }
    ITimer& SteeringTimer() override { return *this; }
    IMenuItem& PauseItem() override { return *this; }
    ILabel& TimeLabel() override { return *this; }
    ILabel& StarsLabel() override { return *this; }
    ILabel& RankLabel() override { return *this; }
    ILabel& ResultIdLabel() override { return *this; }
    void SetTitle(const std::string&) override {}
    void Show() override {}
    void ShowHelp() override {}
    void ShowAbout() override {}

private:
    // These overrides are private and the bases are inherited privately. Callers still reach them
    // through the interface references the accessors return, since access is checked on the
    // interface type.
    void SetLeft(float) override {}
    // This is the same 9000 × 7500 size as RecordingWindow's Field.
    float Width() const override { return 9000; }
    float Height() const override { return 7500; }
    void SetWidth(float) override {}
    void SetHeight(float) override {}
    void SetBackColor(Int32) override {}
    void SetScale(float, float, float, float) override {}
    void SetDotSize(Int16) override {}
    void Clear() override {}
    void DrawDot(float, float, Int32) override {}
    void ShowTitlePicture() override {}
    void ClearPicture() override {}
    void SetText(const std::string&) override {}
    void SetTop(float) override {}
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
    // Zero overdue means no timer ever reveals a stall.
    std::uint32_t OverdueMs() override { return 0; }
};

} // namespace kestrov::testing
