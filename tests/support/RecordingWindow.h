/*
 * Fake window controls each write their steps, prefixed with their own name, into one StepLog
 * shared with the window, and keep their latest values in public fields. RecordingWindow owns one
 * control per accessor. A test reads the order of steps across controls from the log and checks
 * one control's state from its fields. Setting failAt makes one named step raise error 5.
 */
#pragma once

#include "core/IMainWindow.h"

#include <sstream>
#include <string>
#include <vector>

namespace kestrov::testing {

// Writes every step the rules take on the window into one shared log, as
// "Control.Property=value", and keeps the latest values for inspection.
// A step equal to failAt raises a run-time error instead of being taken, the
// way a failing property assignment does.
class StepLog {
public:
    // The check comes first, so the failing step raises error 5 and leaves no entry in steps.
    void Add(const std::string& step) {
        if (step == failAt) {
            throw RuntimeError(5, "Invalid procedure call or argument");
        }
        steps.push_back(step);
    }
    void Clear() { steps.clear(); }
    std::vector<std::string> steps;
    std::string failAt;
};

// Uses default stream formatting: whole values print without a decimal point, e.g. 120 as 120 and
// -12000 as -12000, with at most six significant digits.
inline std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Bools are logged as True or False.
inline std::string Text(bool value) {
    return value ? "True" : "False";
}

// Width and Height read back the stored size, which starts at the constructor's values and follows
// SetWidth and SetHeight; dots and picture mirror what was drawn.
class RecordingPictureBox : public IPictureBox {
public:
    RecordingPictureBox(StepLog& log, std::string name, float width, float height)
        : width(width), height(height), log_(log), name_(std::move(name)) {}

    void SetLeft(float value) override {
        left = value;
        Log("Left=" + Text(value));
    }
    float Width() const override { return width; }
    float Height() const override { return height; }
    void SetWidth(float value) override {
        width = value;
        Log("Width=" + Text(value));
    }
    void SetHeight(float value) override {
        height = value;
        Log("Height=" + Text(value));
    }
    // Colours and dot sizes are logged as their plain integer values.
    void SetBackColor(Int32 color) override { Log("BackColor=" + std::to_string(color.Value())); }
    void SetScale(float x1, float y1, float x2, float y2) override {
        Log("Scale (" + Text(x1) + ", " + Text(y1) + ")-(" + Text(x2) + ", " + Text(y2) + ")");
    }
    void SetDotSize(Int16 pixels) override { Log("DotSize=" + std::to_string(pixels.Value())); }
    // Clearing empties the recorded dots, so dots holds only what was drawn since the last Clear.
    void Clear() override {
        dots.clear();
        Log("Clear");
    }
    void DrawDot(float x, float y, Int32 color) override {
        dots.push_back({x, y, color.Value()});
        Log("DrawDot (" + Text(x) + ", " + Text(y) + "), " + std::to_string(color.Value()));
    }
    // picture holds Title or is empty; the log shows Picture=Nothing for the empty case.
    void ShowTitlePicture() override {
        picture = "Title";
        Log("Picture=" + picture);
    }
    void ClearPicture() override {
        picture.clear();
        Log("Picture=Nothing");
    }

    struct Dot {
        float x;
        float y;
        std::int32_t color;
    };

    float left = 0;
    float width;
    float height;
    std::string picture;
    std::vector<Dot> dots;

private:
    // Each step is logged as Name.Step, e.g. Field.Left=120.
    void Log(const std::string& step) { log_.Add(name_ + "." + step); }

    StepLog& log_;
    std::string name_;
};

class RecordingImage : public IImage {
public:
    RecordingImage(StepLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void SetLeft(float value) override {
        left = value;
        log_.Add(name_ + ".Left=" + Text(value));
    }
    void SetTop(float value) override {
        top = value;
        log_.Add(name_ + ".Top=" + Text(value));
    }
    float left = 0;
    float top = 0;

private:
    StepLog& log_;
    std::string name_;
};

class RecordingFrame : public IFrame {
public:
    RecordingFrame(StepLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void SetVisible(bool value) override {
        visible = value;
        log_.Add(name_ + ".Visible=" + Text(value));
    }
    bool visible = false;

private:
    StepLog& log_;
    std::string name_;
};

class RecordingLabel : public ILabel {
public:
    RecordingLabel(StepLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void SetText(const std::string& value) override {
        text = value;
        log_.Add(name_ + ".Text=" + value);
    }
    std::string text;

private:
    StepLog& log_;
    std::string name_;
};

class RecordingTimer : public ITimer {
public:
    RecordingTimer(StepLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void SetEnabled(bool value) override {
        enabled = value;
        log_.Add(name_ + ".Enabled=" + Text(value));
    }
    // Returns whatever the test put in overdueMs, so a test can make a timer report lateness.
    std::uint32_t OverdueMs() override { return overdueMs; }
    bool enabled = false;
    std::uint32_t overdueMs = 0;

private:
    StepLog& log_;
    std::string name_;
};

class RecordingMenuItem : public IMenuItem {
public:
    // Starts with the text and enabled state passed in, without logging them.
    RecordingMenuItem(StepLog& log, std::string name, std::string text, bool enabled)
        : text(std::move(text)), enabled(enabled), log_(log), name_(std::move(name)) {}
    void SetText(const std::string& value) override {
        text = value;
        log_.Add(name_ + ".Text=" + value);
    }
    void SetEnabled(bool value) override {
        enabled = value;
        log_.Add(name_ + ".Enabled=" + Text(value));
    }
    std::string text;
    bool enabled;

private:
    StepLog& log_;
    std::string name_;
};

// MainWindow as designed at load: Field shown, TitleFace off to the left,
// timers and the pause item off.
class RecordingWindow : public IMainWindow {
    // log_ is declared before the controls, so it is bound when their initializers pass it on.
    // Moving it below them would hand them an unbound reference.
    StepLog& log_;

public:
    // The starting positions are written to the fields directly, so they leave no step in the log.
    explicit RecordingWindow(StepLog& log) : log_(log) {
        field.left = 120;
        titleFace.left = -12000;
    }

    IPictureBox& Field() override { return field; }
    IPictureBox& TitleFace() override { return titleFace; }
    IPictureBox& ResultPicture() override { return resultPicture; }
    IFrame& ResultPanel() override { return resultPanel; }
    IImage& ShipSprite() override { return shipSprite; }
    ITimer& FrameTimer() override { return frameTimer; }
    ITimer& SteeringTimer() override { return steeringTimer; }
    IMenuItem& PauseItem() override { return pauseItem; }
    ILabel& TimeLabel() override { return timeLabel; }
    ILabel& StarsLabel() override { return starsLabel; }
    ILabel& RankLabel() override { return rankLabel; }
    ILabel& ResultIdLabel() override { return resultIdLabel; }

    void SetTitle(const std::string& value) override {
        title = value;
        log_.Add("MainWindow.Title=" + value);
    }
    void Show() override { log_.Add("MainWindow.Show"); }
    void ShowHelp() override { log_.Add("HelpWindow.Show"); }
    void ShowAbout() override { log_.Add("AboutWindow.Show"); }

    // Field and TitleFace share the 9000 × 7500 size; ResultPicture is 255 × 255.
    RecordingPictureBox field{log_, "Field", 9000, 7500};
    RecordingPictureBox titleFace{log_, "TitleFace", 9000, 7500};
    RecordingPictureBox resultPicture{log_, "ResultPicture", 255, 255};
    RecordingFrame resultPanel{log_, "ResultPanel"};
    RecordingImage shipSprite{log_, "ShipSprite"};
    RecordingTimer frameTimer{log_, "FrameTimer"};
    RecordingTimer steeringTimer{log_, "SteeringTimer"};
    // The pause item starts disabled, with its designed caption.
    RecordingMenuItem pauseItem{log_, "PauseItem", "暂停", false};
    RecordingLabel timeLabel{log_, "TimeLabel"};
    RecordingLabel starsLabel{log_, "StarsLabel"};
    RecordingLabel rankLabel{log_, "RankLabel"};
    RecordingLabel resultIdLabel{log_, "ResultIdLabel"};
    // The window title starts as Kestrov; SetTitle replaces and logs it.
    std::string title = "Kestrov";
};

} // namespace kestrov::testing
