#pragma once

#include "ui/forms/Dialog.h"

class QLabel;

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
    void ShowRules();
    QLabel* AddLabel(QWidget* frame, QStringView name, QStringView caption, const QRect& geometry);
    QLabel* AddImage(QWidget* frame, QStringView name, QStringView picture, const QRect& geometry);

    WrappedLabel* rules_ = nullptr;
};

} // namespace kestrov
