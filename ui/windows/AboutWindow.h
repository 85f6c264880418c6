#pragma once

#include "ui/forms/Dialog.h"

class QPushButton;

namespace kestrov {

class Label;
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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AddPictureAndTexts();
    QPushButton* AddCloseButton();
    void AddSiteLink();
    void ShowTexts();
    void OnSiteLinkClick();

    UrlOpener& opener_;
    Label* title_ = nullptr;
    Label* version_ = nullptr;
    WrappedLabel* content_ = nullptr;
};

} // namespace kestrov
