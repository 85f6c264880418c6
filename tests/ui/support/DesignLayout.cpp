/*
 * Holds a live window against a design table. For each expected control, it finds the widget by
 * its object name anywhere under the window. It then checks the name of the widget's parent, the
 * widget's position, its size (or its size hint where the design gives no size) and its font. Each
 * failure is traced with the control's name.
 */
#include "DesignLayout.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace kestrov::testing {

namespace {

void ExpectFont(const QWidget& control, const DesignFont& expected) {
    // A null face marks a control without text, so its font is not checked.
    if (expected.face == nullptr) {
        return;
    }
    const QFontInfo shown(control.font());
    // An empty face means the control must show the application's default font, compared by
    // family, pixel size and weight.
    if (*expected.face == '\0') {
        const QFontInfo window(QApplication::font());
        EXPECT_EQ(shown.family(), window.family());
        EXPECT_EQ(shown.pixelSize(), window.pixelSize());
        EXPECT_EQ(shown.bold(), window.bold());
        return;
    }
    EXPECT_EQ(shown.family(), QString::fromLatin1(expected.face));
    EXPECT_EQ(shown.pixelSize(), expected.pixelSize);
    EXPECT_EQ(shown.bold(), expected.bold);
}

} // namespace

void ExpectDesignLayout(const QWidget& window, const std::vector<DesignControl>& controls) {
    for (const DesignControl& expected : controls) {
        SCOPED_TRACE(expected.name);
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(expected.name));
        // The assertion returns at the first missing control, so the controls listed after it are
        // not checked.
        ASSERT_NE(control, nullptr);
        const QWidget* container = control->parentWidget();
        // A control that sits directly on the window must have an empty container name in the
        // table.
        EXPECT_EQ(container == &window ? QString() : container->objectName(),
                  QString::fromLatin1(expected.container));
        EXPECT_EQ(control->pos(), expected.geometry.topLeft());
        // An empty design size means a label that sizes itself to its text, so the widget's size
        // must equal its size hint.
        if (expected.geometry.size().isEmpty()) {
            EXPECT_EQ(control->size(), control->sizeHint()) << "sized to its text";
        } else {
            EXPECT_EQ(control->size(), expected.geometry.size());
        }
        ExpectFont(*control, expected.font);
    }
}

} // namespace kestrov::testing
