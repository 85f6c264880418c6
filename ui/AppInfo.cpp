/*
 * Hands out the product's name, version numbers, company and description from the appinfo
 * constants, decoding the text ones from UTF-8. Apply copies them onto the application object.
 */
#include "AppInfo.h"

#include "KestrovVersion.h"

#include <QApplication>

namespace kestrov {

QString AppInfo::Title() {
    return QString::fromUtf8(appinfo::ProductName);
}

int AppInfo::Major() {
    return appinfo::VersionMajor;
}

int AppInfo::Minor() {
    return appinfo::VersionMinor;
}

int AppInfo::Revision() {
    return appinfo::VersionRevision;
}

QString AppInfo::Company() {
    return QString::fromUtf8(appinfo::CompanyName);
}

QString AppInfo::Description() {
    return QString::fromUtf8(appinfo::Description);
}

void AppInfo::Apply() {
    QApplication::setApplicationName(Title());
    // The version is set from its own text, not built from Major, Minor and Revision.
    QApplication::setApplicationVersion(QString::fromUtf8(appinfo::VersionText));
    QApplication::setOrganizationName(Company());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appinfo::DesktopFileName));
}

} // namespace kestrov
