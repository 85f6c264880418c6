#include "tests/ui/support/UiTestMain.h"
#include "ui/drawing/LineMetrics.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/IContainer.h"
#include "ui/forms/Label.h"
#include "ui/forms/WrappedLabel.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace kestrov::testing {
namespace {

// A plain widget that holds labels from its top-left corner, in twips.
class Holder : public IContainer {
public:
    Holder() { widget_.resize(400, 200); }
    QWidget& ClientWidget() override { return widget_; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override { return UnitScale::Twips(widget_.size()); }

private:
    QWidget widget_;
};

struct FaceCase {
    const char* name;
    QFont font;
    int em;
};

const QString TwoLines = QStringLiteral("时间:\r\n水平:");

TEST(LabelLines, InTheChineseFacesAreOneEmApartWhateverTheFacesOwnHeight) {
    const FaceCase faces[] = {
        {"large 宋体", Typography::Font(Typography::SongTi, 18.75, true), 25},
        {"small 宋体", Typography::Font(Typography::SongTi, 15, true), 20},
        {"the windows' face", Typography::Font(Typography::UiFace, Typography::UiPoints, false),
         12},
    };
    for (const FaceCase& face : faces) {
        Holder holder;
        const Label label(holder, QStringLiteral("Label"), {0, 0}, TwoLines, face.font, Qt::white);
        EXPECT_EQ(label.height(), 2 * face.em) << face.name;
        QLabel plain(QStringLiteral("时间:\n水平:"));
        plain.setFont(face.font);
        EXPECT_EQ(label.width(), plain.sizeHint().width()) << face.name;

        WrappedLabel wrapped(holder, QStringLiteral("Wrapped"), QRectF(0, 0, 6000, 1500),
                             face.font);
        wrapped.setText(TwoLines);
        EXPECT_EQ(wrapped.TextHeight(), 2 * face.em) << face.name;
    }
}

// A label draws only inside itself: a glyph that rose above its line's top
// or hung below its bottom would lose its edge. Every character the result
// panel shows, drawn on its line's baseline, stays within the line, at one
// and at two device pixels a logical one. Hinting may leave a faint fringe
// of a few percent on the row beyond a glyph's edge; that is no ink.
TEST(LabelLines, InTheChineseFacesHoldEveryGlyphOfTheResultPanelWhole) {
    const QString shown =
        QStringLiteral("时间:02.701秒分水平:☆★头衔:见习正式飞行员战舰少尉上校将王牌长骨灰级"
                       "GUID:0123456789ABCDEF-复制成绩到剪贴板——《Kestrov》");
    const FaceCase faces[] = {
        {"large 宋体", Typography::Font(Typography::SongTi, 18.75, true), 25},
        {"small 宋体", Typography::Font(Typography::SongTi, 15, true), 20},
    };
    constexpr int Margin = 10;
    constexpr int Ink = 32;
    for (const FaceCase& face : faces) {
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(std::string(face.name) + " at " + std::to_string(ratio));
            QImage drawn(QSize(1200, face.em + 2 * Margin) * ratio, QImage::Format_ARGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setFont(face.font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(0, Margin + LineMetrics(face.font).Baseline(ratio)), shown);
            painter.end();
            int first = -1;
            int last = -1;
            for (int row = 0; row < drawn.height(); ++row) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (qAlpha(drawn.pixel(x, row)) >= Ink) {
                        first = first < 0 ? row : first;
                        last = row;
                        break;
                    }
                }
            }
            EXPECT_GE(first, Margin * ratio) << "ink above the line";
            EXPECT_LT(last, (Margin + face.em) * ratio) << "ink below the line";
        }
    }
}

// The copy link's underline runs under its whole caption, inside its line.
TEST(LabelLines, InTheChineseFacesKeepTheUnderlineInsideTheLine) {
    Holder holder;
    Label link(holder, QStringLiteral("Link"), {0, 0}, QStringLiteral("复制成绩到剪贴板"),
               Typography::Font(Typography::SongTi, 15, true, true), Qt::white);
    QPalette black = holder.ClientWidget().palette();
    black.setColor(QPalette::Window, Qt::black);
    holder.ClientWidget().setPalette(black);
    holder.ClientWidget().setAutoFillBackground(true);
    const QImage drawn = holder.ClientWidget().grab(link.geometry()).toImage();
    int longest = 0;
    for (int row = 0; row < drawn.height(); ++row) {
        int run = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            run = qRed(drawn.pixel(x, row)) > 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, drawn.width() * 9 / 10) << "no underline";
}

// The help and about windows' labels keep QLabel's own look, Chinese
// characters from the fallback face included.
TEST(LabelLines, InArialAreAsAPlainLabelSetsThem) {
    const std::pair<QFont, QString> labels[] = {
        {Typography::Font(Typography::Arial, 12.75, false), QStringLiteral("暂停/继续游戏")},
        {Typography::Font(Typography::Arial, 24, true), QStringLiteral("Kestrov")},
        {Typography::Font(Typography::Arial, 9.75, false, true), QStringLiteral("《Fernhollow》")},
    };
    for (const auto& [font, caption] : labels) {
        Holder holder;
        Label label(holder, QStringLiteral("Label"), {0, 0}, caption, font, Qt::black);
        QLabel plain(caption, &holder.ClientWidget());
        plain.setFont(font);
        plain.setPalette(label.palette());
        plain.resize(plain.sizeHint());
        EXPECT_EQ(label.size(), plain.size()) << caption.toStdString();
        EXPECT_TRUE(label.grab().toImage() == plain.grab().toImage()) << caption.toStdString();
    }
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
