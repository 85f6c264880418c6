#include "tests/ui/support/UiTestMain.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/IContainer.h"
#include "ui/forms/Label.h"
#include "ui/forms/WrappedLabel.h"

#include <QImage>
#include <gtest/gtest.h>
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
