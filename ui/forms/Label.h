#pragma once

#include "IContainer.h"
#include "core/Controls.h"

#include <QLabel>

namespace kestrov {

// A label on a transparent background that sizes itself to its caption.
// CR LF in a caption starts a new line. In the design's Chinese faces the
// lines are one em apart and the label as tall as its lines, as the design's
// layout has them (LineMetrics); in any other face it is QLabel's.
class Label : public QLabel, public ILabel {
    Q_OBJECT
public:
    // The position is in the container's units.
    Label(IContainer& container, const QString& name, const QPointF& position,
          const QString& caption, const QFont& font, const QColor& color);

    void SetText(const std::string& caption) override;
    void SetText(const QString& caption);

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click starts no second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace kestrov
