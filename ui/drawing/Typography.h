#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace kestrov {

// The fonts and the language of the windows. The design names Windows faces;
// here "宋体" is drawn with a Simplified Chinese serif face and "Arial" with a
// face of the same metrics, and Qt's own texts read in Chinese ("确定"). The
// Chinese faces come with the game, cut down to its characters; the whole
// installed faces stand behind them for any other character.
struct Typography {
    static inline const QString SongTi = QStringLiteral("宋体");
    static inline const QString SongTiFace = QStringLiteral("Kestrov Serif");
    static inline const QString SongTiFullFace = QStringLiteral("Noto Serif CJK SC");
    static inline const QString Arial = QStringLiteral("Arial");
    static inline const QString ArialFace = QStringLiteral("Liberation Sans");
    static inline const QString UiFace = QStringLiteral("Kestrov Sans");
    static inline const QString UiFullFace = QStringLiteral("Noto Sans CJK SC");
    // The design's dots per inch: its point sizes become pixel sizes at this.
    static constexpr double DesignDpi = 96.0;
    static constexpr double UiPoints = 9.0;

    // Call once, after the application object exists and before any window.
    static void Install(QApplication& app);

    // A font of the design at the pixel size its points had at 96 dpi, so
    // 18.75 points are 25 pixels whatever the screen's logical DPI.
    static QFont Font(const QString& family, double points, bool bold, bool underline = false);
    static int PixelSize(double points);
};

} // namespace kestrov
