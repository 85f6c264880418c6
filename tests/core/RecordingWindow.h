/*
 * Recording versions of the main window and its controls. Each setter stores its value in a public
 * field, then appends a step named after its control to one shared StepLog. Tests can therefore
 * check both final values and the exact order of steps across all controls at once.
 * RecordingWindow owns one of each control, built with its name and load-time size, and hands out
 * the same object on every access.
 */
#pragma once

#include "IMainWindow.h"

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
    void Add(const std::string& step) {
        // The check comes before the push, so the failing step is never recorded and steps ends
        // with the last step that went through.
        if (step == failAt) {
            throw RuntimeError(5, "Invalid procedure call or argument");
        }
        steps.push_back(step);
    }
    // Only the steps are cleared; a failAt that was set stays in force.
    void Clear() { steps.clear(); }
    std::vector<std::string> steps;
    std::string failAt;
};

// Default stream formatting drops trailing zeros, so 120.0f logs as 120 and -12000.0f as -12000.
// Values needing more than six significant digits switch to exponent form.
inline std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Spelled as the logged steps expect.
inline std::string Text(bool value) {
    return value ? "True" : "False";
}

class RecordingPictureBox : public IPictureBox {
public:
    // The initial sizes are stored without logging.
    RecordingPictureBox(StepLog& log, std::string name, float width, float height)
        : width(width), height(height), log_(log), name_(std::move(name)) {}

    void SetLeft(float value) override {
        // The field is set before logging, so a step that fails through failAt still leaves the
        // new value behind.
        left = value;
        Log("Left=" + Text(value));
    }
    // Reading a size logs nothing.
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
    // The colour is only logged, not stored.
    void SetBackColor(Int32 color) override { Log("BackColor=" + std::to_string(color.Value())); }
    void Scale(float x1, float y1, float x2, float y2) override {
        Log("Scale (" + Text(x1) + ", " + Text(y1) + ")-(" + Text(x2) + ", " + Text(y2) + ")");
    }
    void SetDrawWidth(Int16 pixels) override { Log("DrawWidth=" + std::to_string(pixels.Value())); }
    void Cls() override {
        // Clearing empties the recorded dots as well as logging the step.
        dots.clear();
        Log("Cls");
    }
    void PSet(float x, float y, Int32 color) override {
        // Each dot is kept with its colour so tests can inspect what was plotted.
        dots.push_back({x, y, color.Value()});
        Log("PSet (" + Text(x) + ", " + Text(y) + "), " + std::to_string(color.Value()));
    }
    void LoadResPicture(std::string_view name) override {
        // picture holds the resource name until ClearPicture empties it.
        picture = name;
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
    // Prefixes the control's name to give Name.Property=value.
    void Log(const std::string& step) { log_.Add(name_ + "." + step); }

    // Held by reference, so the log must outlive every control that writes to it.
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
    void SetCaption(const std::string& value) override {
        caption = value;
        log_.Add(name_ + ".Caption=" + value);
    }
    std::string caption;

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
    bool enabled = false;

private:
    StepLog& log_;
    std::string name_;
};

class RecordingMenuItem : public IMenuItem {
public:
    RecordingMenuItem(StepLog& log, std::string name, std::string caption, bool enabled)
        : caption(std::move(caption)), enabled(enabled), log_(log), name_(std::move(name)) {}
    void SetCaption(const std::string& value) override {
        caption = value;
        log_.Add(name_ + ".Caption=" + value);
    }
    void SetEnabled(bool value) override {
        enabled = value;
        log_.Add(name_ + ".Enabled=" + Text(value));
    }
    std::string caption;
    bool enabled;

private:
    StepLog& log_;
    std::string name_;
};

// frmMain as designed at load: GameBox shown, GameShow off to the left,
// timers and the pause item off.
class RecordingWindow : public IMainWindow {
    // Declared before the controls so that it is bound first. Members start in declaration order,
    // and the controls' default member initializers read it.
    StepLog& log_;

public:
    // The start positions are written straight to the fields, so building the window logs nothing.
    explicit RecordingWindow(StepLog& log) : log_(log) {
        gameBox.left = 120;
        gameShow.left = -12000;
    }

    // Each accessor returns the same member every time, so state set through one call is seen by
    // the next.
    IPictureBox& GameBox() override { return gameBox; }
    IPictureBox& GameShow() override { return gameShow; }
    IPictureBox& PicResult() override { return picResult; }
    IFrame& GameShow_Frame() override { return gameShowFrame; }
    IImage& ImgPlane() override { return imgPlane; }
    ITimer& Timer1() override { return timer1; }
    ITimer& Timer_Plane() override { return timerPlane; }
    IMenuItem& m_Control_pausecontinue() override { return pauseItem; }
    ILabel& Game_result_Time() override { return resultTime; }
    ILabel& Game_result_Level() override { return resultLevel; }
    ILabel& Game_result_Title() override { return resultTitle; }
    ILabel& gameresult_guid() override { return resultGuid; }

    void SetCaption(const std::string& value) override {
        caption = value;
        log_.Add("frmMain.Caption=" + value);
    }
    void Show() override { log_.Add("frmMain.Show"); }
    void ShowHelp() override { log_.Add("frmHelp.Show"); }
    void ShowAbout() override { log_.Add("frmAbout.Show"); }

    // Both picture boxes start at 9000 by 7500; the result picture starts at 255 by 255.
    RecordingPictureBox gameBox{log_, "GameBox", 9000, 7500};
    RecordingPictureBox gameShow{log_, "GameShow", 9000, 7500};
    RecordingPictureBox picResult{log_, "PicResult", 255, 255};
    RecordingFrame gameShowFrame{log_, "GameShow_Frame"};
    RecordingImage imgPlane{log_, "ImgPlane"};
    RecordingTimer timer1{log_, "Timer1"};
    RecordingTimer timerPlane{log_, "Timer_Plane"};
    // The pause item starts disabled, with its first caption.
    RecordingMenuItem pauseItem{log_, "m_Control_pausecontinue", "暂停", false};
    RecordingLabel resultTime{log_, "Game_result_Time"};
    RecordingLabel resultLevel{log_, "Game_result_Level"};
    RecordingLabel resultTitle{log_, "Game_result_Title"};
    RecordingLabel resultGuid{log_, "gameresult_guid"};
    std::string caption = "Kestrov";
};

} // namespace kestrov::testing
