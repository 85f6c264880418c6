#pragma once

#include "IContainer.h"

#include <QLabel>
#include <QStringList>

class QTextLayout;

namespace kestrov {

// A label of fixed size that breaks its caption into lines: CR LF starts a
// new line and long lines wrap at the label's width. Lines follow each other
// at the pitch of the label's own font (LineMetrics), so the taller fallback
// font of the Chinese glyphs does not push the last lines out of the label.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    // The design rectangle is in the container's units.
    WrappedLabel(IContainer& container, const QString& name, const QRectF& design,
                 const QFont& font);

    // The caption as it is shown, one entry per line on screen.
    QStringList Lines() const;
    // Top of the first line to bottom of the last, in pixels.
    int TextHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList Paragraphs() const;
    int LayOut(QTextLayout& layout, int top) const;
};

} // namespace kestrov
