#pragma once

#include "ui/forms/Dialog.h"

namespace kestrov {

class WrappedLabel;

// The help window: the rules and the keys; any key closes it.
class HelpWindow : public Dialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the one help window of owner, loading it when it is not loaded.
    static void ShowModeless(QWidget* owner);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddRulesBox();
    void AddCommandsBox();
    void AddSteeringBox();
    void ShowRules();

    WrappedLabel* rules_ = nullptr;
};

} // namespace kestrov
