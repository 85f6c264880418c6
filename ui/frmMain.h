#pragma once

#include "Frame.h"
#include "IContainer.h"
#include "IMainWindow.h"
#include "ImageControl.h"
#include "Label.h"
#include "MenuItem.h"
#include "PictureBox.h"
#include "Timer.h"

#include <QMainWindow>
#include <memory>

class QKeyEvent;

namespace kestrov {

class KeyboardTracker;
class MainWindowEvents;
class RuntimeErrorGuard;

// The main window: the field GameBox and the title and result face GameShow
// in one rectangle, the menus and the two timers. It forwards its key
// presses, menu commands and timer events to the game rules through a guard
// that turns a run-time error into the end of the program.
class frmMain : public QMainWindow, public IMainWindow, public IContainer {
    Q_OBJECT
public:
    static constexpr int ClientWidthPx = 615;
    static constexpr int ClientHeightPx = 516;
    static constexpr QPoint ClientPositionPx{138, 128};

    frmMain(MainWindowEvents& events, KeyboardTracker& keyboard, RuntimeErrorGuard& guard);

    PictureBox& GameBox() override { return *gameBox_; }
    PictureBox& GameShow() override { return *gameShow_; }
    PictureBox& PicResult() override { return *picResult_; }
    Frame& GameShow_Frame() override { return *gameShowFrame_; }
    ImageControl& ImgPlane() override { return *imgPlane_; }
    Timer& Timer1() override { return *timer1_; }
    Timer& Timer_Plane() override { return *timerPlane_; }
    MenuItem& m_Control_pausecontinue() override { return *pauseContinue_; }
    Label& Game_result_Time() override { return ResultLabel(resultTime_); }
    Label& Game_result_Level() override { return ResultLabel(resultLevel_); }
    Label& Game_result_Title() override { return ResultLabel(resultTitle_); }
    Label& gameresult_guid() override { return ResultLabel(resultGuid_); }

    void SetCaption(const std::string& caption) override;
    void Show() override;
    void ShowHelp() override;
    void ShowAbout() override;

    QWidget& ClientWidget() override { return *client_; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override;

    void StopTimers();

public slots:
    void Label1_Click();
    void Timer1_Timer();
    void Timer_Plane_Timer();
    void m_Control_startgame_Click();
    void m_Control_pausecontinue_Click();
    void m_Control_quit_Click();
    void m_help_Game_Click();
    void m_help_about_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateMenus();
    void CreateField();
    void CreateTitleFace();
    // The result panel's controls are made when a game first ends: until
    // then nothing shows them, and their fonts and picture cost start-up time.
    void CreateResultPanel();
    Label& ResultLabel(Label* const& label);
    void PlaceWindow();
    void Form_KeyPress(const QKeyEvent& event);
    void Forward(void (MainWindowEvents::*handler)());

    MainWindowEvents& events_;
    KeyboardTracker& keyboard_;
    RuntimeErrorGuard& guard_;

    QWidget* client_ = nullptr;
    PictureBox* gameBox_ = nullptr;
    Timer* timerPlane_ = nullptr;
    Timer* timer1_ = nullptr;
    ImageControl* imgPlane_ = nullptr;
    PictureBox* gameShow_ = nullptr;
    Frame* gameShowFrame_ = nullptr;
    ImageControl* image1_ = nullptr;
    Label* resultTime_ = nullptr;
    Label* resultLevel_ = nullptr;
    Label* resultTitle_ = nullptr;
    Label* resultGuid_ = nullptr;
    Label* label1_ = nullptr;
    Label* label2_ = nullptr;
    PictureBox* picResult_ = nullptr;

    std::unique_ptr<MenuItem> startGame_;
    std::unique_ptr<MenuItem> pauseContinue_;
    std::unique_ptr<MenuItem> quit_;
    std::unique_ptr<MenuItem> optionControl_;
    std::unique_ptr<MenuItem> helpGame_;
    std::unique_ptr<MenuItem> helpAbout_;
};

} // namespace kestrov
