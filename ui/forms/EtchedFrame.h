#pragma once

#include <QWidget>

namespace kestrov {

// A frame with the etched border of the design: a grey line with a white
// line inside it, and the caption set into the top line. Its controls are
// placed from its outer top-left corner, caption included, whatever the
// widget style draws for group boxes.
class EtchedFrame : public QWidget {
    Q_OBJECT
public:
    EtchedFrame(const QString& caption, QWidget* parent);

    const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace kestrov
