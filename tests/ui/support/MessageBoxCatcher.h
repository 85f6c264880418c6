#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace kestrov::testing {

// Closes the message boxes that open while it is alive, noting what each
// showed.
class MessageBoxCatcher : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString title;
        QString text;
        QStringList buttons;
    };

    MessageBoxCatcher();

    const QList<Seen>& Boxes() const { return seen_; }
    // From now on the boxes stay open, for a test that closes them itself.
    void LeaveOpen() { poll_.stop(); }

private:
    void CloseOpenBox();

    QTimer poll_;
    QList<Seen> seen_;
};

} // namespace kestrov::testing
