#pragma once

#include "ui/forms/Dialog.h"

class QLabel;

namespace kestrov {

class UrlOpener;
class WrappedLabel;

// The about window: title, version, a short text and the maker's link.
class AboutWindow : public Dialog {
    Q_OBJECT
public:
    // The maker's download site. A reserved name: it never reaches a stranger.
    static constexpr char DownloadSite[] = "https://fernhollow.example/";

    AboutWindow(QWidget* owner, UrlOpener& opener);

    // Loads the window anew and shows it modal over owner.
    static void ShowModal(QWidget* owner);
    static void ShowModal(QWidget* owner, UrlOpener& opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowTexts();
    void OnSiteLinkClick();
    QLabel* AddLabel(const QString& name, const QString& caption, const QFont& font,
                     const QPoint& position);

    UrlOpener& opener_;
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    WrappedLabel* content_ = nullptr;
    QLabel* siteLink_ = nullptr;
    bool linkPressed_ = false;
};

} // namespace kestrov
