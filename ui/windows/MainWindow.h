#pragma once

#include "core/IMainWindow.h"
#include "ui/forms/Frame.h"
#include "ui/forms/IClientView.h"
#include "ui/forms/IContainer.h"
#include "ui/forms/ImageControl.h"
#include "ui/forms/Label.h"
#include "ui/forms/MenuItem.h"
#include "ui/forms/PictureBox.h"
#include "ui/forms/Timer.h"
#include "ui/input/HeldKeys.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QKeyEvent;

namespace kestrov {

class GameCommands;
class ITickCounter;
class RuntimeErrorGuard;

// The main window: the field Field and the title and result face TitleFace
// in one rectangle, the menus and the two timers. It forwards its key
// presses, menu commands and timer events to the game rules through a guard
// that turns a run-time error into the end of the program. The timers run by
// the game's clock.
class MainWindow : public QMainWindow, public IMainWindow, public IContainer {
    Q_OBJECT
public:
    static constexpr int ClientWidthPx = 615;
    static constexpr int ClientHeightPx = 516;
    static constexpr QPoint ClientPositionPx{138, 128};

    MainWindow(GameCommands& events, HeldKeys& keys, RuntimeErrorGuard& guard, ITickCounter& clock);
    ~MainWindow() override;

    PictureBox& Field() override { return *field_; }
    PictureBox& TitleFace() override { return *titleFace_; }
    PictureBox& ResultPicture() override { return *resultPicture_; }
    Frame& ResultPanel() override { return *resultPanel_; }
    ImageControl& ShipSprite() override { return *shipSprite_; }
    Timer& FrameTimer() override { return *frameTimer_; }
    Timer& SteeringTimer() override { return *steeringTimer_; }
    MenuItem& PauseItem() override { return *pauseItem_; }
    Label& TimeLabel() override { return ResultLabel(timeLabel_); }
    Label& StarsLabel() override { return ResultLabel(starsLabel_); }
    Label& RankLabel() override { return ResultLabel(rankLabel_); }
    Label& ResultIdLabel() override { return ResultLabel(resultIdLabel_); }

    void SetTitle(const std::string& title) override;
    void Show() override;
    void ShowHelp() override;
    void ShowAbout() override;

    QWidget& ClientWidget() override { return *client_; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override;

    void StopTimers();
    void RestartTimers();
    // The view the field's client area shows through, if not the field's own
    // painting: each command's drawing is flushed to it before the command
    // returns.
    void PresentFieldWith(std::unique_ptr<IClientView> view);

public slots:
    void OnCopyResult();
    void OnFrameTick();
    void OnSteeringTick();
    void OnNewGame();
    void OnPauseContinue();
    void OnQuit();
    void OnHelp();
    void OnAbout();
    void OnPlayerAway();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateMenus();
    void CreateField(ITickCounter& clock);
    void CreateTitleFace();
    // The result panel's controls are made when a game first ends: until
    // then nothing shows them, and their fonts and picture cost start-up time.
    void CreateResultPanel();
    Label& ResultLabel(Label* const& label);
    void PlaceWindow();
    void OnKeyPress(const QKeyEvent& event);
    static bool IsInput(const QEvent& event);
    void Forward(void (GameCommands::*handler)());
    // A command of the rules, guarded against run-time errors, and what it
    // drew put on the field.
    void Run(const std::function<void()>& command);

    GameCommands& commands_;
    HeldKeys& keys_;
    RuntimeErrorGuard& guard_;
    bool copying_ = false;

    QWidget* client_ = nullptr;
    PictureBox* field_ = nullptr;
    Timer* steeringTimer_ = nullptr;
    Timer* frameTimer_ = nullptr;
    ImageControl* shipSprite_ = nullptr;
    PictureBox* titleFace_ = nullptr;
    Frame* resultPanel_ = nullptr;
    ImageControl* medal_ = nullptr;
    Label* timeLabel_ = nullptr;
    Label* starsLabel_ = nullptr;
    Label* rankLabel_ = nullptr;
    Label* resultIdLabel_ = nullptr;
    Label* copyLink_ = nullptr;
    Label* signature_ = nullptr;
    PictureBox* resultPicture_ = nullptr;
    std::unique_ptr<IClientView> fieldView_;

    std::unique_ptr<MenuItem> newGameItem_;
    std::unique_ptr<MenuItem> pauseItem_;
    std::unique_ptr<MenuItem> quitItem_;
    std::unique_ptr<MenuItem> keySettingsItem_;
    std::unique_ptr<MenuItem> helpItem_;
    std::unique_ptr<MenuItem> aboutItem_;
};

} // namespace kestrov
